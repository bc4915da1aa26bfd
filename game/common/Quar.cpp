#include "common/Quar.hpp"
#include "common/TrackGeometry.hpp"

#include "engine/core/Transform.hpp"

#include <algorithm>
#include <cmath>

namespace {

constexpr float kCurveCentreZ = track::HALF_STRAIGHT;

// Centre z of the curve that InnerOffPoint / OutOffPoint step against.
float OffPointCentreZ(float z) {
    return z >= 0.0f ? kCurveCentreZ : -kCurveCentreZ;
}

// Moves (x, z) by d along the line through it and the curve centre; sign +1 is towards the centre.
void OffPoint(float& x, float& z, float d, float sign) {
    const float cz = OffPointCentreZ(z);
    if (x > -0.1f && x < 0.1f) {
        // On the axis the line to the centre is the z axis itself.
        const float towardsCentre = z > 0.0f ? -d : d;
        z += sign * towardsCentre;
        return;
    }
    const float k = (cz - z) / (0.0f - x);
    const float s = d / std::sqrt(k * k + 1.0f);
    // Inner on the right-hand side (x > 0) moves towards smaller x; every other case mirrors it.
    const float dir = (x > 0.0f ? -1.0f : 1.0f) * sign;
    x += dir * s;
    z += dir * k * s;
}

// Perpendicular distance from p to the infinite line through a and b (the distance to a when a == b);
// `len` is the length of a to b.
double LineDistance(double px, double py, double ax, double ay, double bx, double by, double len) {
    if (len == 0.0) return std::hypot(px - ax, py - ay);
    return std::fabs((bx - ax) * (py - ay) - (by - ay) * (px - ax)) / len;
}

double Length(double ax, double ay, double bx, double by) {
    return std::hypot(bx - ax, by - ay);
}

} // namespace

float Quar::GetDisToCenter(float x, float z) {
    const float cz = z < -kCurveCentreZ ? -kCurveCentreZ : kCurveCentreZ;
    return std::hypot(x, z - cz);
}

float Quar::CalculateAngle(float px, float pz) {
    if (pz > kCurveCentreZ)
        return eng::math::Angle(eng::Vector3(1.25f, 0.0f, 0.0f), eng::Vector3(px, pz - kCurveCentreZ, 0.0f));
    return eng::math::Angle(eng::Vector3(-1.25f, 0.0f, 0.0f), eng::Vector3(px, pz + kCurveCentreZ, 0.0f));
}

void Quar::InnerOffPoint(float& x, float& z, float d) {
    OffPoint(x, z, d, 1.0f);
}
void Quar::OutOffPoint(float& x, float& z, float d) {
    OffPoint(x, z, d, -1.0f);
}

void Quar::Construct(const eng::Vector3& position, const eng::Vector3& forward, CRect& rect, float fViewDis,
                     float fHalfWidth) {
    const eng::Vector3 ahead = position + fViewDis * forward;
    const float h = fHalfWidth;
    if (std::fabs(position.z) > kCurveCentreZ) {
        float x = ahead.x, z = ahead.z;
        InnerOffPoint(x, z, h);
        rect.xLeft = x, rect.yLeft = z;
        x = ahead.x, z = ahead.z;
        OutOffPoint(x, z, h);
        rect.xTop = x, rect.yTop = z;
        x = position.x, z = position.z;
        InnerOffPoint(x, z, h);
        rect.xDown = x, rect.yDown = z;
        x = position.x, z = position.z;
        OutOffPoint(x, z, h);
        rect.xRight = x, rect.yRight = z;
        return;
    }
    // On a straight the inner side is towards the track axis: -x on the right-hand straight.
    const float inner = position.x > 0.0f ? -h : h;
    rect.xLeft = ahead.x + inner, rect.yLeft = ahead.z;
    rect.xTop = ahead.x - inner, rect.yTop = ahead.z;
    rect.xRight = position.x - inner, rect.yRight = position.z;
    rect.xDown = position.x + inner, rect.yDown = position.z;
}

void Quar::Construct(const eng::Transform& ts, CRect& rect, float fViewDis, float fHalfWidth) {
    Construct(ts.position(), ts.forward(), rect, fViewDis, fHalfWidth);
}

