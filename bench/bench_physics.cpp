#include "engine/core/Behaviour.hpp"
#include "engine/core/Engine.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/core/SceneManager.hpp"
#include "engine/physics/BoxCollider.hpp"
#include "engine/physics/CapsuleCollider.hpp"
#include "engine/physics/PhysicsWorld.hpp"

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
    for (auto _ : state) {
        move();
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

} // namespace
