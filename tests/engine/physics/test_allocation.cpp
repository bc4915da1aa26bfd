// Steady physics steps allocate nothing: neither our pair bookkeeping nor Bullet.
//
// This program counts every operator new while `g_counting` is set, and the blocks the contact library
// takes from the heap. The counters cost nothing measurable and only this test program carries them.
#include "PhysicsFixture.hpp"

#include "engine/physics/BulletHeap.hpp"

#include <atomic>
#include <cmath>
#include <cstdlib>
#include <new>

namespace {
std::atomic<bool> g_counting{false};
std::atomic<long> g_allocations{0};

void* Counted(size_t size) {
    if (g_counting) ++g_allocations;
    if (void* p = std::malloc(size ? size : 1)) return p;
    throw std::bad_alloc();
}

} // namespace

void* operator new(size_t size) {
    return Counted(size);
}
void* operator new[](size_t size) {
    return Counted(size);
}
void operator delete(void* p) noexcept {
    std::free(p);
}
void operator delete[](void* p) noexcept {
    std::free(p);
}
void operator delete(void* p, size_t) noexcept {
    std::free(p);
}
void operator delete[](void* p, size_t) noexcept {
    std::free(p);
}

using namespace physics_test;

namespace {

class Counter : public Behaviour {
public:
    int begins = 0, stays = 0, ends = 0;
    void OnContactBegin(const Contact&) override { ++begins; }
    void OnContactStay(const Contact&) override { ++stays; }
    void OnContactEnd(const Contact&) override { ++ends; }
};

TEST_F(PhysicsTest, SteadyStepsAllocateNothing) {
    for (int i = 0; i < 40; ++i)
        Box("Obstacle", {static_cast<float>(i % 8) * 3.0f, 0, static_cast<float>(i / 8) * 3.0f},
            {1.5f, 1, 1.5f});
    std::vector<GameObject*> horses;
    std::vector<Counter*> counters;
    for (int i = 0; i < 4; ++i) {
        GameObject& h = Make("Horse", {0, 0, 0}, 21);
        h.AddComponent<CapsuleCollider>(0.5f, 2.0f, 2);
        counters.push_back(&h.AddComponent<Counter>());
        horses.push_back(&h);
    }
    // Each horse runs a loop over the field; one loop is 240 steps, so the third loop repeats the first.
    constexpr int kLoop = 240;
    auto stepAt = [&](int frame) {
        for (size_t i = 0; i < horses.size(); ++i) {
            const float a = 2.0f * math::kPi * static_cast<float>(frame) / kLoop + static_cast<float>(i);
            horses[i]->transform().SetPosition({10.5f + 9.0f * std::cos(a), 0, 6.0f + 5.0f * std::sin(a)});
        }
        world().Step();
    };
    PhysicsWorld& w = world();
    (void)w;
    for (int f = 0; f < 2 * kLoop; ++f)
        stepAt(f);
    const int beginsBefore = counters[0]->begins + counters[1]->begins;

    g_allocations = 0;
    const uint64_t heapBefore = bullet_heap::HeapBlocks();
    g_counting = true;
    for (int f = 2 * kLoop; f < 3 * kLoop; ++f)
        stepAt(f);
    g_counting = false;

    EXPECT_EQ(g_allocations.load(), 0);
    EXPECT_EQ(bullet_heap::HeapBlocks() - heapBefore, 0u);
    // The loop did run through contacts that began and ended.
    EXPECT_GT(counters[0]->begins + counters[1]->begins, beginsBefore);
    EXPECT_GT(counters[0]->ends, 0);
}

} // namespace
