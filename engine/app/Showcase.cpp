/*
 * Builds a demonstration scene from code: an oval track with scenery, jumps, particles, two
 * cameras and a GUI. BuildShowcase registers the textures first, because materials load them by
 * name, and builds the GUI last, because its Hud holds handles to the blur and the sparks.
 * OvalPoint is the shared geometry: it places the fence and trees and also moves the camera. Once
 * the scene runs, CameraRig drives both cameras and the Hud reports state that the other
 * behaviours change. The fog settings and VisibilityMarker::seen are static, so they outlive a
 * scene and are reset on each build.
 */
#include "engine/app/Showcase.hpp"

#include "engine/core/Behaviour.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/core/Scene.hpp"
#include "engine/core/SceneManager.hpp"
#include "engine/core/Time.hpp"
#include "engine/gui/GUIText.hpp"
#include "engine/gui/GUITexture.hpp"
#include "engine/input/Input.hpp"
#include "engine/render/Camera.hpp"
#include "engine/render/Light.hpp"
#include "engine/render/MeshRenderer.hpp"
#include "engine/render/MotionBlur.hpp"
#include "engine/render/ParticleSystem.hpp"
#include "engine/render/ProceduralTexture.hpp"
#include "engine/render/RenderSettings.hpp"
#include "engine/render/RenderStats.hpp"
#include "engine/render/StaticBatch.hpp"
#include "engine/render/Textures.hpp"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>

