// Plane geometry of the tracks: curve distances and angles, radial steps, look-ahead quadrilaterals and
// the two point-in-quadrilateral tests.
#include "common/Quar.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/core/Scene.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace {

struct DisCase {
    float x, z, expected;
};

TEST(QuarGeometry, DistanceToTheCurveCentreOfEachHalf) {
    const std::vector<DisCase> cases = {
        {0.0f, -130.5f, 0.5f},   // just inside the near curve
        {0.0f, -129.0f, 259.0f}, // above -130 measures to the far centre
        {3.0f, 134.0f, 5.0f},    {-4.0f, -133.0f, 5.0f}, {120.0f, 0.0f, std::hypot(120.0f, 130.0f)},
    };
    for (const auto& c : cases)
        EXPECT_NEAR(Quar::GetDisToCenter(c.x, c.z), c.expected, 1e-3f) << c.x << "," << c.z;
}

TEST(QuarGeometry, AngleGrowsAlongTheDirectionOfRacingInBothCurves) {
    const std::vector<DisCase> cases = {
        {120.0f, 131.0f, 0.4775f},    // entry of the far curve
        {0.0f, 250.0f, 90.0f},        // apex of the far curve
        {-120.0f, 131.0f, 179.5225f}, // exit of the far curve
        {-120.0f, -131.0f, 0.4775f},  // entry of the near curve
        {0.0f, -250.0f, 90.0f},       {120.0f, -131.0f, 179.5225f}, {85.0f, 215.0f, 45.0f},
    };
    for (const auto& c : cases)
        EXPECT_NEAR(Quar::CalculateAngle(c.x, c.z), c.expected, 1e-3f) << c.x << "," << c.z;
}

struct OffCase {
    float x, z, d;
    bool inner;
    float ex, ez;
};

TEST(QuarGeometry, OffPointStepsAlongTheRadius) {
    const float s = 2.0f / std::sqrt(2.0f);
    const std::vector<OffCase> cases = {
        {0.05f, 250.0f, 2.0f, true, 0.05f, 248.0f}, // on the axis: along z
        {0.05f, 250.0f, 2.0f, false, 0.05f, 252.0f},
        {-0.05f, -250.0f, 2.0f, true, -0.05f, -248.0f},
        {-0.05f, -250.0f, 2.0f, false, -0.05f, -252.0f},
        {100.0f, 230.0f, 2.0f, true, 100.0f - s, 230.0f - s}, // 45 degrees round the far curve
        {100.0f, 230.0f, 2.0f, false, 100.0f + s, 230.0f + s},
        {-100.0f, 230.0f, 2.0f, true, -100.0f + s, 230.0f - s},
        {-100.0f, -230.0f, 2.0f, true, -100.0f + s, -230.0f + s},
        {100.0f, -230.0f, 2.0f, false, 100.0f + s, -230.0f - s},
        {120.0f, 130.0f, 3.0f, true, 117.0f, 130.0f}, // level with the centre: along x
    };
    for (const auto& c : cases) {
        float x = c.x, z = c.z;
        if (c.inner)
            Quar::InnerOffPoint(x, z, c.d);
        else
            Quar::OutOffPoint(x, z, c.d);
        EXPECT_NEAR(x, c.ex, 1e-4f) << c.x << "," << c.z << (c.inner ? " inner" : " outer");
        EXPECT_NEAR(z, c.ez, 1e-4f) << c.x << "," << c.z << (c.inner ? " inner" : " outer");
    }
}

void ExpectRect(const CRect& r, const CRect& e) {
    const float got[8] = {r.xLeft, r.yLeft, r.xTop, r.yTop, r.xRight, r.yRight, r.xDown, r.yDown};
    const float want[8] = {e.xLeft, e.yLeft, e.xTop, e.yTop, e.xRight, e.yRight, e.xDown, e.yDown};
    const char* names[8] = {"xLeft", "yLeft", "xTop", "yTop", "xRight", "yRight", "xDown", "yDown"};
    for (int i = 0; i < 8; ++i)
        EXPECT_NEAR(got[i], want[i], 1e-4f) << names[i];
}

CRect Make(float xl, float yl, float xt, float yt, float xr, float yr, float xd, float yd) {
    CRect r;
    r.xLeft = xl, r.yLeft = yl, r.xTop = xt, r.yTop = yt, r.xRight = xr, r.yRight = yr, r.xDown = xd,
    r.yDown = yd;
    return r;
}

