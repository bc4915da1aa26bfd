/*
 * Turns the engine's contact callbacks into plain data that a test can compare after stepping. A
 * test builds objects with the fixture's helpers, attaches a log, then advances whole frames; each
 * contact callback the log receives is copied into its list in arrival order. The engine's active
 * scene is shared state, so the fixture resets it around each test.
 */
#pragma once
// A fresh engine per test, shape helpers, and a behaviour that records every contact report.
#include "engine/core/Behaviour.hpp"
#include "engine/core/Engine.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/core/SceneManager.hpp"
#include "engine/core/Time.hpp"
#include "engine/physics/BoxCollider.hpp"
#include "engine/physics/CapsuleCollider.hpp"
#include "engine/physics/PhysicsWorld.hpp"
#include "engine/physics/SphereCollider.hpp"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace physics_test {

using namespace eng;

enum class Kind { Begin, Stay, End };

inline const char* KindName(Kind k) {
    return k == Kind::Begin ? "begin" : k == Kind::Stay ? "stay" : "end";
}

struct Report {
    Kind kind;
    uint64_t frame;
    // Names are copied as strings, so a report stays readable after the other object is destroyed.
    std::string other;
    int otherLayer;
    std::string otherParent; // "" when the other has none
    bool isTrigger;
    int pointCount;
    // Copied whatever pointCount is, so check that pointCount is above zero before relying on it;
    // an end report can have none.
    ContactPoint first;
    // Not owned, and may dangle once a collider is destroyed: compare these for identity, don't
    // dereference them.
    const Component* thisCollider;
    const Component* otherCollider;
};

// Keeps every report its object receives; `onReport` lets a test act from inside the callback.
class ContactLog : public Behaviour {
public:
    std::vector<Report> reports;
    std::function<void(ContactLog&, Kind, const Contact&)> onReport;

    void OnContactBegin(const Contact& c) override { Record(Kind::Begin, c); }
    void OnContactStay(const Contact& c) override { Record(Kind::Stay, c); }
    void OnContactEnd(const Contact& c) override { Record(Kind::End, c); }

    // "begin Wall", "stay Wall", ... in arrival order.
    std::vector<std::string> Summary() const {
        std::vector<std::string> out;
        for (const auto& r : reports)
            out.push_back(std::string(KindName(r.kind)) + " " + r.other);
        return out;
    }
    size_t Count(Kind k) const {
        size_t n = 0;
        for (const auto& r : reports)
            n += r.kind == k;
        return n;
    }

private:
    void Record(Kind kind, const Contact& c) {
        Transform* parent = c.otherParent();
        reports.push_back({kind, Time::frameCount(), c.otherName(), c.otherLayer(),
                           parent ? parent->name() : std::string(), c.isTrigger, c.pointCount, c.points[0],
                           c.thisCollider, c.otherCollider});
        // Stays the last statement: the report is already stored when the callback runs, and the
        // callback may destroy this log's own object, after which no member can be touched.
        if (onReport) onReport(*this, kind, c);
    }
};

class PhysicsTest : public testing::Test {
protected:
    // A derived fixture that overrides this must call it before creating objects.
    void SetUp() override { ResetEngine(); }
    void TearDown() override { ResetEngine(); }

    // Looked up on every call, not cached, so a test that calls ResetEngine midway gets the new
    // scene and world.
    static Scene& scene() { return SceneManager::Active(); }
    static PhysicsWorld& world() { return scene().GetSystem<PhysicsWorld>(); }
    static void Frames(int n = 1) {
        for (int i = 0; i < n; ++i)
            SceneManager::Step();
    }

    static GameObject& Make(const std::string& name, const Vector3& pos, int layer = 0) {
        GameObject& o = GameObject::Create(name);
        o.transform().SetPosition(pos);
        o.SetLayer(layer);
        return o;
    }
    // The size is the full edge length: a unit box at the origin ends at x = 0.5, so a default
    // ball at x = 0.99 overlaps it by 0.01.
    static GameObject& Box(const std::string& name, const Vector3& pos, const Vector3& size = Vector3(1.0f),
                           int layer = 0) {
        GameObject& o = Make(name, pos, layer);
        o.AddComponent<BoxCollider>(size);
        return o;
    }
    static GameObject& Ball(const std::string& name, const Vector3& pos, float radius = 0.5f, int layer = 0) {
        GameObject& o = Make(name, pos, layer);
        o.AddComponent<SphereCollider>(radius);
        return o;
    }
    // Each call adds another log, so two calls on one object record independently.
    static ContactLog& Log(GameObject& o) { return o.AddComponent<ContactLog>(); }
};

// The tolerance applies to each axis, not to the distance, and a mismatch doesn't stop the test.
inline void ExpectVec(const Vector3& a, const Vector3& b, float eps = 1e-3f) {
    EXPECT_NEAR(a.x, b.x, eps);
    EXPECT_NEAR(a.y, b.y, eps);
    EXPECT_NEAR(a.z, b.z, eps);
}

} // namespace physics_test
