#pragma once
// Small helpers that write SVG text for the interface art. Every picture is drawn in its design size
// (the pixel size the layouts give it at 800 x 480) and rasterised larger, so it stays sharp on big
// windows.
#include <string>
#include <vector>

namespace uiart {

struct Colour {
    const char* light; // top of a gradient, highlights
    const char* base;  // the body
    const char* dark;  // the lip under a button, outlines
};

// The palette of the whole interface: a few saturated colours on cream and navy.
namespace pal {
inline constexpr Colour kGreen{"#7BE38A", "#43C35E", "#2A8F42"};
inline constexpr Colour kBlue{"#7CC4FF", "#3D9BF0", "#2368B8"};
inline constexpr Colour kOrange{"#FFC65C", "#FF9F2B", "#D3700B"};
inline constexpr Colour kRed{"#FF8A8F", "#F2545B", "#B8303A"};
inline constexpr Colour kPurple{"#B79CFF", "#8E6CEF", "#5E43B8"};
inline constexpr Colour kGrey{"#C3CCD5", "#97A3AF", "#6B7683"};
inline constexpr Colour kGold{"#FFE57A", "#FFC928", "#D99A00"};
inline constexpr Colour kWood{"#E0A866", "#B9783C", "#7E4C1E"};
inline constexpr const char* kNavy = "#2B3A55";
inline constexpr const char* kCream = "#FFF7E8";
inline constexpr const char* kWhite = "#FFFFFF";
} // namespace pal

std::string Num(double v);

// A whole document of design size w x h; `body` is the inner markup.
std::string Document(double w, double h, const std::string& body);

// Linear top-to-bottom gradient with the given id.
std::string VGradient(const std::string& id, const char* top, const char* bottom);
std::string RadialGradient(const std::string& id, const char* inner, const char* outer, double innerOpacity,
                           double outerOpacity);

std::string RoundRect(double x, double y, double w, double h, double r, const std::string& fill,
                      const std::string& extra = "");
std::string Circle(double cx, double cy, double r, const std::string& fill, const std::string& extra = "");
std::string Path(const std::string& d, const std::string& fill, const std::string& extra = "");
// A five-pointed star around (cx, cy) with outer radius r.
std::string StarPath(double cx, double cy, double r, double innerRatio = 0.48);
// A closed polygon path from points.
std::string Polygon(const std::vector<double>& xy);

} // namespace uiart
