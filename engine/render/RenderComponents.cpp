/*
 * Turns prefab JSON into drawable components. Each Add function wraps the fields in a JsonFields
 * reader, adds its component and copies the values over, mostly passing the component's current
 * value as the default so that an absent field changes nothing. Bad values throw, and
 * RejectUnknown comes last, after the reads. RegisterRenderComponents ties these functions to
 * their prefab names and connects the renderer's caches to asset unloading.
 */
#include "engine/render/RenderComponents.hpp"

#include "engine/gui/GUITexture.hpp"

#include "engine/core/GameObject.hpp"
#include "engine/render/Camera.hpp"
#include "engine/render/Light.hpp"
#include "engine/render/MeshRenderer.hpp"
#include "engine/render/MotionBlur.hpp"
#include "engine/render/ParticleSystem.hpp"
#include "engine/render/Textures.hpp"
#include "engine/resources/Assets.hpp"
#include "engine/resources/ComponentRegistry.hpp"
#include "engine/resources/JsonFields.hpp"

#include <stdexcept>
#include <string>

namespace eng {
namespace {

// An absent key keeps `def`. The match is exact and case-sensitive, and a value outside the table
// throws with the choices listed: blend "add" ends in "add" is not one of opaque, alpha, additive.
template <typename E, size_t N>
E ParseEnum(JsonFields& f, const char* key, E def, const std::pair<const char*, E> (&names)[N]) {
    if (!f.Has(key)) return def;
    std::string s = f.String(key, "");
    for (const auto& [name, value] : names)
        if (s == name) return value;
    std::string all;
    for (const auto& [name, value] : names)
        all += std::string(all.empty() ? "" : ", ") + name;
    throw std::runtime_error(std::string("field \"") + key + "\": \"" + s + "\" is not one of " + all);
}

// These tables are both the accepted spellings and the text of the error message, so a new enum
// value needs an entry here before prefabs can use it.
constexpr std::pair<const char*, BlendMode> kBlends[] = {
    {"opaque", BlendMode::Opaque}, {"alpha", BlendMode::AlphaBlend}, {"additive", BlendMode::Additive}};
constexpr std::pair<const char*, CameraClearFlags> kClears[] = {{"skybox", CameraClearFlags::Skybox},
                                                                {"color", CameraClearFlags::SolidColor},
                                                                {"depth", CameraClearFlags::Depth},
                                                                {"nothing", CameraClearFlags::Nothing}};
constexpr std::pair<const char*, ParticleShape> kShapes[] = {
    {"cone", ParticleShape::Cone}, {"sphere", ParticleShape::Sphere}, {"point", ParticleShape::Point}};

Vector2 Vec2(JsonFields& f, const char* key, const Vector2& def) {
    const nlohmann::json* v = f.Get(key);
    if (!v) return def;
    std::vector<float> n = JsonNumbers(*v, 2, std::string("field \"") + key + "\"");
    return {n[0], n[1]};
}

// `withColor` false: the caller reads "color" itself (particles tint by their start colour).
void ReadMaterial(JsonFields& f, Material& m, bool withColor = true) {
    // Every default is the material's present value, so on a shared material a prefab overwrites
    // just the fields it names and leaves the rest as earlier prefabs set them.
    if (withColor) m.color = f.Vec4("color", m.color, true);
    if (f.Has("texture")) {
        std::string path = f.String("texture", "");
        // An empty path removes the texture, whereas leaving the key out keeps the one already
        // set.
        m.mainTexture = path.empty() ? nullptr : Textures::Load(path);
    }
    m.mainTextureOffset = Vec2(f, "textureOffset", m.mainTextureOffset);
    m.mainTextureScale = Vec2(f, "textureScale", m.mainTextureScale);
    m.blend = ParseEnum(f, "blend", m.blend, kBlends);
    m.lit = f.Bool("lit", m.lit);
    m.fog = f.Bool("fog", m.fog);
    m.doubleSided = f.Bool("doubleSided", m.doubleSided);
    m.queue = f.Int("queue", m.queue, -100, 100);
    m.depthSorted = f.Bool("depthSorted", m.depthSorted);
}

// The renderer is constructed from the mesh description and the material, so both are read first.
// A wrong mesh name or blend mode therefore throws before the object has gained a component.
void AddMeshRenderer(GameObject& o, const nlohmann::json& fields) {
    JsonFields f(fields, "MeshRenderer");
    std::string meshName = f.String("mesh", "");
    auto type = Primitives::TypeFromName(meshName);
    if (!type) throw std::runtime_error("field \"mesh\": \"" + meshName + "\" is not a primitive mesh");
    PrimitiveDesc d{*type};
    d.segments = f.Int("segments", 0, 0, 512);
    d.innerRadius = f.Float("innerRadius", d.innerRadius);
    d.outerRadius = f.Float("outerRadius", d.outerRadius);
    d.straightLength = f.Float("straightLength", d.straightLength);
    d.uvLength = f.Float("uvLength", d.uvLength);
    MaterialPtr mat =
        f.Has("material") ? Materials::Shared(f.String("material", "")) : std::make_shared<Material>();
    ReadMaterial(f, *mat);
    auto& r = o.AddComponent<MeshRenderer>(d, mat);
    r.isStatic = f.Bool("static", false);
    // A renderer starts enabled and SetEnabled returns early when nothing changes, so only an
    // explicit false has an effect here.
    r.SetEnabled(f.Bool("enabled", true));
    f.RejectUnknown();
}

void AddCamera(GameObject& o, const nlohmann::json& fields) {
    JsonFields f(fields, "Camera");
    // Added before any field is read, because the new camera's own values serve as the defaults
    // below.
    auto& c = o.AddComponent<Camera>();
    c.fieldOfView = f.Float("fieldOfView", c.fieldOfView);
    c.nearClipPlane = f.Float("near", c.nearClipPlane);
    c.farClipPlane = f.Float("far", c.farClipPlane);
    c.depth = f.Float("depth", c.depth);
    c.rect = f.Vec4("rect", c.rect);
    c.clearFlags = ParseEnum(f, "clear", c.clearFlags, kClears);
    c.backgroundColor = f.Vec4("background", c.backgroundColor, true);
    // Read as 64 bits and then cut to 32, so both -1 and 4294967295 set every bit of the mask.
    if (f.Has("cullingMask")) c.cullingMask = static_cast<uint32_t>(f.Get("cullingMask")->get<int64_t>());
    if (const nlohmann::json* cull = f.Get("layerCullDistances")) {
        if (!cull->is_object())
            throw std::runtime_error("field \"layerCullDistances\": expected {\"layer\": distance}");
        for (const auto& [layer, dist] : cull->items()) {
            // JSON object keys are strings, so the layer number has to be parsed. If stoi throws,
            // for text or for a number too big for int, `l` stays -1 and fails the range check
            // below, which gives all bad keys one error message.
            int l = -1;
            try {
                l = std::stoi(layer);
            } catch (const std::exception&) {
            }
            if (l < 0 || l >= Camera::kLayerCount || !dist.is_number())
                throw std::runtime_error("field \"layerCullDistances\": bad entry \"" + layer + "\"");
            c.SetLayerCullDistance(l, dist.get<float>());
        }
    }
    c.SetEnabled(f.Bool("enabled", true));
    f.RejectUnknown();
}

void AddLight(GameObject& o, const nlohmann::json& fields) {
    JsonFields f(fields, "Light");
    auto& l = o.AddComponent<Light>();
    l.color = f.Vec4("color", l.color, true);
    l.intensity = f.Float("intensity", l.intensity);
    l.SetEnabled(f.Bool("enabled", true));
    f.RejectUnknown();
}

void AddMotionBlur(GameObject& o, const nlohmann::json& fields) {
    JsonFields f(fields, "MotionBlur");
    auto& b = o.AddComponent<MotionBlur>();
    b.SetBlurAmount(f.Float("amount", b.blurAmount()));
    b.SetEnabled(f.Bool("enabled", true));
    f.RejectUnknown();
}

void AddParticleSystem(GameObject& o, const nlohmann::json& fields) {
    JsonFields f(fields, "ParticleSystem");
    auto& p = o.AddComponent<ParticleSystem>();
    // Emission rate goes through its setter, unlike the plain fields after it; without "rate" the
    // setter simply receives the current value back.
    p.SetEmissionRate(f.Float("rate", p.emissionRate()));
    p.startLifetime = f.Float("lifetime", p.startLifetime);
    p.startSpeed = f.Float("speed", p.startSpeed);
    p.startSize = f.Float("size", p.startSize);
    p.startSpeedRandomness = f.Float("speedRandomness", p.startSpeedRandomness);
    p.startSizeRandomness = f.Float("sizeRandomness", p.startSizeRandomness);
    p.startColor = f.Vec4("color", p.startColor, true);
    p.gravityModifier = f.Float("gravity", p.gravityModifier);
    p.maxParticles = f.Int("maxParticles", p.maxParticles, 0, 100000);
    p.duration = f.Float("duration", p.duration);
    p.loop = f.Bool("loop", p.loop);
    p.playOnAwake = f.Bool("playOnAwake", p.playOnAwake);
    p.shape = ParseEnum(f, "shape", p.shape, kShapes);
    p.shapeAngle = f.Float("angle", p.shapeAngle);
    p.shapeRadius = f.Float("radius", p.shapeRadius);
    p.endSizeMultiplier = f.Float("endSize", p.endSizeMultiplier);
    if (const nlohmann::json* keys = f.Get("colorOverLifetime")) {
        if (!keys->is_array())
            throw std::runtime_error("field \"colorOverLifetime\": expected [[t, r, g, b, a], ...]");
        for (const auto& k : *keys) {
            // The time comes first and the colour after it: [0.5, 1, 1, 1, 0] becomes a key at 0.5
            // that is white with zero alpha. Keys are appended in file order and not sorted here,
            // so the prefab decides their sequence.
            std::vector<float> n = JsonNumbers(k, 5, "field \"colorOverLifetime\"");
            p.colorOverLifetime.push_back({n[0], {n[1], n[2], n[3], n[4]}});
        }
    }
    p.collision = f.Bool("collision", p.collision);
    // Each system gets a material of its own, so its settings reach no other system. The particle
    // presets must be set before ReadMaterial, which takes them as defaults: "blend": "additive"
    // then replaces alpha blending, while the reverse order would overwrite the prefab's choices.
    auto mat = std::make_shared<Material>("Particle");
    mat->blend = BlendMode::AlphaBlend;
    mat->lit = false;
    mat->mainTexture = Textures::Load("Particle/Default");
    ReadMaterial(f, *mat, false);
    p.SetSharedMaterial(mat);
    p.SetEnabled(f.Bool("enabled", true));
    f.RejectUnknown();
}

} // namespace

void RegisterRenderComponents() {
    ComponentRegistry::Register("MeshRenderer", AddMeshRenderer);
    ComponentRegistry::Register("Camera", AddCamera);
    ComponentRegistry::Register("Light", AddLight);
    ComponentRegistry::Register("MotionBlur", AddMotionBlur);
    ComponentRegistry::Register("ParticleSystem", AddParticleSystem);
    // The check answers with an error text, and an empty string means the texture was found. A
    // null result is reported as a missing file; an exception is turned into its message, so
    // standard exceptions do not escape into the caller.
    GUITexture::SetTextureCheck([](const std::string& path) -> std::string {
        try {
            return Textures::TryLoad(path)
                       ? ""
                       : "no texture \"" + path + "\" (no " + path + ".png in the assets)";
        } catch (const std::exception& e) {
            return e.what();
        }
    });
    // A material holds a pointer to its texture, so a texture may only fall out of use once its
    // material is gone. Materials are therefore listed first; if hooks run in the order they were
    // added, one pass can release both.
    Assets::AddUnloadHook("render.materials", [] { return Materials::UnloadUnused(); });
    Assets::AddUnloadHook("render.textures", [] { return Textures::UnloadUnused(); });
    Assets::AddUnloadHook("render.meshes", [] { return Primitives::UnloadUnused(); });
}

} // namespace eng
