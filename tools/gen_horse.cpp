// Writes the race horse: its two prefabs ("horseAiLatest" and "SceneHorsePlayer", an articulated horse
// with its rider built from primitives) into assets/, and its animation clips into assets/Anim/Horse:
// the three gaits, the two standing idles, the jump and the two guard-bar scrapes, as keyframe curves on
// the joints of the prefabs. `--out DIR` writes everything below DIR instead of assets/.
//
// Both prefabs come from one description so that the player's horse and the computer horses can never
// differ in build, only in layer, controller and colours.
//
// The gaits are written from a small model of a leg cycle rather than by hand, so that the footfall
// order of each gait is what a rider would recognise:
//   walk     four beats, hind then fore on each side (LH, LF, RH, RF a quarter cycle apart);
//   jogging  a trot: the diagonal pairs move together, half a cycle apart;
//   run      a transverse gallop: the hinds land close together, then the fores, with a moment of
//            suspension, the body rocking once per stride.
// A leg's cycle is a stance (the hoof on the ground, the leg sweeping from forward to back) and a swing
// (the knee or hock folds and the leg comes forward). Every clip animates the same joints, so that a
// cross-fade from any clip to any other leaves nothing behind.
#include <nlohmann/json.hpp>

#include <array>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#ifndef TROTVALE_ASSET_DIR
#define TROTVALE_ASSET_DIR "assets"
#endif

