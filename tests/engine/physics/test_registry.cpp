// Colliders made from prefab fields, and bad fields refused without touching the object.
#include "PhysicsFixture.hpp"

#include "engine/physics/PhysicsComponents.hpp"
#include "engine/resources/ComponentRegistry.hpp"

#include <nlohmann/json.hpp>

using namespace physics_test;
using nlohmann::json;

namespace {

// Builds colliders the way a prefab does: a factory is looked up by type name and handed a game
// object and JSON fields. SetUp fills the component registry with the physics types, Add runs one
// factory, and the tests then read the results back from the object and the world. The registry is
// shared static state, so it is reset on both sides of each test.
class Registry : public PhysicsTest {
protected:
    void SetUp() override {
        PhysicsTest::SetUp();
        ComponentRegistry::Reset();
        RegisterPhysicsComponents();
    }
    void TearDown() override {
        ComponentRegistry::Reset();
        PhysicsTest::TearDown();
    }
    // An unknown type fails the assertion and returns from this helper only, not from the calling
    // test. An exception from the factory passes through to the caller, which the bad-field test
    // relies on.
    static void Add(GameObject& o, const std::string& type, const json& fields) {
        const ComponentRegistry::Factory* f = ComponentRegistry::Find(type);
        ASSERT_NE(f, nullptr) << type;
        (*f)(o, fields);
    }
};

TEST_F(Registry, FieldsReachTheColliders) {
    GameObject& o = GameObject::Create("o");
    Add(o, "BoxCollider", json::parse(R"({"center":[0,1,0],"size":[2,3,4],"isTrigger":true})"));
    Add(o, "SphereCollider", json::parse(R"({"center":[1,0,0],"radius":0.25,"enabled":false})"));
    Add(o, "CapsuleCollider", json::parse(R"({"radius":0.3,"height":1.5,"direction":2})"));
    auto* box = o.GetComponent<BoxCollider>();
    auto* sphere = o.GetComponent<SphereCollider>();
    auto* capsule = o.GetComponent<CapsuleCollider>();
    ASSERT_TRUE(box && sphere && capsule);
    ExpectVec(box->center(), {0, 1, 0});
    ExpectVec(box->size(), {2, 3, 4});
    EXPECT_TRUE(box->isTrigger());
    EXPECT_TRUE(box->enabled());
    ExpectVec(sphere->center(), {1, 0, 0});
    EXPECT_FLOAT_EQ(sphere->radius(), 0.25f);
    EXPECT_FALSE(sphere->enabled());
    EXPECT_FALSE(sphere->isTrigger());
    EXPECT_FLOAT_EQ(capsule->radius(), 0.3f);
    EXPECT_FLOAT_EQ(capsule->height(), 1.5f);
    EXPECT_EQ(capsule->direction(), 2);
    // The disabled sphere counts too.
    EXPECT_EQ(world().colliderCount(), 3u);

    // A second box on the same object, hence index 1 below.
    Add(o, "BoxCollider", json::object()); // defaults: a unit box at the centre
    ExpectVec(o.GetComponents<BoxCollider>()[1]->size(), {1, 1, 1});
}

TEST_F(Registry, BadFieldsAreRefusedByName) {
    struct Case {
        const char* type;
        const char* fields;
        const char* mentions;
    };
    // Covers wrong array lengths, negative sizes, a misspelt key, wrong types, an axis outside 0
    // to 2, and fields that are not an object. That last row has no field to blame, so the message
    // must name the component instead.
    const Case cases[] = {
        {"BoxCollider", R"({"size":[1,2]})", "size"},
        {"BoxCollider", R"({"size":[1,-2,1]})", "size"},
        {"BoxCollider", R"({"sise":[1,1,1]})", "sise"},
        {"BoxCollider", R"({"isTrigger":1})", "isTrigger"},
        {"SphereCollider", R"({"radius":-1})", "radius"},
        {"SphereCollider", R"({"radius":"big"})", "radius"},
        {"SphereCollider", R"({"center":[0,0]})", "center"},
        {"CapsuleCollider", R"({"direction":3})", "direction"},
        {"CapsuleCollider", R"({"height":-2})", "height"},
        {"CapsuleCollider", R"([1,2])", "CapsuleCollider"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.fields);
        GameObject& o = GameObject::Create("o");
        try {
            Add(o, c.type, json::parse(c.fields));
            // Reached only when nothing was thrown; it records the failure and lets the remaining
            // rows run.
            ADD_FAILURE() << "accepted";
        } catch (const std::exception& e) {
            // Any standard exception lands here, so the text has to show that the refusal
            // concerned the expected field.
            EXPECT_NE(std::string(e.what()).find(c.mentions), std::string::npos) << e.what();
        }
        // Asking for the base type catches a leftover collider of whichever kind the row tried to
        // add.
        EXPECT_EQ(o.GetComponent<Collider>(), nullptr);
    }
    EXPECT_EQ(world().colliderCount(), 0u);
}

} // namespace