TEST(QuarConstruct, InnerCornersOnTheInsideOnBothStraightsAndInACurve) {
    CRect r;
    // Right-hand straight, heading +z: the inside is towards smaller x.
    Quar::Construct(eng::Vector3(120, 0, 10), eng::Vector3(0, 0, 1), r, 2.8f, 1.68f);
    ExpectRect(r, Make(118.32f, 12.8f, 121.68f, 12.8f, 121.68f, 10.0f, 118.32f, 10.0f));
    // Left-hand straight, heading -z: the inside is towards larger x.
    Quar::Construct(eng::Vector3(-120, 0, 10), eng::Vector3(0, 0, -1), r, 2.8f, 1.68f);
    ExpectRect(r, Make(-118.32f, 7.2f, -121.68f, 7.2f, -121.68f, 10.0f, -118.32f, 10.0f));
    // Apex of the far curve heading -x: Down and Right lie on the axis, radially inside and outside.
    Quar::Construct(eng::Vector3(0, 0, 250), eng::Vector3(-1, 0, 0), r, 2.8f, 1.68f);
    EXPECT_NEAR(r.xDown, 0.0f, 1e-4f);
    EXPECT_NEAR(r.yDown, 248.32f, 1e-4f);
    EXPECT_NEAR(r.yRight, 251.68f, 1e-4f);
    EXPECT_NEAR(Quar::GetDisToCenter(r.xLeft, r.yLeft), std::hypot(2.8f, 120.0f) - 1.68f, 1e-3f);
    EXPECT_NEAR(Quar::GetDisToCenter(r.xTop, r.yTop), std::hypot(2.8f, 120.0f) + 1.68f, 1e-3f);
}

TEST(QuarConstruct, FromASceneObjectUsesItsPositionAndHeading) {
    eng::Scene scene;
    eng::GameObject& horse = scene.CreateObject("horse");
    horse.transform().SetPosition(eng::Vector3(121, 0, -50));
    horse.transform().SetEulerAngles(eng::Vector3(0, 0, 0));
    CRect r;
    Quar::Construct(horse.transform(), r, 7.0f, 0.6f);
    ExpectRect(r, Make(120.4f, -43.0f, 121.6f, -43.0f, 121.6f, -50.0f, 120.4f, -50.0f));
    EXPECT_TRUE(Quar::IsInRect(r, 121.0f, -45.0f));
    EXPECT_FALSE(Quar::IsInRect(r, 121.0f, -51.0f));
}

struct PointCase {
    float x, y;
    bool inside;
};

