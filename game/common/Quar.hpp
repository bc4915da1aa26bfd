#pragma once
// Plane geometry of the tracks, shared by the horse model, the AI and the course: distances to a curve
// centre, the angle around a curve, stepping a point towards or away from the curve centre, and
// point-in-quadrilateral tests. Positions are ground-plane points (world x, world z).
//
// Design: every routine is a pure static function with no hidden state, so it can be called from any
// race object in any order.
#include "common/CRect.hpp"
#include "common/Point.hpp"
#include "engine/math/Math.hpp"

namespace eng {
class Transform;
}

class Quar {
public:
    // Distance from (x, z) to the near curve centre (0, -130) when z < -130, else to (0, 130).
    static float GetDisToCenter(float x, float z);

    // How far round its curve (x, z) lies, in [0, 180] degrees: 0 at the entry, 90 at the apex,
    // 180 at the exit, in the direction of racing.
    static float CalculateAngle(float px, float pz);

    // Move (x, z) by d along the line through it and its curve centre ((0, 130) for z >= 0, else
    // (0, -130)): towards the centre (inner) or away from it (outer).
    static void InnerOffPoint(float& x, float& z, float d);
    static void OutOffPoint(float& x, float& z, float d);

    // The quadrilateral of half-width fHalfWidth from `position` to fViewDis ahead along `forward`:
    // radial sides in a curve, sides along x on a straight.
    static void Construct(const eng::Vector3& position, const eng::Vector3& forward, CRect& rect,
                          float fViewDis, float fHalfWidth);
    static void Construct(const eng::Transform& ts, CRect& rect, float fViewDis, float fHalfWidth);

    // Distance test for rectangles: inside or on the boundary. A null rectangle gives false.
    static bool IsInRect(const CRect* rect, float px, float py);
    static bool IsInRect(const CRect& rect, float px, float py) { return IsInRect(&rect, px, py); }
    // IsInRect for many points against one rectangle: the side lengths are measured once, and only
    // when a point comes near. Every point IsInRect accepts lies within a reach of the Left corner that
    // costs two square roots to bound; a point beyond it is turned away with no side measured (the AI
    // asks three rectangles per horse per frame about every other horse, most of them far off).
    class RectTest {
    public:
        explicit RectTest(const CRect& rect);
        bool Contains(float px, float py) const;

    private:
        void MeasureSides() const;

        CRect m_rect;
        double m_reachSqr = -1.0; // negative: no bound (a degenerate rectangle)
        mutable bool m_measured = false;
        mutable double m_lenLeftTop = 0.0, m_lenDownRight = 0.0, m_lenLeftDown = 0.0, m_lenTopRight = 0.0;
    };

    // Even-odd crossing tests on the polygon Left, Top, Right, Down (or the four points given in the
    // order left, top, right, buttom). A null rectangle gives false.
    static bool IsInside(const CRect* rect, const Point& point);
    static bool IsInside(const CRect& rect, const Point& point) { return IsInside(&rect, point); }
    static bool IsInside(const Point& left, const Point& top, const Point& right, const Point& buttom,
                         const Point& point);
    // Crossing count over the nCount corners of `points`; true when odd. A horizontal edge never
    // counts, and each edge is half-open in y, so a point level with a corner meets only one of the
    // two edges there. Null points or nCount < 3 give false.
    static bool ptInPloygon(const Point* points, const Point& checkPt, int nCount);

    // Tolerance of IsInRect, in world units: the two distance sums of a point inside a rotated
    // rectangle equal its sides only up to rounding, so exact comparison would reject interior points.
    static constexpr float RECT_TOLERANCE = 1e-3f;
};
