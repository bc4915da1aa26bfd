/*
 * Checks the transform hierarchy: how poses compose, what reparenting keeps, how names and paths
 * are found, and how a change reaches the objects below it. The first tests build a small tree in
 * a freshly reset scene and compare vectors within a tolerance. The last two run a table of
 * changes, where each row acts on the tree the rows before it left, so rows cannot be reordered or
 * dropped on their own. No frame is ever stepped, so each effect has to be visible as soon as the
 * call returns.
 */
#include "engine/core/Engine.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/core/Scene.hpp"
#include "engine/core/SceneManager.hpp"

#include <gtest/gtest.h>

#include <functional>
#include <string>

using namespace eng;

namespace {

// Compares each component with an absolute tolerance, since rotated results carry rounding errors
// and are seldom exact.
void ExpectVec(const Vector3& a, const Vector3& b, float eps = 1e-4f) {
    EXPECT_NEAR(a.x, b.x, eps);
    EXPECT_NEAR(a.y, b.y, eps);
    EXPECT_NEAR(a.z, b.z, eps);
}

class TransformTest : public testing::Test {
protected:
    void SetUp() override { ResetEngine(); }
    Scene& scene() { return SceneManager::Active(); }
};

} // namespace

TEST_F(TransformTest, ChildComposesWithParent) {
    auto& parent = scene().CreateObject("parent");
    auto& child = scene().CreateObject("child");
    parent.transform().SetPosition({10, 0, 0});
    parent.transform().SetEulerAngles({0, 90, 0});
    parent.transform().SetLocalScale({2, 2, 2});
    // Passing false keeps the child's local values, so the local position set next is read
    // directly in the parent's space.
    child.transform().SetParent(&parent.transform(), false);
    child.transform().SetLocalPosition({0, 0, 1});
    // Local +z of a parent turned 90 about y points along world +x, scaled by 2.
    ExpectVec(child.transform().position(), {12, 0, 0});
    // A direction stays at unit length: the parent's scale of 2 does not make it (2, 0, 0).
    ExpectVec(child.transform().forward(), {1, 0, 0});
    // The way back: (12, 0, 0) less the position is (2, 0, 0), turned back it is (0, 0, 2), and
    // divided by the scale it is (0, 0, 1).
    ExpectVec(parent.transform().InverseTransformPoint(child.transform().position()), {0, 0, 1});
    ExpectVec(parent.transform().TransformDirection({0, 0, 1}), {1, 0, 0});
    // The fourth component of 1 makes this a point, so the matrix also applies the translation of
    // 10.
    ExpectVec(Vector3(parent.transform().localToWorldMatrix() * Vector4(0, 0, 1, 1)), {12, 0, 0});
}

TEST_F(TransformTest, SetParentKeepsWorldPoseWhenAsked) {
    auto& parent = scene().CreateObject("parent");
    auto& child = scene().CreateObject("child");
    parent.transform().SetPosition({5, 1, -3});
    parent.transform().SetEulerAngles({0, 45, 0});
    child.transform().SetPosition({1, 2, 3});
    child.transform().SetEulerAngles({0, 10, 0});
    child.transform().SetParent(&parent.transform(), true);
    ExpectVec(child.transform().position(), {1, 2, 3});
    // A looser tolerance, because the angles are worked out again from the rotation after the
    // parent's 45 degrees have been taken out.
    ExpectVec(child.transform().eulerAngles(), {0, 10, 0}, 1e-3f);
    child.transform().SetParent(nullptr, true);
    ExpectVec(child.transform().position(), {1, 2, 3});

    auto& other = scene().CreateObject("other");
    other.transform().SetLocalPosition({1, 0, 0});
    other.transform().SetParent(&parent.transform(), false);
    // With false the local numbers stay and the world pose changes instead.
    ExpectVec(other.transform().localPosition(), {1, 0, 0});
}