namespace {

using nlohmann::json;
constexpr float kPi = 3.14159265f;

// Joint paths below the horse's root. Angles are about the joint's own x (positive tips the part's lower
// end backward), z (positive lifts the right side) and y (positive turns right).
constexpr const char* kHorse = "Rig/Horse";
constexpr const char* kNeck = "Rig/Horse/Neck";
constexpr const char* kHead = "Rig/Horse/Neck/Head";
constexpr const char* kTail = "Rig/Horse/Tail";
constexpr const char* kRider = "Rig/Horse/Rider";
constexpr const char* kArmL = "Rig/Horse/Rider/ArmL";
constexpr const char* kArmR = "Rig/Horse/Rider/ArmR";
constexpr std::array<const char*, 4> kLegs{"Rig/Horse/LegFL", "Rig/Horse/LegFR", "Rig/Horse/LegHL",
                                           "Rig/Horse/LegHR"};
constexpr std::array<const char*, 4> kLowerLegs{"Rig/Horse/LegFL/KneeFL", "Rig/Horse/LegFR/KneeFR",
                                                "Rig/Horse/LegHL/HockHL", "Rig/Horse/LegHR/HockHR"};
// Rest heights of the two joints that bob (the prefabs' local positions).
constexpr float kHorseY = 1.05f;
constexpr float kRiderY = 0.36f;

using Fn = std::function<float(float)>; // of the cycle phase 0..1

// The channels every clip drives, each a function of the phase.
struct Pose {
    Fn horseY = [](float) { return kHorseY; };
    Fn horsePitch = [](float) { return 0.0f; };
    Fn horseRoll = [](float) { return 0.0f; };
    Fn neck = [](float) { return 0.0f; };
    Fn neckTurn = [](float) { return 0.0f; };
    Fn head = [](float) { return 0.0f; };
    Fn tail = [](float) { return 10.0f; };
    Fn tailSwish = [](float) { return 0.0f; };
    std::array<Fn, 4> upper{[](float) { return 0.0f; }, [](float) { return 0.0f; },
                            [](float) { return 0.0f; }, [](float) { return 0.0f; }};
    std::array<Fn, 4> lower{[](float) { return 0.0f; }, [](float) { return 0.0f; },
                            [](float) { return 0.0f; }, [](float) { return 0.0f; }};
    Fn riderLean = [](float) { return 5.0f; };
    Fn riderY = [](float) { return kRiderY; };
    Fn armL = [](float) { return 0.0f; };
    Fn armR = [](float) { return 0.0f; };
};

float Frac(float x) {
    return x - std::floor(x);
}

float Wave(float phase, float cycles, float shift = 0.0f) {
    return std::sin(2.0f * kPi * (cycles * phase + shift));
}

// One leg's cycle. `offset`: where in the cycle the hoof touches down; `duty`: share of the cycle on the
// ground; `sweep`: half the angle the leg sweeps; `fold`: the most the lower joint folds in the swing.
struct LegCycle {
    float offset, duty, sweep, fold;
    float Upper(float phase) const {
        const float p = Frac(phase - offset);
        if (p < duty) return -sweep * std::cos(kPi * p / duty);    // forward to back
        return sweep * std::cos(kPi * (p - duty) / (1.0f - duty)); // back to forward
    }
    float Lower(float phase) const {
        const float p = Frac(phase - offset);
        if (p < duty) return 4.0f * std::sin(kPi * p / duty); // a little give under load
        const float s = (p - duty) / (1.0f - duty);
        return fold * std::pow(std::sin(kPi * s), 1.3f);
    }
};

struct Gait {
    const char* name;
    float length;
    std::array<LegCycle, 4> legs; // FL, FR, HL, HR
    float bob, bobCycles, pitch, neckBase, neckNod, neckCycles, tailBase, tailSwing, lean, riderBob,
        riderCycles, arms;
};

// Gait tables: footfalls (fraction of the cycle), sweep and fold angles in degrees, bob in units.
const std::array<Gait, 3> kGaits{{
    {"walkAnim",
     1.0f,
     {{{0.25f, 0.62f, 17, 45}, {0.75f, 0.62f, 17, 45}, {0.0f, 0.62f, 15, 35}, {0.5f, 0.62f, 15, 35}}},
     0.015f,
     2,
     1.0f,
     0,
     5,
     2,
     10,
     4,
     6,
     0.012f,
     2,
     4},
    {"joggingAnim",
     0.6f,
     {{{0.0f, 0.45f, 24, 75}, {0.5f, 0.45f, 24, 75}, {0.5f, 0.45f, 22, 60}, {0.0f, 0.45f, 22, 60}}},
     0.045f,
     2,
     1.5f,
     4,
     3,
     2,
     22,
     5,
     14,
     0.05f,
     1,
     4},
    {"runAnim",
     0.5f,
     {{{0.45f, 0.38f, 34, 105}, {0.57f, 0.38f, 34, 105}, {0.0f, 0.38f, 32, 75}, {0.12f, 0.38f, 32, 75}}},
     0.07f,
     1,
     4.0f,
     8,
     9,
     1,
     45,
     8,
     34,
     0.04f,
     1,
     14},
}};

Pose GaitPose(const Gait& g) {
    Pose p;
    p.horseY = [g](float t) { return kHorseY + g.bob * Wave(t, g.bobCycles); };
    // The gallop rocks: nose up as the hinds land, down as the fores do.
    p.horsePitch = [g](float t) { return g.pitch * Wave(t, 1.0f, 0.25f); };
    p.neck = [g](float t) { return g.neckBase + g.neckNod * Wave(t, g.neckCycles, 0.1f); };
    p.head = [g](float t) { return -0.4f * g.neckNod * Wave(t, g.neckCycles, 0.1f); };
    p.tail = [g](float t) { return g.tailBase + g.tailSwing * Wave(t, 1.0f, 0.4f); };
    for (size_t i = 0; i < 4; ++i) {
        const LegCycle leg = g.legs[i];
        p.upper[i] = [leg](float t) { return leg.Upper(t); };
        p.lower[i] = [leg](float t) { return leg.Lower(t); };
    }
    p.riderLean = [g](float) { return g.lean; };
    // The rider rises out of the saddle against the horse's bob.
    p.riderY = [g](float t) { return kRiderY + g.riderBob * Wave(t, g.riderCycles, 0.5f); };
    p.armL = [g](float t) { return g.arms * Wave(t, 1.0f); };
    p.armR = [g](float t) { return g.arms * Wave(t, 1.0f); };
    return p;
}

// ---- writing ----------------------------------------------------------------------------------------

json Track(const char* path, const char* property, const Fn& f, float length, int keys, bool loop) {
    json k = json::array();
    const float h = 1e-3f;
    for (int i = 0; i <= keys; ++i) {
        const float t = static_cast<float>(i) / static_cast<float>(keys);
        // Slopes from the function itself (wrapping round a loop), in value units per clip second.
        const float a = loop ? Frac(t - h) : std::max(0.0f, t - h);
        const float b = loop ? Frac(t + h) : std::min(1.0f, t + h);
        const float slope = (f(b) - f(a)) / ((loop ? 2.0f * h : (b - a)) * length);
        const float v = f(loop && i == keys ? 0.0f : t);
        k.push_back({{"t", std::round(t * length * 1e4f) / 1e4f},
                     {"v", std::round(v * 1e4f) / 1e4f},
                     {"in", std::round(slope * 1e3f) / 1e3f},
                     {"out", std::round(slope * 1e3f) / 1e3f}});
    }
    return {{"path", path}, {"property", property}, {"interpolation", "hermite"}, {"keys", k}};
}

json Clip(const char* name, float length, const char* wrap, const Pose& p, int keys) {
    const bool loop = std::string(wrap) == "loop";
    json tracks = json::array();
    auto add = [&](const char* path, const char* prop, const Fn& f) {
        tracks.push_back(Track(path, prop, f, length, keys, loop));
    };
    add(kHorse, "localPosition.y", p.horseY);
    add(kHorse, "localEulerAngles.x", p.horsePitch);
    add(kHorse, "localEulerAngles.z", p.horseRoll);
    add(kNeck, "localEulerAngles.x", p.neck);
    add(kNeck, "localEulerAngles.y", p.neckTurn);
    add(kHead, "localEulerAngles.x", p.head);
    add(kTail, "localEulerAngles.x", p.tail);
    add(kTail, "localEulerAngles.z", p.tailSwish);
    for (size_t i = 0; i < 4; ++i) {
        add(kLegs[i], "localEulerAngles.x", p.upper[i]);
        add(kLowerLegs[i], "localEulerAngles.x", p.lower[i]);
    }
    add(kRider, "localEulerAngles.x", p.riderLean);
    add(kRider, "localPosition.y", p.riderY);
    add(kArmL, "localEulerAngles.x", p.armL);
    add(kArmR, "localEulerAngles.x", p.armR);
    return {{"name", name}, {"length", length}, {"wrapMode", wrap}, {"tracks", tracks}};
}

// A curve through keys given at phases (0..1), smoothed between them.
Fn Keys(std::vector<std::pair<float, float>> k) {
    return [k](float t) {
        if (t <= k.front().first) return k.front().second;
        for (size_t i = 1; i < k.size(); ++i)
            if (t <= k[i].first) {
                const float s = (t - k[i - 1].first) / (k[i].first - k[i - 1].first);
                const float e = s * s * (3.0f - 2.0f * s);
                return k[i - 1].second + (k[i].second - k[i - 1].second) * e;
            }
        return k.back().second;
    };
}

// The jump, as a share of its 0.8 s: take-off (the fores fold up tight, the hinds push, nose up), the
// flight (the hinds tuck, the rider folds over the neck), and the landing (the fores reach down, nose
// down). The lift itself is the jump's own parabola, applied to the whole horse by CHorseAnimation.
Pose JumpPose() {
    Pose p;
    p.horsePitch = Keys({{0, 0}, {0.12f, -16}, {0.3f, -10}, {0.5f, 0}, {0.7f, 10}, {0.85f, 5}, {1, 0}});
    p.neck = Keys({{0, 4}, {0.15f, -8}, {0.4f, 16}, {0.6f, 12}, {0.8f, 0}, {1, 6}});
    p.head = Keys({{0, 0}, {0.4f, 8}, {0.8f, 0}, {1, 0}});
    p.tail = Keys({{0, 40}, {0.3f, 65}, {0.6f, 50}, {1, 40}});
    const Fn foreUp =
        Keys({{0, -10}, {0.12f, -62}, {0.3f, -78}, {0.5f, -72}, {0.7f, -35}, {0.85f, -18}, {1, -10}});
    const Fn foreFold =
        Keys({{0, 20}, {0.12f, 115}, {0.3f, 135}, {0.5f, 120}, {0.7f, 35}, {0.85f, 5}, {1, 15}});
    const Fn hindUp = Keys({{0, 20}, {0.15f, 40}, {0.35f, 12}, {0.55f, -12}, {0.75f, -18}, {1, 5}});
    const Fn hindFold = Keys({{0, 10}, {0.15f, 15}, {0.35f, 80}, {0.55f, 95}, {0.75f, 55}, {1, 15}});
    p.upper = {foreUp, [foreUp](float t) { return foreUp(t) + 6.0f; }, hindUp,
               [hindUp](float t) { return hindUp(t) - 5.0f; }};
    p.lower = {foreFold, [foreFold](float t) { return foreFold(t) - 8.0f; }, hindFold, hindFold};
    p.riderLean = Keys({{0, 34}, {0.12f, 44}, {0.35f, 52}, {0.6f, 46}, {0.85f, 28}, {1, 34}});
    p.riderY = Keys({{0, kRiderY}, {0.3f, kRiderY + 0.06f}, {0.7f, kRiderY + 0.04f}, {1, kRiderY}});
    p.armL = Keys({{0, 0}, {0.3f, -32}, {0.6f, -28}, {1, 0}});
    p.armR = p.armL;
    return p;
}

// Scraping a guard bar: one gallop stride leaning away from the bar, the head turned away. side = +1
// for a bar on the left (lean and look right), -1 on the right.
Pose CollidePose(float side) {
    Pose p = GaitPose(kGaits[2]);
    p.horseRoll = [side](float t) { return -side * 9.0f * std::sin(kPi * t); };
    p.neckTurn = [side](float t) { return side * 16.0f * std::sin(kPi * t); };
    return p;
}

// Standing: breathing, a slow nod, the tail swishing a fly away. The second idle ("stay") looks round
// and lowers the head.
Pose StayPose(bool lookRound) {
    Pose p;
    p.horseY = [](float t) { return kHorseY + 0.008f * Wave(t, 2.0f); };
    p.neck = lookRound ? Keys({{0, 0}, {0.3f, 18}, {0.6f, 22}, {1, 0}})
                       : Fn([](float t) { return 3.0f * Wave(t, 1.0f); });
    p.neckTurn = lookRound ? Keys({{0, 0}, {0.25f, -14}, {0.5f, -14}, {0.75f, 10}, {1, 0}})
                           : Fn([](float) { return 0.0f; });
    p.tail = [](float) { return 6.0f; };
    p.tailSwish = Keys({{0, 0}, {0.55f, 0}, {0.65f, 14}, {0.75f, -10}, {0.85f, 8}, {1, 0}});
    p.lower[2] = [](float) { return 0.0f; };
    p.riderLean = [](float t) { return 4.0f + Wave(t, 1.0f); };
    return p;
}

// ---- the prefabs ------------------------------------------------------------------------------------

using V3 = std::array<float, 3>;

// One horse's colours and what drives it.
struct Build {
    const char* name;
    int layer;
    const char* controller;
    const char* coat;  // material of every part in the horse's coat; the look component shares it
    const char* silks; // material of the rider's silks and the saddle cloth
    std::array<float, 4> coatColor;
    std::array<float, 4> silksColor;
    const char* silksTexture; // "" for none (the line-up gives computer horses theirs)
    bool booster;             // carries the speed-up booster's flame (the player's horse)
};

json Node(const std::string& name, int layer, V3 pos, V3 euler = {0, 0, 0}, V3 scale = {1, 1, 1}) {
    json n = {{"name", name}, {"layer", layer}, {"position", pos}};
    if (euler != V3{0, 0, 0}) n["euler"] = euler;
    if (scale != V3{1, 1, 1}) n["scale"] = scale;
    return n;
}

json Mesh(const char* mesh, const char* material, std::array<float, 4> color, const char* texture = "") {
    json m = {{"type", "MeshRenderer"}, {"mesh", mesh}, {"material", material}, {"color", color}};
    if (*texture) m["texture"] = texture;
    return m;
}

struct Parts {
    const Build& b;
    json Part(const std::string& name, const char* mesh, const char* material, std::array<float, 4> color,
              V3 pos, V3 euler, V3 scale) const {
        json n = Node(name, b.layer, pos, euler, scale);
        n["components"] = json::array({Mesh(mesh, material, color)});
        return n;
    }
    json Coat(const std::string& name, const char* mesh, V3 pos, V3 euler, V3 scale) const {
        return Part(name, mesh, b.coat, b.coatColor, pos, euler, scale);
    }
    json Silks(const std::string& name, const char* mesh, V3 pos, V3 euler, V3 scale) const {
        json n = Node(name, b.layer, pos, euler, scale);
        n["components"] = json::array({Mesh(mesh, b.silks, b.silksColor, b.silksTexture)});
        return n;
    }
    json Joint(const std::string& name, V3 pos, json children) const {
        json n = Node(name, b.layer, pos);
        n["children"] = std::move(children);
        return n;
    }
};

constexpr std::array<float, 4> kMane{0.1f, 0.07f, 0.05f, 1};
constexpr std::array<float, 4> kHoof{0.12f, 0.1f, 0.09f, 1};
constexpr std::array<float, 4> kMuzzle{0.2f, 0.16f, 0.14f, 1};
constexpr std::array<float, 4> kSkin{0.93f, 0.76f, 0.62f, 1};
constexpr std::array<float, 4> kBoots{0.08f, 0.08f, 0.09f, 1};

// A leg: the upper joint at the shoulder or hip, the lower at the knee or hock, each with its mesh below.
json Leg(const Parts& p, const std::string& id, bool fore, float x, float z) {
    const float upperLen = fore ? 0.4f : 0.46f;
    const V3 upperScale = fore ? V3{0.16f, 0.2f, 0.18f} : V3{0.2f, 0.24f, 0.26f};
    const V3 lowerAt = fore ? V3{0, -0.4f, 0} : V3{0, -0.46f, -0.06f};
    json lower = p.Joint(
        (fore ? "Knee" : "Hock") + id, lowerAt,
        json::array({p.Coat("cannon" + id, "cylinder", {0, -0.22f, 0}, {0, 0, 0}, {0.1f, 0.22f, 0.1f}),
                     p.Part("hoof" + id, "box", "HorseHoof", kHoof, {0, -0.475f, 0.015f}, {0, 0, 0},
                            {0.13f, 0.09f, 0.15f})}));
    return p.Joint(
        "Leg" + id, {x, fore ? -0.12f : -0.02f, z},
        json::array(
            {p.Coat("upper" + id, "cylinder", {0, -0.5f * upperLen, 0}, {0, 0, 0}, upperScale), lower}));
}

json HorsePrefab(const Build& b) {
    const Parts p{b};
    const int L = b.layer;
    json head = p.Joint(
        "Head", {0, 0.62f, 0.4f},
        json::array({p.Coat("head", "box", {0, -0.17f, 0.14f}, {50, 0, 0}, {0.22f, 0.24f, 0.55f}),
                     p.Part("muzzle", "box", "HorseMuzzle", kMuzzle, {0, -0.4f, 0.334f}, {50, 0, 0},
                            {0.2f, 0.2f, 0.16f}),
                     p.Coat("earL", "box", {-0.07f, 0.1f, -0.02f}, {-15, 0, -12}, {0.06f, 0.17f, 0.05f}),
                     p.Coat("earR", "box", {0.07f, 0.1f, -0.02f}, {-15, 0, 12}, {0.06f, 0.17f, 0.05f})}));
    json neck =
        p.Joint("Neck", {0, 0.18f, 0.72f},
                json::array({p.Coat("neck", "box", {0, 0.3f, 0.2f}, {32, 0, 0}, {0.24f, 0.78f, 0.36f}),
                             p.Part("mane", "box", "HorseMane", kMane, {0, 0.395f, 0.047f}, {32, 0, 0},
                                    {0.07f, 0.74f, 0.1f}),
                             head}));
    json tail = p.Joint("Tail", {0, 0.2f, -0.9f},
                        json::array({p.Part("tail", "box", "HorseMane", kMane, {0, -0.28f, -0.02f}, {0, 0, 0},
                                            {0.11f, 0.62f, 0.14f})}));
    json armL = p.Joint(
        "ArmL", {-0.19f, 0.42f, 0},
        json::array({p.Silks("armL", "box", {0, -0.15f, 0.07f}, {-40, 0, 0}, {0.08f, 0.34f, 0.09f})}));
    json armR = p.Joint(
        "ArmR", {0.19f, 0.42f, 0},
        json::array({p.Silks("armR", "box", {0, -0.15f, 0.07f}, {-40, 0, 0}, {0.08f, 0.34f, 0.09f})}));
    json rider = p.Joint(
        "Rider", {0, kRiderY, -0.05f},
        json::array(
            {p.Silks("torso", "box", {0, 0.25f, 0}, {0, 0, 0}, {0.34f, 0.46f, 0.22f}),
             p.Part("face", "sphere", "RiderSkin", kSkin, {0, 0.6f, 0.03f}, {0, 0, 0}, {0.2f, 0.2f, 0.2f}),
             p.Silks("helmet", "sphere", {0, 0.66f, 0.01f}, {0, 0, 0}, {0.23f, 0.16f, 0.25f}), armL, armR}));
    json horse = p.Joint(
        "Horse", {0, kHorseY, 0},
        json::array({p.Coat("body", "capsule", {0, 0, 0}, {90, 0, 0}, {0.62f, 0.92f, 0.7f}), neck, tail,
                     Leg(p, "FL", true, -0.18f, 0.66f), Leg(p, "FR", true, 0.18f, 0.66f),
                     Leg(p, "HL", false, -0.18f, -0.66f), Leg(p, "HR", false, 0.18f, -0.66f),
                     p.Silks("saddleCloth", "box", {0, 0.22f, -0.02f}, {0, 0, 0}, {0.68f, 0.3f, 0.56f}),
                     p.Part("bootL", "box", "RiderBoots", kBoots, {-0.35f, 0.2f, 0.1f}, {12, 0, 0},
                            {0.09f, 0.32f, 0.12f}),
                     p.Part("bootR", "box", "RiderBoots", kBoots, {0.35f, 0.2f, 0.1f}, {12, 0, 0},
                            {0.09f, 0.32f, 0.12f}),
                     rider}));
    json rig = Node("Rig", L, {0, 0, 0});
    rig["children"] = json::array({horse});

    json shadow = Node("Shadow", L, {0, 0.035f, 0}, {0, 0, 0}, {0.1f, 1, 0.27f});
    json shadowMesh = Mesh("plane", "HorseShadow", {0, 0, 0, 0.45f}, "Particle/Default");
    shadowMesh["blend"] = "alpha";
    shadowMesh["lit"] = false;
    // A mark on the ground: drawn with the other ground marks, over water and sand, in one draw.
    shadowMesh["queue"] = -1;
    shadowMesh["depthSorted"] = false;
    shadow["components"] = json::array({shadowMesh});
    json smoke = Node("Smoke", L, {0, 0.15f, -1.1f}, {270, 0, 0});
    smoke["components"] = json::array({{{"type", "ParticleSystem"},
                                        {"rate", 0},
                                        {"lifetime", 0.7},
                                        {"speed", 0.8},
                                        {"size", 0.45},
                                        {"sizeRandomness", 0.4},
                                        {"speedRandomness", 0.5},
                                        {"color", {0.72, 0.6, 0.45, 0.5}},
                                        {"shape", "sphere"},
                                        {"radius", 0.35},
                                        {"gravity", -0.03},
                                        {"blend", "alpha"},
                                        {"maxParticles", 24},
                                        {"endSize", 2.2},
                                        {"colorOverLifetime", {{0, 1, 1, 1, 1}, {1, 1, 1, 1, 0}}}}});

    json clips = json::array();
    for (const char* c : {"stayAnim", "stay", "walkAnim", "joggingAnim", "runAnim", "jumpAnim",
                          "leftCollideAnim", "rightCollideAnim"})
        clips.push_back(std::string("Anim/Horse/") + c);
    json root = {{"name", b.name}, {"layer", L}};
    root["components"] = json::array(
        {{{"type", "BoxCollider"}, {"center", {0, 0.8, 0}}, {"size", {0.8, 1.6, 2.4}}},
         {{"type", "CHorseLook"}, {"coat", b.coat}, {"silks", b.silks}},
         {{"type", "HourseMaterial"}, {"horse", "Rig/Horse/body"}, {"person", "Rig/Horse/Rider/torso"}},
         {{"type", b.controller}},
         {{"type", "Animation"}, {"clips", clips}, {"clip", "stayAnim"}},
         {{"type", "CHorseAnimation"}, {"smoke", "Smoke"}, {"shadow", "Shadow"}, {"rig", "Rig"}}});
    root["children"] = json::array({rig, shadow, smoke});
    if (b.booster) {
        // The speed-up booster's flame: a soft glow behind the tail, rising as the booster runs on, and a
        // glow along the ground behind it, both hidden until the booster runs.
        json flame = Node("Flame", L, {0, 1.0f, -1.45f}, {0, 0, 0}, {0.9f, 1.3f, 1});
        json flameMesh = Mesh("quad", "BoosterFlame", {1, 0.6f, 0.15f, 0.9f}, "Particle/Default");
        flameMesh["blend"] = "additive";
        flameMesh["lit"] = false;
        flameMesh["doubleSided"] = true;
        flame["components"] = json::array({flameMesh});
        json glow = Node("FlameShadow", L, {0, 0.04f, -2.4f}, {0, 0, 0}, {0.09f, 1, 0.3f});
        json glowMesh = Mesh("plane", "BoosterGlow", {1, 0.55f, 0.15f, 0.5f}, "Particle/Default");
        glowMesh["blend"] = "additive";
        glowMesh["lit"] = false;
        glow["components"] = json::array({glowMesh});
        root["children"].push_back(flame);
        root["children"].push_back(glow);
        // The shield booster's bubble round horse and rider, hidden until a shield runs.
        json shield = Node("ShieldBubble", L, {0, 1.25f, 0}, {0, 0, 0}, {1.9f, 2.5f, 3.1f});
        json shieldMesh = Mesh("sphere", "ShieldBubble", {0.1f, 0.45f, 1, 0.4f}, "Particle/Default");
        shieldMesh["blend"] = "additive";
        shieldMesh["lit"] = false;
        shield["components"] = json::array({shieldMesh});
        shield["active"] = false;
        root["children"].push_back(shield);
        root["components"].push_back(
            {{"type", "AddSpeedEightSec"}, {"flame", "Flame"}, {"shadow", "FlameShadow"}});
    }
    return root;
}

const std::array<Build, 2> kBuilds{{
    {"horseAiLatest", 26, "AiHorse", "AiHorseCoat", "AiRiderSilks", {1, 1, 1, 1}, {1, 1, 1, 1}, "", false},
    {"horsePlayer",
     21,
     "CPlayer",
     "PlayerHorseCoat",
     "PlayerRiderSilks",
     {0.56f, 0.31f, 0.16f, 1},
     {1, 1, 1, 1},
     "Texture/PlayerSilks",
     true},
}};

const char* kPrefabNote[2] = {
    "// The AI horse template: a horse with its rider. The root carries the horse's collider (layer 26, the\n"
    "// AI horse layer), the look (the line-up gives each computer horse its coat and silks), the actor\n"
    "// that drives it and the animation with its state machine (CHorseAnimation). The joints below \"Rig\"\n"
    "// are what the clips in Anim/Horse move; \"Rig\" itself is lifted over a jump.\n",
    "// The player's horse with its rider, under \"PlayerHorseParent\" in both race scenes. The root "
    "carries\n"
    "// the horse's collider on layer 21 (the player horse layer), the look, the controller and the\n"
    "// animation with its state machine (CHorseAnimation). The joints below \"Rig\" are what the clips in\n"
    "// Anim/Horse move; \"Rig\" itself is lifted over a jump.\n"};

void WritePrefab(const std::filesystem::path& file, const char* note, const json& prefab) {
    std::ofstream out(file);
    if (!out) throw std::runtime_error("cannot write " + file.string());
    out << note << "// Written by tools/gen_horse; edit the generator, not this file.\n"
        << prefab.dump(1) << "\n";
}

void Write(const std::filesystem::path& dir, const json& clip) {
    const std::filesystem::path file = dir / (clip["name"].get<std::string>() + ".json");
    std::ofstream out(file);
    if (!out) throw std::runtime_error("cannot write " + file.string());
    out << "// Written by tools/gen_horse; edit the generator, not this file.\n" << clip.dump(1) << "\n";
}

} // namespace