namespace eng {
namespace {

using math::kPi;

// The oval: straights of 260 along z at x = +-radius, half circles around (0, +-130).
constexpr float kHalfStraight = 130.0f;
// Radii of the half circles and also the x of the straights, so the track is 17 wide everywhere.
constexpr float kTrackInner = 113.0f;
constexpr float kTrackOuter = 130.0f;
constexpr float kLane = 121.0f;
constexpr int kTreeLayer = 16;

// Point on the oval of `radius` at arc length s, and the direction of travel there. Starts at the near
// end of the right straight and runs towards +z.
void OvalPoint(float radius, float s, Vector3& pos, Vector3& dir) {
    const float straight = 2.0f * kHalfStraight, curve = kPi * radius;
    const float lap = 2.0f * straight + 2.0f * curve;
    // Arc lengths of any size wrap to one lap; fmod keeps the sign, so a negative s needs one lap
    // added. On the lane, radius 121, a lap is 520 + 760.3 = 1280.3.
    s = std::fmod(s, lap);
    if (s < 0.0f) s += lap;
    if (s < straight) {
        pos = {radius, 0, -kHalfStraight + s};
        dir = {0, 0, 1};
    } else if (s < straight + curve) {
        // Arc length over radius is the angle. At a = 0 the point is (radius, 0, 130) heading +z,
        // just where the straight ended.
        float a = (s - straight) / radius;
        pos = {radius * std::cos(a), 0, kHalfStraight + radius * std::sin(a)};
        dir = {-std::sin(a), 0, std::cos(a)};
    } else if (s < 2.0f * straight + curve) {
        pos = {-radius, 0, kHalfStraight - (s - straight - curve)};
        dir = {0, 0, -1};
    } else {
        // The second half circle starts at angle pi, which is (-radius, 0, -130) heading -z, and
        // closes the lap at 2 pi.
        float a = kPi + (s - 2.0f * straight - curve) / radius;
        pos = {radius * std::cos(a), 0, -kHalfStraight + radius * std::sin(a)};
        dir = {-std::sin(a), 0, std::cos(a)};
    }
}

// Must agree with the lap in OvalPoint, or the evenly spaced fence would leave a gap or overlap at
// the start.
float OvalLength(float radius) {
    return 4.0f * kHalfStraight + 2.0f * kPi * radius;
}

// Small deterministic sequence for placing scenery (never the game's Random).
struct Scatter {
    uint32_t state = 0x2545f491u;
    float Next() {
        state = state * 1664525u + 1013904223u;
        // The upper 24 bits fit a float exactly, so the result is in [0, 1) and never rounds up to
        // 1.
        return static_cast<float>(state >> 8) / static_cast<float>(1u << 24);
    }
};

MaterialPtr Lit(const std::string& name, const Vector4& color, const std::string& texture = "",
                const Vector2& tiling = {1, 1}) {
    auto m = Materials::Shared(name);
    m->color = color;
    if (!texture.empty()) m->mainTexture = Textures::Load(texture);
    m->mainTextureScale = tiling;
    return m;
}

MeshRenderer& AddShape(Scene& scene, const std::string& name, PrimitiveType type, const MaterialPtr& mat,
                       const Vector3& pos, const Vector3& scale = {1, 1, 1}, const Vector3& euler = {0, 0, 0},
                       Transform* parent = nullptr) {
    GameObject& o = scene.CreateObject(name);
    // The parent is set first, so the position, scale and angles below are relative to it.
    if (parent) o.transform().SetParent(parent, false);
    o.transform().SetLocalPosition(pos);
    o.transform().SetLocalScale(scale);
    o.transform().SetLocalEulerAngles(euler);
    return o.AddComponent<MeshRenderer>(PrimitiveDesc{type}, mat);
}

void RegisterTextures() {
    using namespace procedural;
    Textures::RegisterGenerator("Texture/Showcase/Grass", [](const std::string& n) {
        return Noise(n, 128, {0.36f, 0.56f, 0.25f, 1}, 0.09f, 8, 11);
    });
    Textures::RegisterGenerator("Texture/Showcase/Dirt", [](const std::string& n) {
        return Noise(n, 128, {0.63f, 0.49f, 0.34f, 1}, 0.08f, 16, 23);
    });
    Textures::RegisterGenerator("Texture/Showcase/Stripes", [](const std::string& n) {
        return Stripes(n, 64, 4, {0.92f, 0.92f, 0.9f, 1}, {0.8f, 0.12f, 0.1f, 1}, true);
    });
    Textures::RegisterGenerator("Texture/Showcase/Checker", [](const std::string& n) {
        return Checker(n, 64, 4, {0.95f, 0.85f, 0.3f, 1}, {0.2f, 0.3f, 0.7f, 1});
    });
    Textures::RegisterGenerator("Texture/Showcase/Panel", [](const std::string& n) {
        return Gradient(n, 4, 64, {0.05f, 0.08f, 0.12f, 0.75f}, {0.12f, 0.16f, 0.22f, 0.55f});
    });
    Textures::RegisterGenerator("Texture/Showcase/Icon",
                                [](const std::string& n) { return SoftDisc(n, 64); });
}

// --- behaviours -------------------------------------------------------------------------------------

class CameraRig : public Behaviour {
public:
    float speed = 20.0f;
    float distance = 0.0f;      // arc position: the near end of the first straight
    Handle<Transform> overhead; // follows from above, travel direction up
    // The keys work while paused too; only the advance of distance stops.
    void Update() override {
        if (Input::GetKeyDown(KeyCode::Space)) m_paused = !m_paused;
        if (Input::GetKeyDown(KeyCode::B))
            if (auto* blur = gameObject().GetComponent<MotionBlur>()) blur->SetEnabled(!blur->enabled());
        if (Input::GetKeyDown(KeyCode::F)) RenderSettings::fog = !RenderSettings::fog;
        if (!m_paused) distance += speed * Time::deltaTime();
        Vector3 pos, dir, ahead, aheadDir;
        OvalPoint(kLane, distance, pos, dir);
        // Looking 25 units ahead along the oval turns the view into a bend before the camera
        // reaches it.
        OvalPoint(kLane, distance + 25.0f, ahead, aheadDir);
        // The position must be set before the rotation, which is computed from it. The eye at 3.2
        // aims at a point 1.2 high, a gentle look down.
        transform().SetPosition(pos + Vector3(0, 3.2f, 0));
        transform().SetRotation(math::LookRotation(ahead + Vector3(0, 1.2f, 0) - transform().position()));
        if (overhead) {
            overhead->SetPosition(pos + dir * 30.0f + Vector3(0, 90.0f, 0));
            // Pitch 90 looks straight down and the yaw turns the map with the track: heading +z
            // gives 0, -x gives -90.
            overhead->SetEulerAngles({90, std::atan2(dir.x, dir.z) * math::kRad2Deg, 0});
        }
    }

private:
    bool m_paused = false;
};

class Spinner : public Behaviour {
public:
    explicit Spinner(Vector3 degreesPerSecond) : m_rate(degreesPerSecond) {}
    // Scaled by the frame time, so the sign's 30 degrees per second makes a turn in 12 s at
    // whatever frame rate.
    void Update() override { transform().Rotate(m_rate * Time::deltaTime()); }

private:
    Vector3 m_rate;
};

// Scrolls a shared material's texture: every renderer holding it moves together.
class TextureScroller : public Behaviour {
public:
    explicit TextureScroller(MaterialPtr m) : m_material(std::move(m)) {}
    void Update() override {
        // Wrapping at 1, a whole texture width, keeps the offset small; at 0.4 per second that is
        // every 2.5 s.
        m_material->mainTextureOffset.x =
            std::fmod(m_material->mainTextureOffset.x + 0.4f * Time::deltaTime(), 1.0f);
    }

private:
    MaterialPtr m_material;
};

class SparkToggle : public Behaviour {
public:
    void Update() override {
        auto* ps = gameObject().GetComponent<ParticleSystem>();
        if (ps && Input::GetKeyDown(KeyCode::P))
            ps->SetEmissionRate(ps->emissionRate() > 0.0f ? 0.0f : kRate);
    }
    // Also the starting rate in BuildSparks, so switching off and on returns to the same stream.
    static constexpr float kRate = 70.0f;
};

// Tells the HUD whether any camera sees it.
class VisibilityMarker : public Behaviour {
public:
    static inline bool seen = false;
    void OnBecameVisible() override { seen = true; }
    void OnBecameInvisible() override { seen = false; }
};

class Hud : public Behaviour {
public:
    Handle<GUIText> stats;
    Handle<GUIText> marker;
    Handle<MotionBlur> blur;
    Handle<ParticleSystem> sparks;
    void Update() override {
        // The text is rebuilt on every tenth frame only, so a key press may show up a few frames
        // late.
        if (Time::frameCount() % 10 != 0) return;
        const RenderStats& s = RenderStats::Last();
        char line[200];
        std::snprintf(line, sizeof line,
                      "%d draw calls  %d triangles  %d particles\nB blur %s   F fog %s   P sparks %s",
                      s.drawCalls, s.triangles, s.particles, blur && blur->enabled() ? "on" : "off",
                      RenderSettings::fog ? "on" : "off",
                      sparks && sparks->emissionRate() > 0 ? "on" : "off");
        // The handles are unset when BuildGui ran out of elements before making the texts.
        if (stats) stats->SetText(line);
        if (marker) marker->SetText(VisibilityMarker::seen ? "red marker in view" : "red marker out of view");
    }
};

// --- scene parts ------------------------------------------------------------------------------------

void BuildLightAndFog() {
    RenderSettings::Reset();
    RenderSettings::fog = true;
    RenderSettings::fogMode = FogMode::Linear;
    RenderSettings::fogStartDistance = 40.0f;
    RenderSettings::fogEndDistance = 320.0f;
    RenderSettings::fogColor = {0.74f, 0.82f, 0.9f, 1};
    // Copied after fogColor is set, so that distant ground fades into the same colour as the
    // horizon.
    RenderSettings::skyHorizonColor = RenderSettings::fogColor;
    RenderSettings::ambientLight = {0.45f, 0.47f, 0.52f, 1};
}

void BuildGround(Scene& scene) {
    auto& sun = scene.CreateObject("Sun");
    sun.transform().SetEulerAngles({50, -35, 0});
    sun.AddComponent<Light>().intensity = 0.85f;
    // Lowered by 0.02 so it does not flicker through the track, whose object stays at y 0.
    AddShape(scene, "Ground", PrimitiveType::Plane,
             Lit("Grass", {1, 1, 1, 1}, "Texture/Showcase/Grass", {60, 60}), {0, -0.02f, 0}, {80, 1, 80});
    PrimitiveDesc ring{PrimitiveType::Ring};
    ring.innerRadius = kTrackInner;
    ring.outerRadius = kTrackOuter;
    ring.straightLength = 2.0f * kHalfStraight;
    ring.uvLength = 17.0f;
    ring.segments = 64;
    auto& track = scene.CreateObject("Track");
    track.AddComponent<MeshRenderer>(ring, Lit("Dirt", {1, 1, 1, 1}, "Texture/Showcase/Dirt"));
}

// Posts and rails along the inner edge, trees outside: `count` renderers under one parent.
void BuildScenery(Scene& scene, const ShowcaseOptions& o) {
    auto& root = scene.CreateObject("Scenery");
    auto post = Lit("FencePost", {0.95f, 0.95f, 0.93f, 1});
    auto trunk = Lit("Trunk", {0.45f, 0.32f, 0.2f, 1});
    auto crown = Lit("Crown", {0.22f, 0.45f, 0.2f, 1});
    // Of 10 objects this makes 10 / 4 = 2 trees with 4 renderers, and leaves 6 for the fence: 3
    // posts and 3 rails.
    const int trees = o.sceneryObjects / 4;         // two renderers each
    const int fence = o.sceneryObjects - trees * 2; // posts and rails alternate
    const float innerLen = OvalLength(kTrackInner - 0.6f);
    for (int i = 0; i < fence; ++i) {
        Vector3 p, d;
        // A post and the rail after it share a slot; an odd count leaves the last post without a
        // rail.
        const int slot = i / 2;
        const float step = innerLen / static_cast<float>(std::max(1, (fence + 1) / 2));
        OvalPoint(kTrackInner - 0.6f, static_cast<float>(slot) * step, p, d);
        const float yaw = std::atan2(d.x, d.z) * math::kRad2Deg;
        // A rail is one step long and centred half a step past its post, so it reaches to the
        // next. In the bends it follows the tangent at the post.
        MeshRenderer& r = (i % 2 == 0)
                              ? AddShape(scene, "Post", PrimitiveType::Box, post, p + Vector3(0, 0.6f, 0),
                                         {0.18f, 1.2f, 0.18f}, {0, yaw, 0}, &root.transform())
                              : AddShape(scene, "Rail", PrimitiveType::Box, post,
                                         p + d * (step * 0.5f) + Vector3(0, 1.0f, 0), {0.08f, 0.1f, step},
                                         {0, yaw, 0}, &root.transform());
        r.isStatic = true;
    }
    // A fixed start value and four draws per tree: the same options give the same wood, and an
    // extra draw would move every later tree.
    Scatter rnd;
    for (int i = 0; i < trees; ++i) {
        Vector3 p, d;
        OvalPoint(kTrackOuter + 8.0f + rnd.Next() * 40.0f, rnd.Next() * OvalLength(kTrackOuter + 20.0f), p,
                  d);
        const float h = 3.0f + rnd.Next() * 3.0f;
        auto& tree = scene.CreateObject("Tree");
        tree.transform().SetParent(&root.transform(), false);
        tree.transform().SetLocalPosition(p);
        tree.SetLayer(kTreeLayer);
        MeshRenderer& t = AddShape(scene, "Trunk", PrimitiveType::Cylinder, trunk, {0, h * 0.5f, 0},
                                   {0.5f, h * 0.5f, 0.5f}, {0, 0, 0}, &tree.transform());
        MeshRenderer& c = AddShape(scene, "Crown", PrimitiveType::Sphere, crown, {0, h + 1.2f, 0},
                                   Vector3(3.2f + rnd.Next() * 1.5f), {0, 0, 0}, &tree.transform());
        // Scenery seen from afar needs few facets.
        t.SetPrimitive(PrimitiveDesc{PrimitiveType::Cylinder, 8});
        c.SetPrimitive(PrimitiveDesc{PrimitiveType::Sphere, 12});
        // The renderers are on these child objects, so they need the layer as well as the parent.
        t.gameObject().SetLayer(kTreeLayer);
        c.gameObject().SetLayer(kTreeLayer);
        t.isStatic = c.isStatic = true;
    }
    // Done last, when all the children exist under root and are marked static.
    if (o.combineStatic) StaticBatch::Combine(root);
}

void BuildShowpieces(Scene& scene) {
    // The primitives, lit, in a row beside the first straight.
    struct Piece {
        PrimitiveType type;
        Vector4 color;
        Vector3 scale;
    };
    const Piece pieces[] = {
        {PrimitiveType::Box, {0.85f, 0.25f, 0.2f, 1}, {1.6f, 1.6f, 1.6f}},
        {PrimitiveType::Sphere, {0.25f, 0.5f, 0.9f, 1}, {1.8f, 1.8f, 1.8f}},
        {PrimitiveType::Cylinder, {0.95f, 0.75f, 0.2f, 1}, {1.2f, 0.9f, 1.2f}},
        {PrimitiveType::Capsule, {0.6f, 0.35f, 0.8f, 1}, {1.1f, 1.0f, 1.1f}},
    };
    float z = -92.0f;
    for (const Piece& p : pieces) {
        auto& r = AddShape(scene, Primitives::Name(p.type), p.type,
                           Lit(std::string("Piece") + Primitives::Name(p.type), p.color),
                           {kTrackInner - 6.0f, 1.8f, z}, p.scale);
        r.gameObject().AddComponent<Spinner>(Vector3(0, 40, 10));
        // Leaves z at -92 + 4 * 6 = -68 after the loop, which places the checker plane at -66.
        z += 6.0f;
    }
    auto checker = Lit("Checker", {1, 1, 1, 1}, "Texture/Showcase/Checker", {2, 2});
    AddShape(scene, "CheckerPlane", PrimitiveType::Plane, checker, {kTrackInner - 5.0f, 0.05f, z + 2.0f},
             {0.5f, 1, 0.5f});
    auto quadMat = Lit("Sign", {1, 1, 1, 1}, "Texture/Showcase/Checker");
    quadMat->doubleSided = true;
    auto& sign = AddShape(scene, "Sign", PrimitiveType::Quad, quadMat, {kTrackOuter + 4.0f, 3.0f, -70.0f},
                          {4, 3, 1}, {0, 90, 0});
    sign.gameObject().AddComponent<Spinner>(Vector3(0, 30, 0));
    // See-through box over the track.
    auto glass = Lit("Glass", {0.55f, 0.85f, 1.0f, 0.45f});
    glass->blend = BlendMode::AlphaBlend;
    AddShape(scene, "GlassBox", PrimitiveType::Box, glass, {kLane - 4.5f, 1.5f, -58.0f}, {2.5f, 3, 2.5f});
}

void BuildJumps(Scene& scene) {
    auto stripes = Lit("PoleStripes", {1, 1, 1, 1}, "Texture/Showcase/Stripes", {3, 1});
    auto wing = Lit("Wing", {0.2f, 0.35f, 0.7f, 1});
    // One scroller moves the stripes of all nine poles, because they share this material.
    auto& scroller = scene.CreateObject("StripeScroller");
    scroller.AddComponent<TextureScroller>(stripes);
    // From the start at z = -130 and at 20 units per second the camera reaches the jumps after 7,
    // 9.5 and 12 s.
    for (float z : {10.0f, 60.0f, 110.0f}) {
        auto& jump = scene.CreateObject("Jump");
        // The wings and poles are placed relative to this, with the wings at x 116.5 and 125.5,
        // inside the track.
        jump.transform().SetPosition({kLane, 0, z});
        for (float side : {-1.0f, 1.0f})
            AddShape(scene, "Wing", PrimitiveType::Box, wing, {side * 4.5f, 0.9f, 0}, {0.4f, 1.8f, 0.4f},
                     {0, 0, 0}, &jump.transform());
        // The top pole at 1.35 is below the camera's height of 3.2, so the ride passes over it.
        for (float y : {0.45f, 0.9f, 1.35f})
            AddShape(scene, "Pole", PrimitiveType::Cylinder, stripes, {0, y, 0}, {0.12f, 4.3f, 0.12f},
                     {0, 0, 90}, &jump.transform());
    }
    auto water = Lit("Water", {0.2f, 0.45f, 0.8f, 0.6f});
    water->blend = BlendMode::AlphaBlend;
    // Halfway between the jumps at 60 and 110, and 0.03 up so it does not flicker against the
    // track.
    AddShape(scene, "Water", PrimitiveType::Plane, water, {kLane, 0.03f, 85.0f}, {1.2f, 1, 0.4f});
}

ParticleSystem& BuildSparks(Scene& scene) {
    auto& o = scene.CreateObject("Sparks");
    o.transform().SetPosition({kTrackInner - 5.0f, 0.5f, -64.0f});
    o.transform().SetEulerAngles({-90, 0, 0}); // emit upwards
    auto& ps = o.AddComponent<ParticleSystem>();
    // 70 a second living 2.2 s each comes to about 154 particles at once.
    ps.SetEmissionRate(SparkToggle::kRate);
    ps.startLifetime = 2.2f;
    ps.startSpeed = 9.0f;
    ps.startSpeedRandomness = 0.4f;
    ps.startSize = 0.7f;
    ps.endSizeMultiplier = 0.3f;
    ps.shapeAngle = 18.0f;
    ps.gravityModifier = 0.6f;
    // Alpha reaches 0 at the end of life, so particles fade out instead of vanishing.
    ps.colorOverLifetime = {
        {0.0f, {1, 1, 0.8f, 1}}, {0.4f, {1, 0.6f, 0.15f, 0.9f}}, {1.0f, {0.9f, 0.2f, 0.1f, 0}}};
    auto mat = std::make_shared<Material>("Sparks");
    mat->blend = BlendMode::Additive;
    mat->lit = false;
    mat->mainTexture = Textures::Load("Particle/Default");
    ps.SetSharedMaterial(mat);
    o.AddComponent<SparkToggle>();
    return ps;
}

Camera& BuildCameras(Scene& scene, const ShowcaseOptions& o) {
    auto& main = scene.CreateObject("Main Camera");
    main.SetTag("MainCamera");
    auto& cam = main.AddComponent<Camera>();
    cam.fieldOfView = 55.0f;
    cam.farClipPlane = 600.0f;
    // At 260 the linear fog is already (260 - 40) / 280 = 79% thick, which softens the trees'
    // disappearance.
    cam.SetLayerCullDistance(kTreeLayer, 260.0f);
    auto& blur = main.AddComponent<MotionBlur>();
    blur.SetBlurAmount(0.35f);
    // The component is added even when the option is off, so the B key has something to switch on.
    blur.SetEnabled(o.motionBlur);
    auto& top = scene.CreateObject("Overhead Camera");
    auto& map = top.AddComponent<Camera>();
    map.depth = 1.0f;
    // Fractions of the window: x 0.74 to 0.98 and y 0.6 to 0.97. At 800x480 that is about 192 x
    // 178 pixels, at the top right.
    map.rect = {0.74f, 0.6f, 0.24f, 0.37f};
    map.fieldOfView = 60.0f;
    map.farClipPlane = 300.0f;
    auto& rig = main.AddComponent<CameraRig>();
    rig.overhead = &top.transform();
    // Called by hand once overhead is set, so both cameras stand at their places before the first
    // frame.
    rig.Update();
    map.clearFlags = CameraClearFlags::SolidColor;
    map.backgroundColor = {0.3f, 0.45f, 0.3f, 1};

    auto& marker = scene.CreateObject("Marker");
    marker.transform().SetPosition({-kLane, 2.0f, 0.0f});
    marker.transform().SetLocalScale(Vector3(3.0f));
    marker.AddComponent<MeshRenderer>(PrimitiveDesc{PrimitiveType::Sphere},
                                      Lit("Marker", {0.95f, 0.1f, 0.1f, 1}));
    marker.AddComponent<VisibilityMarker>();
    VisibilityMarker::seen = false;
    return cam;
}

GUIText& AddText(Scene& scene, const std::string& name, const std::string& text, Vector2 anchor, Rect rect,
                 int size, TextAlignment align, float depth) {
    auto& o = scene.CreateObject(name);
    // The position holds the anchor as a share of the screen and z the depth; the pixel rect is an
    // offset from that anchor.
    o.transform().SetPosition({anchor.x, anchor.y, depth});
    auto& t = o.AddComponent<GUIText>();
    t.SetText(text);
    t.SetPixelRect(rect);
    t.SetFontSize(size);
    t.SetAlignment(align);
    return t;
}

GUITexture& AddImage(Scene& scene, const std::string& name, const std::string& texture, Vector2 anchor,
                     Rect rect, Vector4 color, float depth) {
    auto& o = scene.CreateObject(name);
    o.transform().SetPosition({anchor.x, anchor.y, depth});
    auto& t = o.AddComponent<GUITexture>();
    t.SetTexture(texture);
    t.SetPixelRect(rect);
    t.SetColor(color);
    return t;
}

void BuildGui(Scene& scene, const ShowcaseOptions& o, Camera& cam, ParticleSystem& sparks) {
    int left = std::max(0, o.guiElements);
    // Uses up one element of guiElements per call. With 3, the title panel, title and stats panel
    // are made, and the Hud's texts are not. After running out, left goes below 0, which the loops
    // treat as empty.
    auto take = [&left] { return left-- > 0; };
    auto& hud = scene.CreateObject("Hud").AddComponent<Hud>();
    hud.blur = cam.motionBlur();
    hud.sparks = &sparks;
    if (take())
        AddImage(scene, "TitlePanel", "Texture/Showcase/Panel", {0, 1}, {8, -52, 330, 44}, {1, 1, 1, 1}, 1);
    if (take())
        AddText(scene, "Title", "Trotvale engine showcase", {0, 1}, {20, -48, 320, 36}, 22,
                TextAlignment::MiddleLeft, 2);
    if (take())
        AddImage(scene, "StatsPanel", "Texture/Showcase/Panel", {0, 0}, {8, 8, 380, 52}, {1, 1, 1, 1}, 1);
    if (take())
        hud.stats = &AddText(scene, "Stats", "", {0, 0}, {18, 10, 360, 48}, 14, TextAlignment::MiddleLeft, 2);
    if (take())
        hud.marker =
            &AddText(scene, "MarkerLine", "", {1, 0}, {-12, 12, 0, 0}, 15, TextAlignment::LowerRight, 2);
    // 0.86 is the middle of the overhead view, 0.74 + 0.24 / 2, and 0.6 its lower edge.
    if (take())
        AddText(scene, "MapLabel", "overhead camera", {0.86f, 0.6f}, {0, -4, 0, 0}, 12,
                TextAlignment::UpperCenter, 2);
    // A speed-bar of segments and a row of icons fill the rest.
    for (int i = 0; left > 0 && i < 10; ++i) {
        float k = static_cast<float>(i) / 9.0f;
        // The loop only tests left, so the element has to be counted here.
        take();
        AddImage(scene, "Bar", "", {0.5f, 0}, {-150.0f + 30.0f * static_cast<float>(i), 70, 26, 10},
                 {k, 1 - k * 0.6f, 0.2f, 0.85f}, 3);
    }
    // Six fixed elements and ten segments come first, so 20 elements give four icons. From the
    // ninth on, icons repeat the eight places.
    for (int i = 0; take(); ++i) {
        const Vector4 tint[] = {
            {1, 0.9f, 0.3f, 1}, {0.4f, 0.8f, 1, 1}, {1, 0.5f, 0.8f, 1}, {0.6f, 1, 0.5f, 1}};
        AddImage(scene, "Icon", "Texture/Showcase/Icon", {1, 0},
                 {-40.0f - 36.0f * static_cast<float>(i % 8), 40, 30, 30}, tint[i % 4], 3);
    }
}

} // namespace

void BuildShowcase(Scene& scene, const ShowcaseOptions& o) {
    RegisterTextures();
    BuildLightAndFog();
    BuildGround(scene);
    BuildScenery(scene, o);
    BuildShowpieces(scene);
    BuildJumps(scene);
    ParticleSystem& sparks = BuildSparks(scene);
    Camera& cam = BuildCameras(scene, o);
    BuildGui(scene, o, cam, sparks);
}

void RegisterShowcaseScene(const ShowcaseOptions& options) {
    // The options are captured by value, because the scene is built later, when the caller's
    // object may be gone.
    SceneManager::Register("Showcase", [options](Scene& scene) { BuildShowcase(scene, options); });
}

} // namespace eng