// Contains asks dist(p, line LT) <= |LD| + tol and dist(p, line LD) <= |LT| + tol, among others. Both
// lines run through the Left corner at an angle theta: writing p - L along their two directions, the
// two distances are the coordinates times sin(theta), so |p - L| <= (|LD| + |LT| + 2 tol) / sin(theta).
// The reach is that bound, widened well past any rounding.
Quar::RectTest::RectTest(const CRect& rect) : m_rect(rect) {
    const double ux = static_cast<double>(rect.xTop) - rect.xLeft,
                 uy = static_cast<double>(rect.yTop) - rect.yLeft;
    const double vx = static_cast<double>(rect.xDown) - rect.xLeft,
                 vy = static_cast<double>(rect.yDown) - rect.yLeft;
    const double lu = std::sqrt(ux * ux + uy * uy), lv = std::sqrt(vx * vx + vy * vy);
    const double cross = std::fabs(ux * vy - uy * vx);
    if (lu <= 0.0 || lv <= 0.0 || cross <= 1e-6 * lu * lv) return;
    const double reach = (lu + lv + 2.0 * RECT_TOLERANCE) * (lu * lv / cross) * 1.01 + 0.01;
    m_reachSqr = reach * reach;
}

void Quar::RectTest::MeasureSides() const {
    const CRect& r = m_rect;
    m_lenLeftTop = Length(r.xLeft, r.yLeft, r.xTop, r.yTop);
    m_lenDownRight = Length(r.xDown, r.yDown, r.xRight, r.yRight);
    m_lenLeftDown = Length(r.xLeft, r.yLeft, r.xDown, r.yDown);
    m_lenTopRight = Length(r.xTop, r.yTop, r.xRight, r.yRight);
    m_measured = true;
}

bool Quar::RectTest::Contains(float px, float py) const {
    const CRect& r = m_rect;
    if (m_reachSqr >= 0.0) {
        const double dx = static_cast<double>(px) - r.xLeft, dy = static_cast<double>(py) - r.yLeft;
        if (dx * dx + dy * dy > m_reachSqr) return false;
    }
    if (!m_measured) MeasureSides();
    // Distances in double: the sums below are compared against side lengths.
    const double acrossLeftTop = LineDistance(px, py, r.xLeft, r.yLeft, r.xTop, r.yTop, m_lenLeftTop) +
                                 LineDistance(px, py, r.xDown, r.yDown, r.xRight, r.yRight, m_lenDownRight);
    if (acrossLeftTop > m_lenLeftDown + RECT_TOLERANCE) return false;
    const double acrossLeftDown = LineDistance(px, py, r.xLeft, r.yLeft, r.xDown, r.yDown, m_lenLeftDown) +
                                  LineDistance(px, py, r.xTop, r.yTop, r.xRight, r.yRight, m_lenTopRight);
    return acrossLeftDown <= m_lenLeftTop + RECT_TOLERANCE;
}

bool Quar::IsInRect(const CRect* rect, float px, float py) {
    return rect && RectTest(*rect).Contains(px, py);
}

bool Quar::IsInside(const CRect* rect, const Point& point) {
    if (!rect) return false;
    return IsInside(Point{rect->xLeft, rect->yLeft}, Point{rect->xTop, rect->yTop},
                    Point{rect->xRight, rect->yRight}, Point{rect->xDown, rect->yDown}, point);
}

bool Quar::IsInside(const Point& left, const Point& top, const Point& right, const Point& buttom,
                    const Point& point) {
    const Point polygon[4] = {left, top, right, buttom};
    return ptInPloygon(polygon, point, 4);
}

bool Quar::ptInPloygon(const Point* points, const Point& checkPt, int nCount) {
    if (!points || nCount < 3) return false;
    int crossings = 0;
    for (int i = 0; i < nCount; ++i) {
        const Point& a = points[i];
        const Point& b = points[(i + 1) % nCount];
        if (a.y == b.y) continue;
        if (checkPt.y < std::min(a.y, b.y) || checkPt.y >= std::max(a.y, b.y)) continue;
        const float xCross = a.x + (checkPt.y - a.y) * (b.x - a.x) / (b.y - a.y);
        if (checkPt.x < xCross) ++crossings;
    }
    return (crossings % 2) == 1;
}
