// Camera conversions between world, viewport and screen points, and its pixel rectangle.
#include "RenderModelFixture.hpp"

#include "engine/render/CameraView.hpp"

using namespace eng;
using trv_test::ExpectVec;

namespace {

class CameraTest : public trv_test::RenderModel {};

// One camera set-up to try; rect is x, y, width and height as fractions of the screen.
struct Pose {
    Vector3 position;
    Vector3 euler;
    float fov;
    Vector4 rect;
};

// The first pose is the plain case; the others mix pitch, yaw, roll, field of view and partial
// rectangles. On the 800x480 screen the third rect covers pixels from (400, 120), 400 wide and 240
// high.
const Pose kPoses[] = {
    {{0, 0, 0}, {0, 0, 0}, 60, {0, 0, 1, 1}},
    {{10, 3, -5}, {20, 135, 0}, 45, {0, 0, 1, 1}},
    {{-4, 12, 7}, {80, -30, 10}, 90, {0.5f, 0.25f, 0.5f, 0.5f}},
    {{0, 1, 0}, {-15, 270, 0}, 30, {0.1f, 0.6f, 0.3f, 0.35f}},
};

} // namespace

TEST_F(CameraTest, ScreenToWorldPointRoundTrips) {
    Screen::SetSize(800, 480);
    // x and y are pixels and z is the depth. Some points, such as (0, 0), lie outside the smaller
    // rectangles on purpose: the conversion must extrapolate there, not clamp.
    const Vector3 screenPoints[] = {
        {400, 240, 10}, {0, 0, 1}, {799, 479, 50}, {123.5f, 400, 3.25f}, {650, 20, 200}};
    for (const Pose& p : kPoses) {
        Camera& cam = AddCamera(p.position, p.euler);
        cam.fieldOfView = p.fov;
        cam.rect = p.rect;
        for (const Vector3& s : screenPoints) {
            SCOPED_TRACE(testing::Message()
                         << "fov " << p.fov << " screen " << s.x << "," << s.y << "," << s.z);
            Vector3 world = cam.ScreenToWorldPoint(s);
            // The tolerance grows with depth, as float error does: 0.002 up to a depth of 1, and
            // 0.4 at 200.
            ExpectVec(cam.WorldToScreenPoint(world), s, 2e-3f * std::max(1.0f, s.z));
            // The depth is the distance along the camera's forward axis.
            EXPECT_NEAR(glm::dot(world - p.position, cam.transform().forward()), s.z, 1e-3f * s.z);
        }
        const Vector3 world(3, -2, 40);
        Vector3 s = cam.WorldToScreenPoint(world);
        // The trip from world to screen and back is checked only for poses that have the point
        // more than 0.1 ahead, since the perspective divide breaks down near and behind the eye.
        if (s.z > 0.1f) ExpectVec(cam.ScreenToWorldPoint(s), world, 1e-2f);
    }
}

TEST_F(CameraTest, ViewportFollowsTheLeftHandedAxes) {
    Camera& cam = AddCamera({0, 0, 0}, {0, 0, 0});
    ExpectVec(cam.WorldToViewportPoint({0, 0, 10}), {0.5f, 0.5f, 10});
    // +x is right and +y is up on screen.
    EXPECT_GT(cam.WorldToViewportPoint({1, 0, 10}).x, 0.5f);
    EXPECT_GT(cam.WorldToViewportPoint({0, 1, 10}).y, 0.5f);
    // Behind the camera the depth is negative.
    EXPECT_LT(cam.WorldToViewportPoint({0, 0, -5}).z, 0.0f);
    // Turned to yaw 90 the camera faces +x, and +z lies to its left.
    cam.transform().SetEulerAngles({0, 90, 0});
    // The same point as the first check, seen after the turn: centred, with a depth of 10 now
    // measured along +x.
    ExpectVec(cam.WorldToViewportPoint({10, 0, 0}), {0.5f, 0.5f, 10});
    EXPECT_LT(cam.WorldToViewportPoint({10, 0, 2}).x, 0.5f);
}

