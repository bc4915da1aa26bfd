/*
 * Builds SVG markup by joining strings. The shape and gradient helpers each return a fragment,
 * which a caller concatenates and passes to Document as the body. Polygon and StarPath return only
 * path data, so their result must go through Path to be drawn. Strings are inserted unescaped and
 * must already be valid markup or attribute text.
 */
#include "tools/uiart/Svg.hpp"

#include <cmath>
#include <cstdio>

namespace uiart {

// Rounds to two decimals, then trims: 12.50 gives "12.5", and -0.001 prints as "-0.00", shrinks to
// "-0" and comes back as "0".
std::string Num(double v) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%.2f", v);
    std::string s = buf;
    // The decimal point stops this loop, so 100.00 becomes "100." and keeps its whole-number
    // zeros.
    while (!s.empty() && s.back() == '0')
        s.pop_back();
    if (!s.empty() && s.back() == '.') s.pop_back();
    return s == "-0" ? "0" : s;
}

std::string Document(double w, double h, const std::string& body) {
    return "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" + Num(w) + "\" height=\"" + Num(h) +
           "\" viewBox=\"0 0 " + Num(w) + " " + Num(h) + "\">" + body + "</svg>";
}

// A shape uses the gradient with the fill "url(#id)", so ids must be unique within one document.
std::string VGradient(const std::string& id, const char* top, const char* bottom) {
    return "<defs><linearGradient id=\"" + id + "\" x1=\"0\" y1=\"0\" x2=\"0\" y2=\"1\"><stop offset=\"0\" " +
           "stop-color=\"" + top + "\"/><stop offset=\"1\" stop-color=\"" + bottom +
           "\"/></linearGradient></defs>";
}

std::string RadialGradient(const std::string& id, const char* inner, const char* outer, double innerOpacity,
                           double outerOpacity) {
    return "<defs><radialGradient id=\"" + id + "\" cx=\"0.5\" cy=\"0.5\" r=\"0.5\"><stop offset=\"0\" " +
           "stop-color=\"" + inner + "\" stop-opacity=\"" + Num(innerOpacity) + "\"/><stop offset=\"1\" " +
           "stop-color=\"" + outer + "\" stop-opacity=\"" + Num(outerOpacity) +
           "\"/></radialGradient></defs>";
}

std::string RoundRect(double x, double y, double w, double h, double r, const std::string& fill,
                      const std::string& extra) {
    return "<rect x=\"" + Num(x) + "\" y=\"" + Num(y) + "\" width=\"" + Num(w) + "\" height=\"" + Num(h) +
           "\" rx=\"" + Num(r) + "\" fill=\"" + fill + "\" " + extra + "/>";
}

std::string Circle(double cx, double cy, double r, const std::string& fill, const std::string& extra) {
    return "<circle cx=\"" + Num(cx) + "\" cy=\"" + Num(cy) + "\" r=\"" + Num(r) + "\" fill=\"" + fill +
           "\" " + extra + "/>";
}

std::string Path(const std::string& d, const std::string& fill, const std::string& extra) {
    return "<path d=\"" + d + "\" fill=\"" + fill + "\" " + extra + "/>";
}

std::string Polygon(const std::vector<double>& xy) {
    std::string d;
    // Testing i + 1 skips an unpaired last value and copes with an empty list, where size() - 1
    // would wrap around.
    for (size_t i = 0; i + 1 < xy.size(); i += 2)
        d += (i == 0 ? "M" : "L") + Num(xy[i]) + " " + Num(xy[i + 1]) + " ";
    return d + "Z";
}

std::string StarPath(double cx, double cy, double r, double innerRatio) {
    std::vector<double> pts;
    for (int i = 0; i < 10; ++i) {
        // Points lie 36 degrees apart. The first is at -90 degrees, which is straight up because y
        // grows downwards in SVG.
        const double a = -M_PI / 2 + i * M_PI / 5;
        const double rr = (i % 2 == 0) ? r : r * innerRatio;
        pts.push_back(cx + rr * std::cos(a));
        pts.push_back(cy + rr * std::sin(a));
    }
    return Polygon(pts);
}

} // namespace uiart