TEST_F(TransformTest, RotateIsLocalAndLookAtFaces) {
    auto& o = scene().CreateObject("o");
    o.transform().SetEulerAngles({0, 90, 0});
    o.transform().Rotate({1, 0, 0}, 90); // local pitch after the yaw: forward goes down
    // A turn about the world x axis would have left forward at (1, 0, 0), where the yaw had put
    // it, so this tells the two apart.
    ExpectVec(o.transform().forward(), {0, -1, 0});
    o.transform().SetRotation(math::Identity());
    o.transform().SetPosition({0, 0, 0});
    o.transform().LookAt({0, 0, -5});
    ExpectVec(o.transform().forward(), {0, 0, -1});
    // Moves along the object's own axes: it faces -z, so 2 forward ends at z = -2, where a
    // world-space move would give +2.
    o.transform().Translate({0, 0, 2});
    ExpectVec(o.transform().position(), {0, 0, -2});
}

TEST_F(TransformTest, FindByNameAndPath) {
    auto& a = scene().CreateObject("a");
    auto& b = scene().CreateObject("b");
    auto& c = scene().CreateObject("c");
    b.transform().SetParent(&a.transform());
    c.transform().SetParent(&b.transform());
    EXPECT_EQ(a.transform().Find("b"), &b.transform());
    EXPECT_EQ(a.transform().Find("b/c"), &c.transform());
    EXPECT_EQ(a.transform().Find("c"), nullptr); // direct children only
    EXPECT_EQ(a.transform().Find("b/x"), nullptr);
    // The scene's path starts with the name of a root, while a transform's path starts with one of
    // its children.
    EXPECT_EQ(scene().Find("a/b/c"), &c);
    EXPECT_EQ(GameObject::Find("c"), &c);
    c.SetActive(false);
    // The lookup by name passes over inactive objects.
    EXPECT_EQ(GameObject::Find("c"), nullptr);
}

TEST_F(TransformTest, ParentCycleIsRefused) {
    auto& a = scene().CreateObject("a");
    auto& b = scene().CreateObject("b");
    b.transform().SetParent(&a.transform());
    // Refused without an error, and both links stay as they were: a is still a root and b is still
    // its child.
    a.transform().SetParent(&b.transform());
    EXPECT_EQ(a.transform().parent(), nullptr);
    EXPECT_EQ(b.transform().parent(), &a.transform());
}

namespace {

// Counts calls, but the tests only ask whether there were any, so one change may be reported more
// than once.
struct CountingWatcher : TransformWatcher {
    explicit CountingWatcher(bool ignoresOwnTurns = false) { SetIgnoresOwnTurns(ignoresOwnTurns); }
    int heard = 0;
    void OnWatchedChange() override { ++heard; }
};

} // namespace

