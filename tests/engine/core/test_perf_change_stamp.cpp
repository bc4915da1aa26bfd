// Transform change stamps: every way of changing a transform's local values or its parent gives it a
// newer stamp, and the chain stamp sees a change anywhere up to the root. Systems skip work on a chain
// stamp that is no newer than what they saw last, so a change that left the stamp alone would leave them
// stale.
#include "engine/core/Engine.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/core/Scene.hpp"
#include "engine/core/SceneManager.hpp"

#include <gtest/gtest.h>

#include <functional>
#include <string>

using namespace eng;

namespace {

class ChangeStamp : public testing::Test {
protected:
    void SetUp() override { ResetEngine(); }
    void TearDown() override { ResetEngine(); }
    static GameObject& Make(const std::string& name) { return SceneManager::Active().CreateObject(name); }
};

TEST_F(ChangeStamp, EveryChangeOfTheTransformStampsIt) {
    struct Case {
        const char* what;
        std::function<void(Transform&, Transform& other)> change;
    };
    const Case cases[] = {
        {"SetLocalPosition",
         [](Transform& t, Transform&) {
             t.SetLocalPosition({1, 2, 3});
         }},
        {"SetLocalRotation",
         [](Transform& t, Transform&) {
             t.SetLocalRotation(math::Euler({0, 30, 0}));
         }},
        {"SetLocalEulerAngles",
         [](Transform& t, Transform&) {
             t.SetLocalEulerAngles({10, 0, 0});
         }},
        {"SetLocalScale",
         [](Transform& t, Transform&) {
             t.SetLocalScale({2, 2, 2});
         }},
        {"SetPosition",
         [](Transform& t, Transform&) {
             t.SetPosition({4, 0, 0});
         }},
        {"SetRotation",
         [](Transform& t, Transform&) {
             t.SetRotation(math::Euler({0, 0, 45}));
         }},
        {"SetEulerAngles",
         [](Transform& t, Transform&) {
             t.SetEulerAngles({0, 90, 0});
         }},
        {"Translate",
         [](Transform& t, Transform&) {
             t.Translate({0, 1, 0});
         }},
        {"Translate world",
         [](Transform& t, Transform&) {
             t.Translate({0, 1, 0}, Space::World);
         }},
        {"Rotate axis",
         [](Transform& t, Transform&) {
             t.Rotate({0, 0, 1}, 5.0f);
         }},
        {"Rotate axis world",
         [](Transform& t, Transform&) {
             t.Rotate({0, 1, 0}, 5.0f, Space::World);
         }},
        {"Rotate euler", [](Transform& t, Transform&) { t.Rotate(Vector3(0, 5, 0)); }},
        {"Rotate euler world", [](Transform& t, Transform&) { t.Rotate(Vector3(5, 0, 0), Space::World); }},
        {"LookAt",
         [](Transform& t, Transform&) {
             t.LookAt({10, 0, 10});
         }},
        {"the same value again", [](Transform& t, Transform&) { t.SetLocalPosition(t.localPosition()); }},
        {"SetParent", [](Transform& t, Transform& other) { t.SetParent(&other); }},
        {"SetParent keeping locals", [](Transform& t, Transform& other) { t.SetParent(&other, false); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ResetEngine();
        Transform& t = Make("t").transform();
        Transform& other = Make("other").transform();
        other.SetPosition({0, 0, 5});
        const uint64_t before = t.changeStamp();
        c.change(t, other);
        EXPECT_GT(t.changeStamp(), before);
        EXPECT_EQ(t.changeStamp(), Transform::latestChangeStamp()); // the newest handed out
    }
}

TEST_F(ChangeStamp, ReadingDoesNotStamp) {
    Transform& t = Make("t").transform();
    t.SetPosition({1, 0, 0});
    const uint64_t stamp = t.changeStamp();
    (void)t.position();
    (void)t.rotation();
    (void)t.lossyScale();
    (void)t.localToWorldMatrix();
    (void)t.TransformPoint({1, 1, 1});
    (void)t.InverseTransformPoint({1, 1, 1});
    EXPECT_EQ(t.changeStamp(), stamp);
    EXPECT_EQ(Transform::latestChangeStamp(), stamp);
}

TEST_F(ChangeStamp, TheChainStampSeesEveryAncestor) {
    // root <- a <- b <- c <- d <- e: deeper than any hierarchy in the game.
    Transform* chain[6];
    for (int i = 0; i < 6; ++i) {
        chain[i] = &Make(std::to_string(i)).transform();
        if (i > 0) chain[i]->SetParent(chain[i - 1]);
    }
    Transform& leaf = *chain[5];
    for (int i = 0; i < 6; ++i) {
        SCOPED_TRACE(i);
        const uint64_t seen = leaf.chainStamp();
        chain[i]->SetLocalPosition(chain[i]->localPosition() + Vector3(1, 0, 0));
        EXPECT_GT(leaf.chainStamp(), seen);
        EXPECT_EQ(leaf.chainStamp(), Transform::latestChangeStamp());
    }
    // A change beside the chain (a sibling, a descendant) leaves it alone.
    const uint64_t seen = chain[3]->chainStamp();
    Make("sibling").transform().SetParent(chain[2]);
    leaf.SetLocalPosition({0, 0, 1});
    EXPECT_EQ(chain[3]->chainStamp(), seen);
}

// The scene deletes children with their parent, but a transform that outlives its parent (objects torn
// down in another order) is a root from then on and must read as changed.
TEST_F(ChangeStamp, LosingTheParentStampsTheChild) {
    GameObject child(SceneManager::Active(), "child", 1000001);
    uint64_t seen = 0;
    {
        GameObject parent(SceneManager::Active(), "parent", 1000000);
        parent.transform().SetPosition({5, 0, 0});
        child.transform().SetParent(&parent.transform(), false);
        seen = child.transform().chainStamp();
    }
    EXPECT_EQ(child.transform().parent(), nullptr);
    EXPECT_GT(child.transform().chainStamp(), seen);
}

// The world matrix is kept between questions: after each change anywhere up the chain (and after a
// question that filled every level's copy) it still equals the product of the locals as they stand.
TEST_F(ChangeStamp, AKeptWorldMatrixFollowsEveryChangeUpItsChain) {
    Transform& root = Make("root").transform();
    Transform& middle = Make("middle").transform();
    Transform& leaf = Make("leaf").transform();
    Transform& elsewhere = Make("elsewhere").transform();
    middle.SetParent(&root, false);
    leaf.SetParent(&middle, false);
    leaf.SetLocalPosition({0, 0, 2});
    elsewhere.SetLocalPosition({5, 0, 0});
    auto local = [](const Transform& t) {
        return glm::translate(Matrix4(1.0f), t.localPosition()) * glm::mat4_cast(t.localRotation()) *
               glm::scale(Matrix4(1.0f), t.localScale());
    };
    auto expected = [&] {
        Matrix4 m = local(leaf);
        for (const Transform* p = leaf.parent(); p; p = p->parent())
            m = local(*p) * m;
        return m;
    };
    const std::function<void()> changes[] = {
        [&] { root.SetLocalPosition({1, 2, 3}); },
        [&] { middle.SetLocalRotation(math::Euler({0, 90, 0})); },
        [&] { root.SetLocalScale({2, 2, 2}); },
        [&] { leaf.SetLocalPosition({1, 0, 0}); },
        [&] { middle.SetParent(&elsewhere, false); },
        [&] { elsewhere.SetLocalEulerAngles({0, 0, 45}); },
        [&] { middle.SetParent(nullptr, false); },
    };
    EXPECT_EQ(leaf.localToWorldMatrix(), expected());
    for (size_t i = 0; i < std::size(changes); ++i) {
        SCOPED_TRACE(i);
        middle.localToWorldMatrix(); // every level keeps a copy
        changes[i]();
        EXPECT_EQ(leaf.localToWorldMatrix(), expected());
        EXPECT_EQ(leaf.localToWorldMatrix(), expected()) << "asked again";
    }
}

} // namespace