TEST(QuarIsInRect, AxisAlignedRectangleCountsItsBoundary) {
    const CRect r = Make(0, 4, 2, 4, 2, 0, 0, 0); // x 0..2, y 0..4
    const std::vector<PointCase> cases = {
        {1, 2, true},       {0, 0, true},      {2, 4, true},       {0, 2, true},      {1, 4, true},
        {-0.01f, 2, false}, {2.01f, 2, false}, {1, -0.01f, false}, {1, 4.01f, false}, {5, 5, false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Quar::IsInRect(r, c.x, c.y), c.inside) << c.x << "," << c.y;
}

TEST(QuarIsInRect, RotatedRectangleKeepsPointsNearItsSides) {
    // A 1.2 x 7 strip heading 30 degrees off +z, as the AI builds it ahead of a turning horse.
    const eng::Vector3 p(120, 0, 0), f = eng::math::Euler(0, 30, 0) * eng::Vector3(0, 0, 1);
    const eng::Vector3 right = eng::math::Euler(0, 30, 0) * eng::Vector3(1, 0, 0);
    const eng::Vector3 l = p + 7.0f * f - 0.6f * right, t = p + 7.0f * f + 0.6f * right;
    const eng::Vector3 rr = p + 0.6f * right, d = p - 0.6f * right;
    const CRect rect = Make(l.x, l.z, t.x, t.z, rr.x, rr.z, d.x, d.z);
    auto at = [&](float along, float across) { return p + along * f + across * right; };
    const std::vector<std::pair<eng::Vector3, bool>> cases = {
        {at(3.5f, 0.0f), true},    {at(0.001f, 0.599f), true}, {at(6.999f, -0.599f), true},
        {at(0.0f, 0.0f), true},    {at(7.0f, 0.6f), true},     {at(3.5f, 0.62f), false},
        {at(3.5f, -0.62f), false}, {at(-0.02f, 0.0f), false},  {at(7.02f, 0.0f), false},
    };
    for (const auto& [pt, inside] : cases)
        EXPECT_EQ(Quar::IsInRect(rect, pt.x, pt.z), inside) << pt.x << "," << pt.z;
}

TEST(QuarIsInRect, NullRectangleIsNeverHit) {
    EXPECT_FALSE(Quar::IsInRect(nullptr, 0.0f, 0.0f));
}

TEST(QuarCrossing, DiamondAndCornerLevelPoints) {
    // Boundary Left (0,1) -> Top (1,2) -> Right (2,1) -> Down (1,0).
    const CRect diamond = Make(0, 1, 1, 2, 2, 1, 1, 0);
    const std::vector<PointCase> cases = {
        {1.0f, 1.0f, true},   {1.0f, 1.9f, true},
        {0.5f, 1.0f, true},   // level with the Left and Right corners, inside
        {-1.0f, 1.0f, false}, // level with the Left corner, outside: only one of its edges counts
        {3.0f, 1.0f, false},  {1.0f, 2.0f, false}, // the top corner itself lies on no half-open edge
        {1.0f, -0.5f, false},
    };
    for (const auto& c : cases) {
        const Point pt{c.x, c.y};
        EXPECT_EQ(Quar::IsInside(diamond, pt), c.inside) << c.x << "," << c.y;
        EXPECT_EQ(Quar::IsInside(Point{0, 1}, Point{1, 2}, Point{2, 1}, Point{1, 0}, pt), c.inside);
    }
}

TEST(QuarCrossing, HorizontalEdgesNeverCountAndEdgesAreHalfOpen) {
    const Point square[4] = {{0, 0}, {0, 2}, {2, 2}, {2, 0}};
    const std::vector<PointCase> cases = {
        {1.0f, 1.0f, true},   {1.0f, 0.0f, true}, // the lower edge belongs to the polygon
        {1.0f, 2.0f, false},                      // the upper one does not
        {-0.5f, 1.0f, false}, {2.5f, 1.0f, false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Quar::ptInPloygon(square, Point{c.x, c.y}, 4), c.inside) << c.x << "," << c.y;
}

TEST(QuarCrossing, MissingInputIsOutside) {
    const Point tri[3] = {{0, 0}, {1, 2}, {2, 0}};
    EXPECT_TRUE(Quar::ptInPloygon(tri, Point{1, 0.5f}, 3));
    EXPECT_FALSE(Quar::ptInPloygon(nullptr, Point{1, 0.5f}, 3));
    EXPECT_FALSE(Quar::ptInPloygon(tri, Point{1, 0.5f}, 2));
    EXPECT_FALSE(Quar::IsInside(nullptr, Point{1, 0.5f}));
}

} // namespace

namespace {

// The distance-sum test itself, every side measured, no shortcut: what RectTest must agree with.
bool SumsWithin(const CRect& r, float px, float py) {
    auto len = [](double ax, double ay, double bx, double by) { return std::hypot(bx - ax, by - ay); };
    auto line = [&](double ax, double ay, double bx, double by) {
        const double l = len(ax, ay, bx, by);
        if (l == 0.0) return std::hypot(px - ax, py - ay);
        return std::fabs((bx - ax) * (py - ay) - (by - ay) * (px - ax)) / l;
    };
    const double tol = Quar::RECT_TOLERANCE;
    return line(r.xLeft, r.yLeft, r.xTop, r.yTop) + line(r.xDown, r.yDown, r.xRight, r.yRight) <=
               len(r.xLeft, r.yLeft, r.xDown, r.yDown) + tol &&
           line(r.xLeft, r.yLeft, r.xDown, r.yDown) + line(r.xTop, r.yTop, r.xRight, r.yRight) <=
               len(r.xLeft, r.yLeft, r.xTop, r.yTop) + tol;
}

} // namespace

// RectTest turns far points away before measuring any side; on rectangles, skewed parallelograms (a
// pitched and rolled horse's ground axes), the radial quadrilaterals of a curve, slivers and points, it
// answers as the full test does for points all around and far beyond them.
TEST(QuarIsInRect, TheNearnessShortcutNeverChangesTheAnswer) {
    const std::vector<CRect> rects = {
        Make(0, 4, 2, 4, 2, 0, 0, 0),                 // axis-aligned
        Make(0, 7, 1.2f, 7, 1.2f, 0, 0, 0),           // the AI's look-ahead strip
        Make(0, 3, 6, 3.3f, 6, 0.3f, 0, 0),           // slightly skewed
        Make(0, 1, 5, 6, 5, 5, 0, 0),                 // a flat parallelogram (45 degrees)
        Make(0, 0, 10, 10, 11, 10.8f, 1, 0.8f),       // sides 6 degrees apart
        Make(0, 0.05f, 8, 0.1f, 8, 0.05f, 0, 0),      // a sliver
        Make(118, -40, 126, -40, 125, -47, 119, -47), // a trapezoid of the curve kind
        Make(3, 3, 3, 3, 3, 3, 3, 3),                 // a point
        Make(0, 0, 4, 0, 4, 0, 0, 0),                 // a segment: two corners on each other
    };
    for (const CRect& r : rects) {
        const Quar::RectTest test(r);
        const float cx = (r.xLeft + r.xTop + r.xRight + r.xDown) / 4.0f;
        const float cy = (r.yLeft + r.yTop + r.yRight + r.yDown) / 4.0f;
        int inside = 0;
        for (int i = -60; i <= 60; ++i)
            for (int j = -60; j <= 60; ++j) {
                const float x = cx + 0.25f * static_cast<float>(i), y = cy + 0.25f * static_cast<float>(j);
                const bool expected = SumsWithin(r, x, y);
                inside += expected;
                ASSERT_EQ(test.Contains(x, y), expected) << x << "," << y << " in rect from " << r.xLeft;
            }
        EXPECT_GT(inside, 0) << "the grid reaches into rect " << &r - rects.data();
        EXPECT_FALSE(test.Contains(cx + 1e4f, cy)) << "far off";
    }
}