// A watcher hears every change of its transform and of those above it, and its object's layer, never
// one beside or below it; its counts follow reparenting and deleted parents.
TEST_F(TransformTest, AWatcherHearsItsChainAndNothingElse) {
    auto& grand = scene().CreateObject("grand");
    auto& parent = scene().CreateObject("parent");
    auto& self = scene().CreateObject("self");
    auto& child = scene().CreateObject("child");
    auto& sibling = scene().CreateObject("sibling");
    auto& other = scene().CreateObject("other");
    CountingWatcher w;
    CountingWatcher spinner(true); // ignores its own turns, nothing else
    // Added while self is still a root, so the watchers must pick up the parents that are attached
    // afterwards.
    self.transform().AddWatcher(w);
    self.transform().AddWatcher(spinner);
    self.transform().SetParent(&parent.transform(), false);
    parent.transform().SetParent(&grand.transform(), false);
    child.transform().SetParent(&self.transform(), false);
    sibling.transform().SetParent(&parent.transform(), false);
    struct Case {
        const char* what;
        std::function<void()> change;
        bool heard;
    };
    // The tree at the start is grand > parent > self > child, with sibling also under parent and
    // other standing alone as a root.
    const Case cases[] = {
        {"own position",
         [&] {
             self.transform().SetLocalPosition({1, 0, 0});
         },
         true},
        {"own turn",
         [&] {
             self.transform().Rotate({0, 1, 0}, 10.0f);
         },
         true},
        {"grandparent turned",
         [&] {
             grand.transform().SetLocalEulerAngles({0, 30, 0});
         },
         true},
        {"parent scaled",
         [&] {
             parent.transform().SetLocalScale({2, 2, 2});
         },
         true},
        {"own layer", [&] { self.SetLayer(4); }, true},
        {"same layer again", [&] { self.SetLayer(4); }, false},
        {"child moved",
         [&] {
             child.transform().SetLocalPosition({0, 1, 0});
         },
         false},
        {"sibling moved",
         [&] {
             sibling.transform().SetLocalPosition({0, 1, 0});
         },
         false},
        {"parent's layer", [&] { parent.SetLayer(5); }, false},
        {"parent moved under other", [&] { parent.transform().SetParent(&other.transform()); }, true},
        {"old grandparent moved",
         [&] {
             // Grand left the chain when parent moved under other, so its moves must no longer
             // arrive.
             grand.transform().SetLocalPosition({0, 5, 0});
         },
         false},
        {"new grandparent moved",
         [&] {
             other.transform().SetLocalPosition({0, 5, 0});
         },
         true},
        {"made a root", [&] { self.transform().SetParent(nullptr); }, true},
        {"old parent deleted", [&] { scene().DestroyImmediate(parent); }, false},
        {"old grandparent moved again",
         [&] {
             // Other was above self only through parent. Self has been made a root and parent is
             // deleted, so nothing of that link may remain.
             other.transform().SetLocalPosition({0, 6, 0});
         },
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Both counts start again at zero, so a row is judged by its own change alone.
        w.heard = spinner.heard = 0;
        c.change();
        EXPECT_EQ(w.heard > 0, c.heard);
        // A turn above it moves it; so does being made a root, which also turns it.
        EXPECT_EQ(spinner.heard > 0, c.heard && std::string(c.what) != "own turn");
    }
    self.transform().RemoveWatcher(w);
    self.transform().RemoveWatcher(spinner);
    w.heard = spinner.heard = 0;
    self.transform().SetLocalPosition({3, 0, 0});
    // The same kind of move was heard in the first row, so silence here is the work of
    // RemoveWatcher.
    EXPECT_EQ(w.heard + spinner.heard, 0);
}

// activeInHierarchy is remembered between changes; every change above an object must reach the answer,
// which is asked for before each change so that a stale one would show.
TEST_F(TransformTest, ActiveInHierarchyFollowsEveryChangeAbove) {
    auto& grand = scene().CreateObject("grand");
    auto& parent = scene().CreateObject("parent");
    auto& self = scene().CreateObject("self");
    auto& off = scene().CreateObject("off");
    off.SetActive(false);
    parent.transform().SetParent(&grand.transform());
    self.transform().SetParent(&parent.transform());
    struct Case {
        const char* what;
        std::function<void()> change;
        bool active;
    };
    // Self is active only if its own switch and every switch above it are on. After "self off
    // under an off parent", for example, turning parent on is not enough, and the answer changes
    // only with "self on".
    const Case cases[] = {
        {"grandparent off", [&] { grand.SetActive(false); }, false},
        {"grandparent on", [&] { grand.SetActive(true); }, true},
        {"parent off", [&] { parent.SetActive(false); }, false},
        {"self off under an off parent", [&] { self.SetActive(false); }, false},
        {"parent on, self still off", [&] { parent.SetActive(true); }, false},
        {"self on", [&] { self.SetActive(true); }, true},
        {"parent moved under an off object", [&] { parent.transform().SetParent(&off.transform()); }, false},
        {"that object on", [&] { off.SetActive(true); }, true},
        {"that object off", [&] { off.SetActive(false); }, false},
        {"self made a root", [&] { self.transform().SetParent(nullptr); }, true},
        {"self back under the off chain", [&] { self.transform().SetParent(&parent.transform()); }, false},
        {"the off object deleted with parent and self moved out first",
         [&] {
             // Parent still hangs under off and is deleted with it. Self has to move to grand
             // first, or it would be deleted too and the check after the change would read a dead
             // object.
             self.transform().SetParent(&grand.transform());
             scene().DestroyImmediate(off);
         },
         true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        (void)self.activeInHierarchy();
        c.change();
        // The answer was read just before the change, so a remembered value that was not refreshed
        // would show up here in the rows that flip it.
        EXPECT_EQ(self.activeInHierarchy(), c.active);
    }
}