TEST_F(CameraTest, ViewportEdgesMatchTheFieldOfView) {
    Screen::SetSize(800, 400);
    Camera& cam = AddCamera();
    cam.fieldOfView = 90.0f; // the top edge rises 1 per unit ahead
    ExpectVec(cam.ViewportToWorldPoint({0.5f, 1.0f, 5}), {0, 5, 5});
    // The field of view is vertical, so the half height at depth 5 is 5, and the half width is
    // that times 800/400, which gives 10.
    ExpectVec(cam.ViewportToWorldPoint({1.0f, 0.5f, 5}), {10, 0, 5}); // aspect 2
    Ray r = cam.ViewportPointToRay({0.5f, 0.5f, 0});
    ExpectVec(r.direction, {0, 0, 1});
}

TEST_F(CameraTest, PixelRectIsClippedToTheScreen) {
    Screen::SetSize(800, 480);
    struct Case {
        Vector4 rect;
        PixelRect want;
    };
    const Case cases[] = {
        {{0, 0, 1, 1}, {0, 0, 800, 480}},
        {{0.5f, 0.5f, 0.5f, 0.5f}, {400, 240, 400, 240}},
        {{0.75f, -0.25f, 0.5f, 0.5f}, {600, 0, 200, 120}},
        {{1.2f, 0, 0.5f, 1}, {800, 0, 0, 480}},
    };
    for (const Case& c : cases) {
        Camera& cam = AddCamera();
        cam.rect = c.rect;
        // The edges are clipped, not the size alone. In the third case x runs from 600 to 1000 and
        // is cut at 800, leaving 200; y runs from -120 to 120 and is cut at 0, leaving 120. A
        // rectangle wholly off the right side ends up with zero width at x 800.
        PixelRect r = cam.pixelRect();
        EXPECT_EQ(r.x, c.want.x);
        EXPECT_EQ(r.y, c.want.y);
        EXPECT_EQ(r.width, c.want.width);
        EXPECT_EQ(r.height, c.want.height);
    }
}

TEST_F(CameraTest, LayerCullDistanceNeverExceedsTheFarPlane) {
    Camera& cam = AddCamera();
    cam.farClipPlane = 500.0f;
    cam.SetLayerCullDistance(15, 60.0f);
    cam.SetLayerCullDistance(16, 900.0f);
    cam.SetLayerCullDistance(40, 10.0f); // not a layer: ignored
    EXPECT_FLOAT_EQ(cam.CullDistance(15), 60.0f);
    EXPECT_FLOAT_EQ(cam.CullDistance(16), 500.0f);
    EXPECT_FLOAT_EQ(cam.CullDistance(0), 500.0f);
    // Built after the distances are set. Layer 15 reaches 60, so depth 59 is seen and 61 is not,
    // while layer 0 has no distance of its own and reaches the far plane at 500. The box further
    // down spans depths 55 to 85, so its near face is inside 60 although its centre is not.
    CameraView v = CameraView::From(cam);
    EXPECT_TRUE(v.SeesPoint({0, 0, 59}, 15));
    EXPECT_FALSE(v.SeesPoint({0, 0, 61}, 15));
    EXPECT_TRUE(v.SeesPoint({0, 0, 61}, 0));
    EXPECT_FALSE(v.SeesPoint({0, 0, 501}, 0));
    // A large box whose near face is within reach counts.
    EXPECT_TRUE(v.Sees(Bounds{{0, 0, 70}, {5, 5, 15}}, 15));
}

// Both conditions count: two enabled cameras without the tag give null, and disabling the tagged
// one gives null again instead of falling back to the other camera.
TEST_F(CameraTest, MainIsTheEnabledCameraTaggedMainCamera) {
    EXPECT_EQ(Camera::main(), nullptr);
    Camera& other = AddCamera();
    Camera& main = AddCamera();
    EXPECT_EQ(Camera::main(), nullptr);
    main.gameObject().SetTag("MainCamera");
    EXPECT_EQ(Camera::main(), &main);
    main.SetEnabled(false);
    EXPECT_EQ(Camera::main(), nullptr);
    (void)other;
}
