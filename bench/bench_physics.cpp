#include "engine/core/Behaviour.hpp"
#include "engine/core/Engine.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/core/SceneManager.hpp"
#include "engine/physics/BoxCollider.hpp"
#include "engine/physics/CapsuleCollider.hpp"
#include "engine/physics/PhysicsWorld.hpp"
#include "engine/physics/SphereCollider.hpp"

#include <benchmark/benchmark.h>

#include <cmath>
#include <vector>

namespace {

class ContactCounter : public eng::Behaviour {
public:
    void OnContactBegin(const eng::Contact&) override { ++reports; }
    void OnContactStay(const eng::Contact&) override { ++reports; }
    void OnContactEnd(const eng::Contact&) override { ++reports; }
    long reports = 0;
};

// The physics step of a race-sized field: 8 horse capsules running laps through 120 static boxes
// (obstacle parts and guard bars on a 12 x 10 grid), every contact reported to a behaviour.
void BM_PhysicsStep8Capsules120Boxes(benchmark::State& state) {
    eng::ResetEngine();
    for (int i = 0; i < 120; ++i) {
        auto& box = eng::GameObject::Create("Obstacle");
        box.SetLayer(16);
        box.transform().SetPosition(
            {static_cast<float>(i % 12) * 4.0f, 0.5f, static_cast<float>(i / 12) * 4.0f});
        box.transform().SetEulerAngles({0, static_cast<float>(i * 17 % 90), 0});
        box.AddComponent<eng::BoxCollider>(eng::Vector3(2.0f, 1.0f, 0.4f));
    }
    std::vector<eng::GameObject*> horses;
    long* counts[8];
    for (int i = 0; i < 8; ++i) {
        auto& horse = eng::GameObject::Create("Horse");
        horse.SetLayer(i == 0 ? 21 : 26);
        horse.AddComponent<eng::CapsuleCollider>(0.5f, 2.4f, 2, eng::Vector3(0, 0.8f, 0));
        counts[i] = &horse.AddComponent<ContactCounter>().reports;
        horses.push_back(&horse);
    }
    eng::PhysicsWorld& world = eng::SceneManager::Active().GetSystem<eng::PhysicsWorld>();
    int frame = 0;
    auto move = [&] {
        // Each horse runs an ellipse over the grid at about 20 units/s; one lap is 600 frames.
        for (size_t i = 0; i < horses.size(); ++i) {
            const float a =
                2.0f * eng::math::kPi * static_cast<float>(frame) / 600.0f + 0.8f * static_cast<float>(i);
            const float lane = 0.6f * static_cast<float>(i);
            horses[i]->transform().SetPosition(
                {22.0f + (18.0f + lane) * std::cos(a), 0.0f, 18.0f + (14.0f + lane) * std::sin(a)});
            horses[i]->transform().SetEulerAngles({0, -a * eng::math::kRad2Deg, 0});
        }
        ++frame;
    };
    for (int i = 0; i < 600; ++i) { // one lap to warm every container up
        move();
        world.Step();
    }
    long before = 0;
    for (long* c : counts)
        before += *c;
    size_t visited = 0;
    for (auto _ : state) {
        move();
        visited += world.visitedColliderCount();
        world.Step();
    }
    long after = 0;
    for (long* c : counts)
        after += *c;
    state.counters["horse_reports_per_step"] =
        benchmark::Counter(static_cast<double>(after - before) / static_cast<double>(state.iterations()));
    state.counters["contacts_now"] = static_cast<double>(world.contactCount());
    eng::ResetEngine();
}
BENCHMARK(BM_PhysicsStep8Capsules120Boxes)->Unit(benchmark::kMicrosecond);

// The physics step of a laid-out course: 60 obstacles of six overlapping parts each under one parent,
// on course layers that meet only horses, 70 trigger pickups spinning in place every step, 60 guard
// bars and 7 horse boxes running through it all. Most colliders never move, and most overlapping pairs
// are parts of one obstacle on layers that ignore each other: what the step costs on a real course.
void BM_PhysicsStepCourse7Horses(benchmark::State& state) {
    eng::ResetEngine();
    eng::PhysicsWorld& world = eng::SceneManager::Active().GetSystem<eng::PhysicsWorld>();
    constexpr int kPlayer = 21, kAi = 26, kGuard = 19;
    const int course[] = {15, 16, 17, 18, 23};
    for (int layer : course)
        for (int other = 0; other < eng::PhysicsWorld::kLayerCount; ++other)
            if (other != kPlayer && other != kAi) world.IgnoreLayerCollision(layer, other);
    world.IgnoreLayerCollision(kGuard, kGuard);
    constexpr float kLength = 600.0f;
    eng::GameObject& courseRoot = eng::GameObject::Create("toolParent");
    for (int i = 0; i < 60; ++i) {
        auto& obstacle = eng::GameObject::Create("Obstacle");
        obstacle.transform().SetParent(&courseRoot.transform(), false);
        obstacle.transform().SetLocalPosition({0, 0, 10.0f * static_cast<float>(i)});
        for (int p = 0; p < 6; ++p) {
            auto& part = eng::GameObject::Create("Part");
            part.SetLayer(course[p % 5]);
            part.transform().SetParent(&obstacle.transform(), false);
            part.transform().SetLocalPosition(
                {0.4f * static_cast<float>(p) - 1.0f, 0.3f * static_cast<float>(p), 0});
            part.AddComponent<eng::BoxCollider>(eng::Vector3(3.0f, 0.2f, 0.3f));
        }
    }
    std::vector<eng::GameObject*> pickups;
    for (int i = 0; i < 70; ++i) {
        auto& pickup = eng::GameObject::Create("Pickup");
        pickup.SetLayer(18);
        pickup.transform().SetParent(&courseRoot.transform(), false);
        pickup.transform().SetLocalPosition(
            {static_cast<float>(i % 5) - 2.0f, 1.7f, 8.5f * static_cast<float>(i) + 5.0f});
        pickup.transform().SetLocalEulerAngles({270, 0, 0});
        pickup.transform().SetLocalScale({0.9f, 0.06f, 0.9f});
        pickup.AddComponent<eng::SphereCollider>(0.78f).SetTrigger(true);
        pickups.push_back(&pickup);
    }
    for (int i = 0; i < 60; ++i) {
        auto& bar = eng::GameObject::Create("GuardBar");
        bar.SetLayer(kGuard);
        bar.transform().SetPosition({i % 2 ? 4.0f : -4.0f, 0.5f, 20.0f * static_cast<float>(i / 2)});
        bar.AddComponent<eng::BoxCollider>(eng::Vector3(0.2f, 1.0f, 20.0f));
    }
    std::vector<eng::GameObject*> horses;
    long* counts[7];
    for (int i = 0; i < 7; ++i) {
        auto& horse = eng::GameObject::Create("Horse");
        horse.SetLayer(i == 0 ? kPlayer : kAi);
        horse.AddComponent<eng::BoxCollider>(eng::Vector3(0.84f, 1.64f, 2.44f), eng::Vector3(0, 0.8f, 0));
        counts[i] = &horse.AddComponent<ContactCounter>().reports;
        horses.push_back(&horse);
    }
    int frame = 0;
    auto move = [&] {
        for (eng::GameObject* p : pickups)
            p->transform().Rotate({0, 0, 1}, 3.0f);
        for (size_t i = 0; i < horses.size(); ++i) {
            const float z =
                std::fmod(0.3f * static_cast<float>(frame) + 7.0f * static_cast<float>(i), kLength);
            horses[i]->transform().SetPosition({static_cast<float>(i % 5) - 2.0f, 0.0f, z});
        }
        ++frame;
    };
    for (int i = 0; i < 600; ++i) { // warm every container up
        move();
        world.Step();
    }
    long before = 0;
    for (long* c : counts)
        before += *c;
    size_t visited = 0;
    for (auto _ : state) {
        move();
        visited += world.visitedColliderCount();
        world.Step();
    }
    long after = 0;
    for (long* c : counts)
        after += *c;
    state.counters["colliders"] = static_cast<double>(world.colliderCount());
    state.counters["candidate_pairs"] = static_cast<double>(world.candidatePairCount());
    // The horses and the spinning pickups: the resting course parts and guard bars are never visited.
    state.counters["visited_per_step"] =
        benchmark::Counter(static_cast<double>(visited) / static_cast<double>(state.iterations()));
    state.counters["horse_reports_per_step"] =
        benchmark::Counter(static_cast<double>(after - before) / static_cast<double>(state.iterations()));
    eng::ResetEngine();
}
BENCHMARK(BM_PhysicsStepCourse7Horses)->Unit(benchmark::kMicrosecond);

} // namespace