int main(int argc, char** argv) {
    std::filesystem::path assets = TROTVALE_ASSET_DIR;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg == "--out" && i + 1 < argc) {
            assets = argv[++i];
        } else {
            std::fprintf(stderr, "usage: %s [--out DIR]\n", argv[0]);
            return 2;
        }
    }
    try {
        const std::filesystem::path out = assets / "Anim" / "Horse";
        std::filesystem::create_directories(out);
        WritePrefab(assets / "horseAiLatest.json", kPrefabNote[0], HorsePrefab(kBuilds[0]));
        WritePrefab(assets / "SceneHorsePlayer.json", kPrefabNote[1], HorsePrefab(kBuilds[1]));
        for (const Gait& g : kGaits)
            Write(out, Clip(g.name, g.length, "loop", GaitPose(g), 12));
        Write(out, Clip("stayAnim", 4.0f, "loop", StayPose(false), 16));
        Write(out, Clip("stay", 3.0f, "loop", StayPose(true), 16));
        // 0.72 s played at 0.9: the jump's 0.8 s.
        Write(out, Clip("jumpAnim", 0.72f, "once", JumpPose(), 16));
        Write(out, Clip("leftCollideAnim", 0.5f, "once", CollidePose(1.0f), 10));
        Write(out, Clip("rightCollideAnim", 0.5f, "once", CollidePose(-1.0f), 10));
        std::printf("wrote 2 prefabs and 8 clips below %s\n", assets.string().c_str());
    } catch (const std::exception& e) {
        std::fprintf(stderr, "gen_horse: %s\n", e.what());
        return 1;
    }
    return 0;
}
