/*
 * Builds a game's interface pictures as SVG text and returns them as one list of path, size and
 * document. Glyph functions draw bare symbols in a fixed box, and body functions draw buttons,
 * coins, stars and landscapes at the size asked for. The Add functions layer these into finished
 * pictures, back to front, since later SVG elements paint over earlier ones. Catalogue wraps each
 * body in a document and appends it. One running counter supplies most gradient and clip ids, so
 * the ids in a piece depend on what was built before it.
 */
#include "tools/uiart/Art.hpp"

#include "game/ui/LevelPictures.hpp"
#include "tools/uiart/Svg.hpp"

#include <cmath>
#include <cstdint>
#include <functional>

namespace uiart {
namespace {

using pal::kCream;
using pal::kNavy;
using pal::kWhite;

// Glyphs are drawn white into a 100 x 100 box; Place() scales one into a picture.
using Glyph = std::function<std::string(const char* fill)>;

// SVG applies the right-hand transform first, so a glyph point is scaled and then moved: with x
// 17, y 14 and size 38, the box centre (50, 50) lands at (36, 33). Stroke widths shrink by the
// same factor, so a stroke of 16 comes out about 6 wide.
std::string Place(const Glyph& g, double x, double y, double size, const char* fill = kWhite) {
    return "<g transform=\"translate(" + Num(x) + " " + Num(y) + ") scale(" + Num(size / 100.0) + ")\">" +
           g(fill) + "</g>";
}

// Returns bare attributes, not an element, to be passed as the extra attributes of a shape. It has
// no trailing space, so a caller that appends more, such as stroke-opacity, must start with one.
std::string Stroke(const char* colour, double width) {
    return std::string("stroke=\"") + colour + "\" stroke-width=\"" + Num(width) +
           "\" stroke-linecap=\"round\" stroke-linejoin=\"round\"";
}

// ---- glyphs -----------------------------------------------------------------------------------------

std::string GArrowLeft(const char* f) {
    return Path("M62 18 L28 50 L62 82", "none", Stroke(f, 16));
}
// Mirror image of GArrowLeft about x = 50 (62 becomes 38, 28 becomes 72). Change both together or
// the pair of buttons will no longer match.
std::string GArrowRight(const char* f) {
    return Path("M38 18 L72 50 L38 82", "none", Stroke(f, 16));
}
std::string GBack(const char* f) {
    return Path("M48 22 L20 50 L48 78 M22 50 L80 50", "none", Stroke(f, 14));
}
std::string GClose(const char* f) {
    return Path("M26 26 L74 74 M74 26 L26 74", "none", Stroke(f, 16));
}
// The bars span 26 to 43 and 57 to 74, so the gap is centred on x = 50.
std::string GPause(const char* f) {
    return RoundRect(26, 20, 17, 60, 5, f) + RoundRect(57, 20, 17, 60, 5, f);
}
// Stroking the filled triangle in its own colour rounds its corners and grows it by half the
// stroke, 4 units on each side.
std::string GPlay(const char* f) {
    return Path("M34 20 L80 50 L34 80 Z", f, Stroke(f, 8));
}
std::string GPlus(const char* f) {
    return Path("M50 22 L50 78 M22 50 L78 50", "none", Stroke(f, 16));
}
std::string GCheck(const char* f) {
    return Path("M22 52 L42 72 L78 30", "none", Stroke(f, 15));
}
// The arc flags ask for the long way round, anticlockwise, from (72, 34) to (78, 56), which leaves
// a small gap on the right. The triangle sits over the start of the arc as its arrowhead.
std::string GRestart(const char* f) {
    return Path("M72 34 A28 28 0 1 0 78 56", "none", Stroke(f, 13)) + Path("M60 18 L82 24 L74 44 Z", f);
}
// One tooth is drawn at the top and repeated at 45 degree steps about the centre. A tooth runs
// from y = 10 to 32 and the disc of radius 28 starts at y = 22, so 12 units stick out and 10 are
// buried, which leaves no seam.
std::string GGear(const char* f) {
    std::string s;
    for (int i = 0; i < 8; ++i)
        s += "<rect x=\"42\" y=\"10\" width=\"16\" height=\"22\" rx=\"4\" fill=\"" + std::string(f) +
             "\" transform=\"rotate(" + Num(i * 45) + " 50 50)\"/>";
    // The hub is a translucent dark tint rather than a real hole, so it darkens the glyph colour
    // instead of showing the button behind it.
    return s + Circle(50, 50, 28, f) +
           Circle(50, 50, 12, "#000", "fill-opacity=\"0\" " + Stroke("#2B3A55", 0)) +
           Circle(50, 50, 11, "#2B3A55", "fill-opacity=\"0.35\"");
}
// The roof is an open stroked line and the walls a filled path below it; the door is a dark tint
// laid over the walls, so it follows whatever fill is passed in.
std::string GHome(const char* f) {
    return Path("M16 50 L50 20 L84 50", "none", Stroke(f, 12)) + Path("M28 48 L28 82 L72 82 L72 48 Z", f) +
           RoundRect(43, 60, 14, 22, 3, "#2B3A55", "fill-opacity=\"0.3\"");
}
std::string GNote(const char* f) {
    return Path("M40 70 L40 22 L78 14 L78 62", "none", Stroke(f, 10)) + Circle(31, 72, 12, f) +
           Circle(69, 64, 12, f);
}
std::string GSpeaker(const char* f) {
    return Path("M18 38 L34 38 L54 20 L54 80 L34 62 L18 62 Z", f, Stroke(f, 4)) +
           Path("M66 36 Q76 50 66 64 M74 26 Q92 50 74 74", "none", Stroke(f, 8));
}
// The clapper is centred at y = 80 with radius 9, so its top at 71 sits just under the rim at 70.
std::string GBell(const char* f) {
    return Path("M50 14 C30 14 26 34 26 50 L20 70 L80 70 L74 50 C74 34 70 14 50 14 Z", f) +
           Circle(50, 80, 9, f);
}
std::string GGrid(const char* f) {
    return RoundRect(18, 18, 28, 28, 7, f) + RoundRect(54, 18, 28, 28, 7, f) +
           RoundRect(18, 54, 28, 28, 7, f) + RoundRect(54, 54, 28, 28, 7, f);
}
// The lid overlaps the box by 4 units, from y = 42 to 46, so they read as one piece. The vertical
// ribbon is a translucent dark tint rather than a colour of its own, which lets AddIcons draw the
// same gift in red and in grey.
std::string GGift(const char* f) {
    return RoundRect(18, 42, 64, 42, 5, f) + RoundRect(12, 30, 76, 16, 4, f) +
           RoundRect(45, 30, 10, 54, 0, "#2B3A55", "fill-opacity=\"0.25\"") +
           Path("M50 30 C36 10 20 18 32 30 M50 30 C64 10 80 18 68 30", "none", Stroke(f, 7));
}
std::string GCart(const char* f) {
    return Path("M12 20 L26 20 L36 62 L76 62 L86 32 L30 32", "none", Stroke(f, 9)) + Circle(40, 78, 8, f) +
           Circle(72, 78, 8, f);
}
// The written lines get their opacity from an attribute appended after Stroke, so they tint the
// board instead of covering it with solid navy.
std::string GClipboard(const char* f) {
    return RoundRect(22, 18, 56, 68, 8, f) + RoundRect(38, 10, 24, 16, 5, f) +
           Path("M34 44 L66 44 M34 58 L66 58 M34 72 L56 72", "none",
                Stroke("#2B3A55", 6) + " stroke-opacity=\"0.45\"");
}
// The arc's ends are 52 apart (24 to 76) and its radius is 26, so it is an exact half circle.
// Moving the legs means changing the radius to match. The nail holes keep a fixed dark colour
// whatever the fill.
std::string GHorseshoe(const char* f) {
    return Path("M28 82 L24 46 A26 26 0 0 1 76 46 L72 82", "none", Stroke(f, 15)) +
           Circle(32, 54, 3, "#2B3A55") + Circle(68, 54, 3, "#2B3A55");
}
std::string GFlag(const char* f) {
    return Path("M26 86 L26 14", "none", Stroke(f, 9)) + Path("M30 16 L80 28 L30 46 Z", f);
}
std::string GCamera(const char* f) {
    return RoundRect(12, 30, 56, 42, 9, f) + Path("M70 44 L90 32 L90 70 L70 58 Z", f);
}
std::string GStar(const char* f) {
    return Path(StarPath(50, 53, 40), f, Stroke(f, 6));
}
std::string GBolt(const char* f) {
    return Path(Polygon({58, 8, 24, 56, 46, 56, 38, 92, 76, 40, 54, 40, 64, 8}), f, Stroke(f, 4));
}
// The curve's control point lies above the box at y = -8, but the curve itself turns back at about
// y = 22, so the arc stays inside the picture. The arrowhead is drawn last to cover the end of the
// stroke at (84, 44).
std::string GJumpArc(const char* f) {
    // A hurdle with the arc of a jump over it.
    return RoundRect(26, 60, 7, 30, 3, f) + RoundRect(67, 60, 7, 30, 3, f) + RoundRect(18, 62, 64, 10, 4, f) +
           Path("M10 64 Q46 -8 84 44", "none", Stroke(f, 9)) + Path(Polygon({70, 38, 96, 50, 78, 64}), f);
}
// The tick has a fixed blue and ignores the fill, so the shield needs a fill that contrasts with
// that blue; a similar blue would hide the tick.
std::string GShield(const char* f) {
    return Path("M50 10 L84 22 L80 56 C76 74 62 84 50 90 C38 84 24 74 20 56 L16 22 Z", f) +
           Path("M34 50 L46 62 L68 38", "none", Stroke("#2368B8", 9));
}
// The tips are 20 wide, the same as the stroke, and are centred on the legs at x = 22 and x = 78.
// A change of stroke width or leg position has to be carried over to both tips.
std::string GMagnet(const char* f) {
    return Path("M22 22 L22 52 A28 28 0 0 0 78 52 L78 22", "none", Stroke(f, 20)) +
           RoundRect(12, 14, 20, 14, 2, "#FFFFFF") + RoundRect(68, 14, 20, 14, 2, "#FFFFFF");
}
std::string GHeart(const char* f) {
    return Path("M50 86 C18 62 10 46 14 32 C18 16 40 12 50 30 C60 12 82 16 86 32 C90 46 82 62 50 86 Z", f);
}
std::string GChevronsUp(const char* f) {
    return Path("M22 54 L50 28 L78 54 M22 80 L50 54 L78 80", "none", Stroke(f, 12));
}
std::string GChevronsDown(const char* f) {
    return Path("M22 22 L50 48 L78 22 M22 48 L50 74 L78 48", "none", Stroke(f, 12));
}
std::string GUser(const char* f) {
    return Circle(50, 34, 18, f) + Path("M16 88 C18 62 34 56 50 56 C66 56 82 62 84 88 Z", f);
}
// The rotation group holds just the device outline and its dot. The curved line beneath is added
// after the group closes, so it stays level while the device leans 20 degrees anticlockwise.
std::string GTilt(const char* f) {
    return "<g transform=\"rotate(-20 50 50)\">" + RoundRect(30, 12, 40, 76, 8, "none", Stroke(f, 8)) +
           Circle(50, 76, 4, f) + "</g>" + Path("M12 80 Q50 100 88 80", "none", Stroke(f, 6));
}
std::string GSwipeUp(const char* f) {
    return Path("M50 88 L50 20", "none", Stroke(f, 12)) + Path(Polygon({28, 36, 50, 10, 72, 36}), f);
}
// The arrowhead starts at y = 58 while the stroke runs on to 62, so the rounded end of the line is
// hidden inside the head.
std::string GUturn(const char* f) {
    return Path("M30 84 L30 44 A20 20 0 0 1 70 44 L70 62", "none", Stroke(f, 13)) +
           Path(Polygon({54, 58, 86, 58, 70, 82}), f);
}

// ---- shapes -----------------------------------------------------------------------------------------

int g_id = 0;
// The counter is never reset and all prefixes share it, so no two calls in a run give the same id.
// That matters because one picture may hold several gradients, as the coin pile does, and a
// url(#id) reference must find its own. The counter has no lock, so art must be built on one
// thread. A second build in the same process gets different ids for the same pictures.
std::string NewId(const char* prefix) {
    return std::string(prefix) + std::to_string(++g_id);
}

// The state picks the colours and the position of the face. A body function moves just its own
// shapes, so the caller has to shift the glyph to match when the state is Down.
enum class State { Up, Down, Hover };

// A pill button with a darker lip below: pressed moves the face onto the lip.
std::string ButtonBody(double w, double h, const Colour& c, State s) {
    // The lip is the strip of dark colour left showing below the face. At height 64 it is 5.12
    // units; the minimum of 4 takes over for buttons lower than 50.
    const double lip = std::max(4.0, h * 0.08);
    // The corner radius follows the height up to a cap of 22: height 64 gives 20.48, while height
    // 72 would give 23.04 and is cut to 22.
    const double r = std::min(h * 0.32, 22.0);
    const std::string id = NewId("b");
    const char* top = s == State::Hover ? "#FFFFFF" : c.light;
    const char* bottom = s == State::Down ? c.dark : c.base;
    std::string out = VGradient(id, top, bottom);
    // Hover ends up with a flat light face, as both gradient stops are the light colour. The
    // string is replaced, not appended to, so the id is defined once in the picture.
    if (s == State::Hover) out = VGradient(id, c.light, c.light);
    // A pressed face drops by 70% of the lip, not all of it, so a thin dark edge remains. At
    // height 64 it moves 3.58 units and leaves about 1.54.
    const double faceY = s == State::Down ? lip * 0.7 : 0;
    // The dark shape goes first and stays put in all three states; the face, which has the same
    // size, is painted over it and is the part that moves.
    out += RoundRect(0, lip, w, h - lip, r, c.dark);
    out += RoundRect(0, faceY, w, h - lip, r, "url(#" + id + ")");
    // The gloss is offset from faceY, so it travels with the face when the button is pressed.
    out += RoundRect(r * 0.6, faceY + 3, w - r * 1.2, (h - lip) * 0.32, r * 0.5, kWhite,
                     "fill-opacity=\"0.28\"");
    // The outline is inset by 2 and its stroke of 3 reaches 1.5 outwards from there, so it stays
    // within the face instead of being cut off at the picture's edge.
    if (s == State::Hover)
        out += RoundRect(2, faceY + 2, w - 4, h - lip - 4, r - 2, "none",
                         Stroke(kWhite, 3) + " stroke-opacity=\"0.9\"");
    return out;
}

// Round counterpart of ButtonBody, in a square of side d. The radius is half of what is left after
// the lip, so the dark disc ends exactly at the bottom: for d = 72 the lip is 5.04, the radius
// 33.48, and the disc's centre at y = 38.52 puts its lowest point at 72.
std::string RoundBody(double d, const Colour& c, State s) {
    const double lip = d * 0.07;
    const double r = (d - lip) / 2;
    const std::string id = NewId("r");
    const char* top = c.light;
    const char* bottom = s == State::Down ? c.dark : c.base;
    std::string out = VGradient(id, s == State::Hover ? "#FFFFFF" : top, bottom);
    // Callers repeat this offset when they place a glyph on a pressed button, so a change to the
    // 0.07 or the 0.7 has to be made there too.
    const double faceY = s == State::Down ? lip * 0.7 : 0;
    out += Circle(d / 2, r + lip, r, c.dark);
    out += Circle(d / 2, r + faceY, r, "url(#" + id + ")");
    out += "<ellipse cx=\"" + Num(d / 2) + "\" cy=\"" + Num(faceY + r * 0.45) + "\" rx=\"" + Num(r * 0.62) +
           "\" ry=\"" + Num(r * 0.3) + "\" fill=\"#FFFFFF\" fill-opacity=\"0.25\"/>";
    return out;
}

// Three layers: a shadow 6 units lower, the border colour at full width, and the fill inset by 6
// on each side. The face stops 6 short of the bottom to leave room for the shadow, which is why
// the fill's height is h - 18 (6 for the shadow, 12 for the two borders).
std::string Panel(double w, double h, const char* fill, const char* border) {
    return RoundRect(0, 6, w, h - 6, 26, "#000000", "fill-opacity=\"0.18\"") +
           RoundRect(0, 0, w, h - 6, 26, border) + RoundRect(6, 6, w - 12, h - 18, 21, fill);
}

// All measures are fractions of d, so a coin looks the same at any size. Each call takes a new
// gradient id, which lets several coins share one picture.
std::string Coin(double d) {
    const std::string id = NewId("c");
    const double r = d / 2;
    return VGradient(id, "#FFE98A", "#FFB800") + Circle(r, r + d * 0.03, r * 0.96, "#C98A00") +
           Circle(r, r, r * 0.93, "url(#" + id + ")") +
           Circle(r, r, r * 0.66, "none", Stroke("#E09A00", d * 0.07)) +
           RoundRect(r - d * 0.07, r - d * 0.24, d * 0.14, d * 0.48, d * 0.07, "#E09A00") +
           Circle(r * 0.72, r * 0.6, r * 0.16, kWhite, "fill-opacity=\"0.7\"");
}

// Lit and unlit stars differ just in their three colours. The shape is identical, so one can
// replace the other without a visible jump.
std::string StarIcon(double d, bool lit) {
    const std::string id = NewId("s");
    const char* top = lit ? "#FFE97A" : "#E3E7EC";
    const char* bottom = lit ? "#FFB300" : "#AEB6C0";
    const char* edge = lit ? "#D98E00" : "#8A94A0";
    return VGradient(id, top, bottom) +
           Path(StarPath(d / 2, d * 0.54, d * 0.44), "url(#" + id + ")", Stroke(edge, d * 0.06)) +
           Path(StarPath(d * 0.44, d * 0.44, d * 0.12), kWhite, "fill-opacity=\"0.55\"");
}

// The shackle is an arc of radius 0.2 d between ends 0.4 d apart, so it is a half circle. Its legs
// run down to 0.48 d while the body starts at 0.44 d, and the body is painted afterwards, hiding
// the ends of the legs.
std::string Lock(double d) {
    return Path("M" + Num(d * 0.3) + " " + Num(d * 0.48) + " L" + Num(d * 0.3) + " " + Num(d * 0.34) + " A" +
                    Num(d * 0.2) + " " + Num(d * 0.2) + " 0 0 1 " + Num(d * 0.7) + " " + Num(d * 0.34) +
                    " L" + Num(d * 0.7) + " " + Num(d * 0.48),
                "none", Stroke("#8A94A0", d * 0.11)) +
           RoundRect(d * 0.16, d * 0.44, d * 0.68, d * 0.5, d * 0.1, "#FFC928", Stroke("#D99A00", d * 0.04)) +
           Circle(d * 0.5, d * 0.64, d * 0.07, "#8A5A00") +
           RoundRect(d * 0.47, d * 0.66, d * 0.06, d * 0.14, 2, "#8A5A00");
}

// A horse head in profile facing right, in a 100 x 100 box.
std::string HorseHead(const char* coat, const char* mane, const char* blaze) {
    std::string s;
    s += Path("M30 92 C26 70 28 52 36 38 L40 18 L48 30 L56 16 L60 32 C72 38 84 52 90 62 C94 70 88 78 80 76 "
              "C72 74 66 70 60 70 C58 78 60 86 62 92 Z",
              coat, Stroke("#3A2A22", 3));
    s += Path("M40 20 C30 36 22 56 24 92 L32 92 C30 66 34 48 46 32 Z", mane);
    s += Circle(64, 46, 4.5, "#2B2B2B") + Circle(65.5, 44.5, 1.5, kWhite);
    // The test is needed because a null pointer here means a horse without a marking, not a
    // missing value to be replaced.
    if (blaze) s += Path("M70 44 C78 52 84 60 86 66 C82 64 76 58 68 50 Z", blaze);
    s += Circle(84, 68, 2.5, "#3A2A22");
    return s;
}

// Draws a meadow scene whose layout comes from the seed. Nearly all positions are fractions of w
// and h, so the scene scales with the picture. The random draws form one sequence, so adding,
// removing or moving a rnd() call changes everything drawn after it for every seed.
std::string Landscape(double w, double h, uint32_t seed, bool big) {
    // A linear congruential step; the multiplication is meant to wrap, which unsigned arithmetic
    // allows. Dropping the low 8 bits leaves 24, and dividing by 2 to the 24th gives a value from
    // 0 up to but not including 1. The lambda updates the function's own copy of the seed, so the
    // caller's value is untouched.
    auto rnd = [&seed]() {
        seed = seed * 1664525u + 1013904223u;
        return (seed >> 8) / double(1u << 24);
    };
    static const char* skiesTop[] = {"#7CC8FF", "#9AD7FF", "#FFC98A", "#B6A4FF", "#86E1F0", "#FFB4A8"};
    static const char* skiesBottom[] = {"#D9F1FF", "#EAF8FF", "#FFE9C4", "#E5DDFF", "#DDF8F4", "#FFE4D8"};
    static const char* hillsFar[] = {"#8FD694", "#A6DB8A", "#7CC9A0", "#B4D67C", "#95CFAE", "#C0DF90"};
    static const char* hillsNear[] = {"#4FB562", "#6BBF4E", "#3FA57A", "#83B73F", "#52A979", "#8CBF4E"};
    // The first draw picks the palette, and the same index is used in all four tables, so they
    // must keep equal lengths. With seed 2931 the draw is about 0.372, times 6 is 2.23, so k is 2,
    // the orange sky.
    const int k = int(rnd() * 6) % 6;
    const std::string sky = NewId("sky");
    const std::string clip = NewId("clip");
    const double corner = big ? 18 : 12;
    // Everything is clipped to the rounded picture, so hills and track never poke out of its corners.
    std::string s = VGradient(sky, skiesTop[k], skiesBottom[k]) + "<defs><clipPath id=\"" + clip + "\">" +
                    RoundRect(0, 0, w, h, corner, "#000") + "</clipPath></defs><g clip-path=\"url(#" + clip +
                    ")\">" + RoundRect(0, 0, w, h, 0, "url(#" + sky + ")");
    // The sun's centre stays between 0.15 and 0.85 of the width and 0.18 and 0.30 of the height;
    // with its radius of 0.1 h it ends above the highest start of the far hills, 0.45 h.
    s += Circle(w * (0.15 + 0.7 * rnd()), h * (0.18 + 0.12 * rnd()), h * 0.1, "#FFF3B0");
    for (int c = 0; c < 2; ++c) {
        const double cx = w * rnd(), cy = h * (0.15 + 0.15 * rnd());
        s += "<ellipse cx=\"" + Num(cx) + "\" cy=\"" + Num(cy) + "\" rx=\"" + Num(w * 0.09) + "\" ry=\"" +
             Num(h * 0.045) + "\" fill=\"#FFFFFF\" fill-opacity=\"0.85\"/>";
    }
    const double a = h * (0.45 + 0.1 * rnd());
    // The T command mirrors the previous control point, which lies above the line, to one below
    // it. The far ridge therefore rises on the left and dips on the right in one smooth curve. The
    // last points close the shape along the bottom edge.
    s += Path("M0 " + Num(a) + " Q" + Num(w * 0.3) + " " + Num(a - h * 0.2) + " " + Num(w * 0.55) + " " +
                  Num(a) + " T" + Num(w) + " " + Num(a - h * 0.05) + " L" + Num(w) + " " + Num(h) + " L0 " +
                  Num(h) + " Z",
              hillsFar[k]);
    // The near hill starts at a fixed 0.62 h, below the far ridge's range of 0.45 to 0.55 h, so a
    // band of the far hills shows at the left edge whatever the seed.
    const double b = h * 0.62;
    s += Path("M0 " + Num(b) + " Q" + Num(w * 0.5) + " " + Num(b - h * 0.12) + " " + Num(w) + " " +
                  Num(b + h * 0.02) + " L" + Num(w) + " " + Num(h) + " L0 " + Num(h) + " Z",
              hillsNear[k]);
    // The track and a jump on it.
    s += Path("M0 " + Num(h * 0.86) + " Q" + Num(w * 0.5) + " " + Num(h * 0.72) + " " + Num(w) + " " +
                  Num(h * 0.84) + " L" + Num(w) + " " + Num(h * 0.96) + " Q" + Num(w * 0.5) + " " +
                  Num(h * 0.86) + " 0 " + Num(h) + " Z",
              "#E8C48A");
    // The jump's centre stays within the middle 40% of the width. The rails reach 0.09 w to either
    // side, so the whole obstacle lies between 0.21 w and 0.79 w and is not cut off by the frame.
    const double fx = w * (0.3 + 0.4 * rnd()), fy = h * 0.8;
    // The posts run from 0.68 h to 0.82 h, which puts their feet on the track: its upper edge is
    // at about 0.785 h in the middle.
    s += RoundRect(fx - w * 0.08, fy - h * 0.12, w * 0.02, h * 0.14, 2, kWhite) +
         RoundRect(fx + w * 0.06, fy - h * 0.12, w * 0.02, h * 0.14, 2, kWhite);
    const char* barColour = (k % 2) ? "#F2545B" : "#3D9BF0";
    // The rails are painted after the posts and reach 0.01 w past them at both ends, so they
    // appear to hang in front.
    s += RoundRect(fx - w * 0.09, fy - h * 0.1, w * 0.18, h * 0.03, 2, barColour) +
         RoundRect(fx - w * 0.09, fy - h * 0.05, w * 0.18, h * 0.03, 2, kWhite);
    // Trees stand at about 0.6 h with trunks ending at 0.66 h, above the jump's posts at 0.68 h.
    // They can therefore be painted last without covering it. Their x may fall right at an edge,
    // where the clip trims them.
    for (int t = 0; t < 3; ++t) {
        const double tx = w * rnd(), ty = b - h * 0.02;
        s += RoundRect(tx - 2, ty - h * 0.02, 4, h * 0.08, 1, "#7E4C1E") +
             Circle(tx, ty - h * 0.06, h * 0.07, "#2F8F4E");
    }
    // The white frame is added after the clipped group ends. Its path is inset by 1.5, half the
    // stroke of 3, so the line fills the outermost 3 units and covers the cut edges of the scene.
    s += "</g>" + RoundRect(1.5, 1.5, w - 3, h - 3, corner - 1, "none", Stroke(kWhite, 3));
    return s;
}

// ---- catalogue -----------------------------------------------------------------------------------------

struct Catalogue {
    std::vector<ArtPiece> pieces;
    // Width and height are stored with the piece and also given to the document, so both agree.
    // Paths are not checked for duplicates: adding one twice leaves two entries in the list.
    void Add(const std::string& path, int w, int h, const std::string& body) {
        pieces.push_back({path, w, h, Document(w, h, body)});
    }
};

const char* kUi = "Texture/UI/";

// Makes 42 pieces: 7 colours in 3 states, each as a 200 x 64 pill and a 72 x 72 disc. The file
// name is built from shape, colour and suffix, and the empty suffix stands for the normal state,
// so renaming a colour here renames six pictures.
void AddButtons(Catalogue& cat) {
    struct Named {
        const char* name;
        Colour c;
    };
    const Named colours[] = {{"green", pal::kGreen}, {"blue", pal::kBlue},     {"orange", pal::kOrange},
                             {"red", pal::kRed},     {"purple", pal::kPurple}, {"grey", pal::kGrey},
                             {"gold", pal::kGold}};
    const std::pair<State, const char*> states[] = {
        {State::Up, ""}, {State::Down, "_down"}, {State::Hover, "_hover"}};
    for (const Named& n : colours)
        for (auto [s, suffix] : states) {
            cat.Add(std::string(kUi) + "btn_" + n.name + suffix, 200, 64, ButtonBody(200, 64, n.c, s));
            cat.Add(std::string(kUi) + "round_" + n.name + suffix, 72, 72, RoundBody(72, n.c, s));
        }
}

// Each of the 22 entries becomes three pictures, one for each state. Glyph functions convert to
// Glyph on their own, so a new icon needs one row here and a function with the same signature.
void AddIconButtons(Catalogue& cat) {
    struct IconButton {
        const char* name;
        Colour c;
        Glyph g;
    };
    const IconButton list[] = {
        {"back", pal::kOrange, GBack},         {"close", pal::kRed, GClose},
        {"pause", pal::kBlue, GPause},         {"settings", pal::kBlue, GGear},
        {"left", pal::kGold, GArrowLeft},      {"right", pal::kGold, GArrowRight},
        {"plus", pal::kGreen, GPlus},          {"resume", pal::kGreen, GPlay},
        {"restart", pal::kOrange, GRestart},   {"home", pal::kPurple, GHome},
        {"music", pal::kPurple, GNote},        {"sound", pal::kPurple, GSpeaker},
        {"notify", pal::kPurple, GBell},       {"moregames", pal::kPurple, GGrid},
        {"dailylogin", pal::kRed, GGift},      {"shop", pal::kGreen, GCart},
        {"dailytask", pal::kBlue, GClipboard}, {"myhorse", pal::kOrange, GHorseshoe},
        {"levels", pal::kGreen, GFlag},        {"rate", pal::kGold, GStar},
        {"username", pal::kBlue, GUser},       {"ok", pal::kGreen, GCheck},
    };
    for (const IconButton& b : list) {
        for (State s : {State::Up, State::Down, State::Hover}) {
            // Repeats RoundBody's offset for a pressed face of diameter 72, 3.528 units, so the
            // glyph sinks together with the face. The two 72s must match the diameter passed
            // below.
            const double dy = s == State::Down ? 72 * 0.07 * 0.7 : 0;
            const char* suffix = s == State::Down ? "_down" : s == State::Hover ? "_hover" : "";
            // A glyph of size 38 at x = 17 is centred on 36, the middle of the disc. Its centre at
            // y = 33 is close to the middle of the face, 33.48, not of the whole picture, as the
            // lip takes the lowest part.
            cat.Add(std::string(kUi) + "icon_" + b.name + suffix, 72, 72,
                    RoundBody(72, b.c, s) + Place(b.g, 17, 14 + dy, 38));
        }
    }
    // The video buttons: lit when a video can be watched, grey when not.
    cat.Add("Texture/FREE02", 96, 72,
            ButtonBody(96, 72, pal::kPurple, State::Up) + Place(GCamera, 28, 12, 40));
    // FREE01 is the grey picture and FREE02 the lit one. They share size and glyph position, so
    // swapping them changes just the colour.
    cat.Add("Texture/FREE01", 96, 72, ButtonBody(96, 72, pal::kGrey, State::Up) + Place(GCamera, 28, 12, 40));
}

void AddIcons(Catalogue& cat) {
    cat.Add(std::string(kUi) + "coin", 64, 64, Coin(64));
    // The third coin is painted last and lies above and between the first two, which makes the
    // heap. Each Coin call defines its own gradient, so the three can share one document.
    cat.Add(std::string(kUi) + "coin_pile", 96, 80,
            "<g transform=\"translate(4 24)\">" + Coin(52) + "</g><g transform=\"translate(40 26)\">" +
                Coin(52) + "</g><g transform=\"translate(22 2)\">" + Coin(54) + "</g>");
    cat.Add(std::string(kUi) + "coin_pair", 80, 64,
            "<g transform=\"translate(2 10)\">" + Coin(50) + "</g><g transform=\"translate(28 4)\">" +
                Coin(50) + "</g>");
    // The same two stars are also stored as star and star_empty below, so a change to StarIcon
    // shows under both pairs of names.
    cat.Add("Texture/ui_img_xing_xin", 64, 64, StarIcon(64, true));
    cat.Add("Texture/ui_img_xing_xin2", 64, 64, StarIcon(64, false));
    cat.Add(std::string(kUi) + "star", 64, 64, StarIcon(64, true));
    cat.Add(std::string(kUi) + "star_empty", 64, 64, StarIcon(64, false));
    cat.Add(std::string(kUi) + "lock", 64, 64, Lock(64));
    // Boosters and pickups: a glyph on a coloured disc.
    struct Disc {
        const char* name;
        Colour c;
        Glyph g;
    };
    const Disc discs[] = {
        {"booster_speed", pal::kOrange, GBolt},  {"booster_autojump", pal::kGreen, GJumpArc},
        {"booster_shield", pal::kBlue, GShield}, {"pickup_magnet", pal::kRed, GMagnet},
        {"pickup_stamina", pal::kGreen, GHeart}, {"pickup_speed", pal::kOrange, GBolt},
        {"pickup_shield", pal::kBlue, GShield},  {"pickup_autojump", pal::kGreen, GJumpArc},
    };
    // The dark disc sits 4 units below the base disc and forms a rim like the one on the buttons.
    // The glyph is centred on x = 48 and slightly above the middle of the base disc.
    for (const Disc& d : discs)
        cat.Add(std::string(kUi) + d.name, 96, 96,
                Circle(48, 51, 45, d.c.dark) + Circle(48, 47, 45, d.c.base) +
                    Circle(48, 47, 38, d.c.light, "fill-opacity=\"0.35\"") + Place(d.g, 20, 18, 56));
    // The six horses of the stable, by coat.
    struct Coat {
        const char* coat;
        const char* mane;
        const char* blaze;
    };
    // The position in this table becomes the number in the file name, horse_head_0 to
    // horse_head_5. Reordering the rows would give existing numbers another coat; nullptr means no
    // blaze.
    const Coat coats[6] = {{"#A0582E", "#3B2418", "#FFFFFF"}, {"#D07A3A", "#8A4418", nullptr},
                           {"#3A3434", "#161212", "#FFFFFF"}, {"#E8E4DE", "#B9B2A8", nullptr},
                           {"#E5B95A", "#FFF1C8", "#FFFFFF"}, {"#8E909E", "#4C4E5C", nullptr}};
    for (int i = 0; i < 6; ++i)
        cat.Add(std::string(kUi) + "horse_head_" + std::to_string(i), 96, 96,
                Circle(48, 48, 46, "#FFF7E8", Stroke("#E2C9A0", 3)) +
                    "<g transform=\"translate(6 2) scale(0.86)\">" +
                    HorseHead(coats[i].coat, coats[i].mane, coats[i].blaze) + "</g>");
    // Equipment.
    cat.Add(std::string(kUi) + "equip_rein", 80, 80,
            Path("M16 58 C10 30 38 14 56 24 C72 32 70 54 56 62", "none", Stroke("#8A4E22", 8)) +
                RoundRect(50, 52, 20, 20, 5, "#D0D6DE", Stroke("#7D8895", 3)));
    cat.Add(std::string(kUi) + "equip_saddle", 80, 80,
            Path("M8 40 C18 26 30 34 40 34 C52 34 60 20 72 26 C76 40 66 58 40 60 C20 60 8 52 8 40 Z",
                 "#A0582E", Stroke("#5E3214", 3)) +
                Path("M38 58 L38 74 M30 74 L46 74", "none", Stroke("#7D8895", 5)));
    // The same path is stroked twice, 12 wide in grey and then 4 wide in a lighter tone, which
    // leaves 4 units of grey on either side and looks like a bevel. The two path strings must stay
    // identical.
    cat.Add(std::string(kUi) + "equip_shoe", 80, 80,
            Path("M22 70 L18 38 A22 22 0 0 1 62 38 L58 70", "none", Stroke("#9AA4B0", 12)) +
                Path("M22 70 L18 38 A22 22 0 0 1 62 38 L58 70", "none", Stroke("#DCE2E8", 4)));
    cat.Add(std::string(kUi) + "equip_whip", 80, 80,
            Path("M14 70 L62 14", "none", Stroke("#5E3214", 6)) +
                Path("M14 70 L28 54", "none", Stroke("#2B3A55", 10)) +
                Path("M62 14 L72 10 L68 20 Z", "#F2545B"));
    cat.Add(std::string(kUi) + "check", 48, 48,
            Circle(24, 24, 22, pal::kGreen.base) + Place(GCheck, 6, 6, 36));
    cat.Add(std::string(kUi) + "checkbox", 48, 48, RoundRect(3, 3, 42, 42, 10, kWhite, Stroke("#B3BDC7", 4)));
    cat.Add(std::string(kUi) + "badge", 28, 28, Circle(14, 14, 12, "#F2545B", Stroke(kWhite, 3)));
    // A fixed gradient id is enough here, because the picture uses it once and is a document of
    // its own. It cannot clash with NewId, whose ids end in a digit.
    cat.Add(std::string(kUi) + "glow", 128, 128,
            RadialGradient("gl", "#FFF3B0", "#FFC928", 0.95, 0) + Circle(64, 64, 64, "url(#gl)"));
    cat.Add(std::string(kUi) + "gift_colour", 96, 96, Place(GGift, 0, 0, 96, "#F2545B"));
    cat.Add(std::string(kUi) + "gift_grey", 96, 96, Place(GGift, 0, 0, 96, "#B3BDC7"));
    cat.Add(std::string(kUi) + "chevron_right", 40, 40, Place(GArrowRight, 0, 0, 40));
    // The opacity applies to the white fill alone; the green ring is a stroke and stays solid.
    cat.Add(std::string(kUi) + "claimed_stamp", 72, 72,
            Circle(36, 36, 32, "#FFFFFF", Stroke(pal::kGreen.dark, 4) + " fill-opacity=\"0.9\"") +
                Place(GCheck, 12, 12, 48, pal::kGreen.base));
    cat.Add(std::string(kUi) + "tilt", 96, 96, Place(GTilt, 0, 0, 96, kNavy));
    // Each arrow, 36 wide, is centred on its 40-wide tile: the tiles' centres are at x = 24 and x
    // = 72, and the arrows start at 6 and 54.
    cat.Add(std::string(kUi) + "buttons_steer", 96, 96,
            RoundRect(4, 30, 40, 40, 10, pal::kGold.base) + RoundRect(52, 30, 40, 40, 10, pal::kGold.base) +
                Place(GArrowLeft, 6, 32, 36) + Place(GArrowRight, 54, 32, 36));
}

void AddPanels(Catalogue& cat) {
    cat.Add(std::string(kUi) + "panel", 480, 320, Panel(480, 320, kCream, "#E2C9A0"));
    cat.Add(std::string(kUi) + "panel_wide", 720, 400, Panel(720, 400, kCream, "#E2C9A0"));
    cat.Add(std::string(kUi) + "panel_blue", 480, 320, Panel(480, 320, "#EAF4FF", "#9CC7F2"));
    // The header is a rounded rectangle 60 high with a square strip over its lower 20 units. The
    // strip fills in the bottom corners, so the header is round at the top and meets the card body
    // in a straight line.
    cat.Add(std::string(kUi) + "card", 200, 240,
            RoundRect(0, 5, 200, 235, 20, "#000000", "fill-opacity=\"0.15\"") +
                RoundRect(0, 0, 200, 234, 20, kWhite) + RoundRect(0, 0, 200, 60, 20, "#FFF1D6") +
                RoundRect(0, 40, 200, 20, 0, "#FFF1D6"));
    // The pressed card sits 3 units lower while the bottom of the shadow stays at 240, so the
    // visible shadow shrinks from 6 units to 3. The header and its strip must move by the same 3.
    cat.Add(std::string(kUi) + "card_down", 200, 240,
            RoundRect(0, 3, 200, 237, 20, "#000000", "fill-opacity=\"0.15\"") +
                RoundRect(0, 3, 200, 234, 20, "#F4F4F4") + RoundRect(0, 3, 200, 60, 20, "#FFE6B8") +
                RoundRect(0, 43, 200, 20, 0, "#FFE6B8"));
    cat.Add(std::string(kUi) + "panel_dark", 220, 200,
            RoundRect(0, 0, 220, 200, 24, kNavy, "fill-opacity=\"0.78\"") +
                RoundRect(4, 4, 212, 192, 20, "none", Stroke(kWhite, 2) + " stroke-opacity=\"0.3\""));
    cat.Add(std::string(kUi) + "frame_dark", 200, 60,
            RoundRect(0, 0, 200, 60, 20, kNavy, "fill-opacity=\"0.72\""));
    cat.Add(std::string(kUi) + "counter", 180, 48,
            RoundRect(0, 0, 180, 48, 24, kNavy, "fill-opacity=\"0.75\"") +
                RoundRect(3, 3, 174, 42, 21, "none", Stroke(kWhite, 2) + " stroke-opacity=\"0.35\""));
    // The tails are notched polygons, mirrored about the middle (x becomes 420 - x). They are
    // painted first so that the band, from x = 24 to 396, covers their inner ends and seems to lie
    // in front. The three ribbons share these points, so text placed on one fits the others.
    cat.Add(std::string(kUi) + "ribbon", 420, 84,
            Path(Polygon({0, 20, 40, 20, 40, 80, 20, 64, 0, 80}), pal::kOrange.dark) +
                Path(Polygon({420, 20, 380, 20, 380, 80, 400, 64, 420, 80}), pal::kOrange.dark) +
                RoundRect(24, 4, 372, 62, 14, pal::kOrange.base) +
                RoundRect(30, 8, 360, 18, 8, kWhite, "fill-opacity=\"0.25\""));
    cat.Add(std::string(kUi) + "ribbon_win", 420, 84,
            Path(Polygon({0, 20, 40, 20, 40, 80, 20, 64, 0, 80}), pal::kGold.dark) +
                Path(Polygon({420, 20, 380, 20, 380, 80, 400, 64, 420, 80}), pal::kGold.dark) +
                RoundRect(24, 4, 372, 62, 14, pal::kGold.base) +
                RoundRect(30, 8, 360, 18, 8, kWhite, "fill-opacity=\"0.3\""));
    cat.Add(std::string(kUi) + "ribbon_fail", 420, 84,
            Path(Polygon({0, 20, 40, 20, 40, 80, 20, 64, 0, 80}), pal::kGrey.dark) +
                Path(Polygon({420, 20, 380, 20, 380, 80, 400, 64, 420, 80}), pal::kGrey.dark) +
                RoundRect(24, 4, 372, 62, 14, pal::kGrey.base));
    cat.Add(std::string(kUi) + "tile", 200, 120,
            RoundRect(0, 5, 200, 115, 18, "#000000", "fill-opacity=\"0.15\"") +
                RoundRect(0, 0, 200, 114, 18, kWhite) + RoundRect(5, 5, 190, 104, 14, "#FFF7E8"));
    // Same geometry as tile, in greys, so a level can change between locked and open without any
    // shift in layout.
    cat.Add(std::string(kUi) + "tile_locked", 200, 120,
            RoundRect(0, 5, 200, 115, 18, "#000000", "fill-opacity=\"0.15\"") +
                RoundRect(0, 0, 200, 114, 18, "#DCE2E8") + RoundRect(5, 5, 190, 104, 14, "#C6CED6"));
    cat.Add(std::string(kUi) + "row", 560, 84,
            RoundRect(0, 4, 560, 80, 18, "#000000", "fill-opacity=\"0.12\"") +
                RoundRect(0, 0, 560, 78, 18, kWhite));
    cat.Add(std::string(kUi) + "slot", 96, 96, RoundRect(0, 0, 96, 96, 20, "#FFFFFF", Stroke("#E2C9A0", 4)));
    cat.Add(std::string(kUi) + "slot_select", 96, 96,
            RoundRect(2, 2, 92, 92, 20, "#FFF1C8", Stroke(pal::kOrange.base, 5)));
    cat.Add(std::string(kUi) + "wood_top", 120, 20,
            RoundRect(0, 0, 120, 20, 10, pal::kOrange.base) +
                RoundRect(6, 3, 108, 6, 3, kWhite, "fill-opacity=\"0.35\""));
    cat.Add(std::string(kUi) + "wood_down", 120, 20, RoundRect(0, 0, 120, 20, 10, pal::kOrange.dark));
    cat.Add(std::string(kUi) + "wood_arrow", 40, 32,
            Path(Polygon({2, 2, 38, 2, 20, 30}), pal::kOrange.base, Stroke(pal::kOrange.dark, 2)));
    cat.Add(std::string(kUi) + "remark", 360, 64,
            RoundRect(0, 0, 360, 64, 32, kNavy, "fill-opacity=\"0.88\""));
}

void AddBars(Catalogue& cat) {
    // Frame and fills share the size 240 x 24 and the corner radius 12, half the height, so a fill
    // laid over the frame lines up at both round ends.
    cat.Add(std::string(kUi) + "bar_frame", 240, 24,
            RoundRect(0, 0, 240, 24, 12, kNavy, "fill-opacity=\"0.55\"") +
                RoundRect(1.5, 1.5, 237, 21, 10.5, "none", Stroke(kWhite, 2) + " stroke-opacity=\"0.5\""));
    // Takes the whole path rather than a bare name, because two of the bars are stored directly
    // under Texture and the others under the UI folder.
    auto fill = [&](const std::string& path, const Colour& c) {
        const std::string id = NewId("f");
        cat.Add(path, 240, 24,
                VGradient(id, c.light, c.base) + RoundRect(0, 0, 240, 24, 12, "url(#" + id + ")") +
                    RoundRect(8, 3, 224, 6, 3, kWhite, "fill-opacity=\"0.35\""));
    };
    fill("Texture/blueEnergy", pal::kBlue);
    fill("Texture/redEnergy", pal::kRed);
    fill(std::string(kUi) + "bar_green", pal::kGreen);
    fill(std::string(kUi) + "bar_orange", pal::kOrange);
    fill(std::string(kUi) + "bar_purple", pal::kPurple);
    cat.Add(std::string(kUi) + "vbar_frame", 16, 80,
            RoundRect(0, 0, 16, 80, 8, kNavy, "fill-opacity=\"0.35\""));
    cat.Add(std::string(kUi) + "vbar_fill", 16, 80,
            VGradient("vb", pal::kGold.light, pal::kOrange.base) + RoundRect(0, 0, 16, 80, 8, "url(#vb)"));
    cat.Add(std::string(kUi) + "slider_track", 320, 24,
            RoundRect(0, 0, 320, 24, 12, "#DCE2E8") +
                RoundRect(2, 2, 316, 20, 10, "none", Stroke("#B3BDC7", 2)));
    // Matches slider_track in size and radius, so the two can be stacked at the same position.
    cat.Add(std::string(kUi) + "slider_fill", 320, 24,
            VGradient("sf", pal::kBlue.light, pal::kBlue.base) + RoundRect(0, 0, 320, 24, 12, "url(#sf)"));
    cat.Add(std::string(kUi) + "slider_knob", 44, 44,
            Circle(22, 24, 19, "#000000", "fill-opacity=\"0.2\"") +
                Circle(22, 22, 19, kWhite, Stroke(pal::kBlue.base, 5)));
    cat.Add(std::string(kUi) + "scroll_track", 12, 240,
            RoundRect(0, 0, 12, 240, 6, kNavy, "fill-opacity=\"0.2\""));
    cat.Add(std::string(kUi) + "scroll_thumb", 12, 48, RoundRect(0, 0, 12, 48, 6, pal::kOrange.base));
}

// The y of an SVG text is its baseline, so it is set 0.36 of the font size below the middle,
// roughly half the height of a capital: for a 160 picture and size 150 that is 80 + 54 = 134.
// Painting the stroke first lets the fill cover its inner half, so the outline does not thin the
// letters. The text is inserted as it is and must not hold characters special to XML, such as < or
// &.
std::string BigText(double w, double h, const std::string& text, double size, const char* fill,
                    const char* edge) {
    return "<text x=\"" + Num(w / 2) + "\" y=\"" + Num(h * 0.5 + size * 0.36) +
           "\" text-anchor=\"middle\" font-family=\"DejaVu Sans\" font-weight=\"bold\" font-size=\"" +
           Num(size) + "\" fill=\"" + fill + "\" stroke=\"" + edge + "\" stroke-width=\"" + Num(size * 0.09) +
           "\" paint-order=\"stroke\" stroke-linejoin=\"round\">" + text + "</text>";
}

void AddRace(Catalogue& cat) {
    // Race controls: large, readable at a glance, translucent where they sit over the track.
    cat.Add(std::string(kUi) + "race_push", 120, 120,
            RoundBody(120, pal::kGreen, State::Up) + Place(GChevronsUp, 26, 22, 68));
    // The glyph moves from y = 22 to 28, the rounded form of RoundBody's pressed offset for 120,
    // which is 5.88. Brake and jump move by 5 for the same reason (4.70 and 5.10).
    cat.Add(std::string(kUi) + "race_push_down", 120, 120,
            RoundBody(120, pal::kGreen, State::Down) + Place(GChevronsUp, 26, 28, 68));
    cat.Add(std::string(kUi) + "race_brake", 96, 96,
            RoundBody(96, pal::kRed, State::Up) + Place(GChevronsDown, 22, 18, 52));
    cat.Add(std::string(kUi) + "race_brake_down", 96, 96,
            RoundBody(96, pal::kRed, State::Down) + Place(GChevronsDown, 22, 23, 52));
    cat.Add(std::string(kUi) + "race_jump", 104, 104,
            RoundBody(104, pal::kBlue, State::Up) + Place(GJumpArc, 22, 18, 60));
    cat.Add(std::string(kUi) + "race_jump_down", 104, 104,
            RoundBody(104, pal::kBlue, State::Down) + Place(GJumpArc, 22, 23, 60));
    const Colour steer{"#FFFFFF", "#FFFFFF", "#B3BDC7"};
    // Built from plain translucent circles instead of RoundBody. Pressing changes the disc from
    // dark at 45% to white at 60%, and nothing moves, so the glyph needs no offset. The opacity
    // affects the fill; the ring around it stays solid.
    auto steerButton = [&](const char* name, const Glyph& g, bool down) {
        cat.Add(std::string(kUi) + name + (down ? "_down" : ""), 104, 104,
                Circle(52, 55, 48, kNavy, "fill-opacity=\"0.35\"") +
                    Circle(52, 52, 48, down ? "#FFFFFF" : "#2B3A55",
                           std::string("fill-opacity=\"") + (down ? "0.6" : "0.45") + "\" " +
                               Stroke(steer.base, 4)) +
                    Place(g, 22, 22, 60));
    };
    steerButton("race_left", GArrowLeft, false);
    steerButton("race_left", GArrowLeft, true);
    steerButton("race_right", GArrowRight, false);
    steerButton("race_right", GArrowRight, true);
    cat.Add(std::string(kUi) + "race_pause", 56, 56,
            Circle(28, 28, 26, kNavy, "fill-opacity=\"0.55\"") + Place(GPause, 12, 12, 32));
    for (const char* b : {"speed", "autojump", "shield"}) {
        // The names are compared as std::string because comparing two char pointers would compare
        // addresses. Whatever is neither speed nor shield gets the autojump colour, and the glyph
        // below follows the same rule, so a new booster name needs its own branch in both.
        const Colour& c = std::string(b) == "speed"    ? pal::kOrange
                          : std::string(b) == "shield" ? pal::kBlue
                                                       : pal::kGreen;
        const Glyph g = std::string(b) == "speed"    ? Glyph(GBolt)
                        : std::string(b) == "shield" ? Glyph(GShield)
                                                     : Glyph(GJumpArc);
        cat.Add(std::string(kUi) + "race_booster_" + b, 72, 72,
                Circle(36, 38, 33, c.dark) + Circle(36, 35, 33, c.base) + Place(g, 14, 12, 44));
    }
    cat.Add(std::string(kUi) + "booster_shell", 96, 96,
            RadialGradient("bs", "#FFFFFF", "#FFFFFF", 0, 0.55) +
                Circle(48, 48, 46, "url(#bs)", Stroke(kWhite, 3)));
    // Fully transparent: the picture has a size but shows nothing.
    cat.Add(std::string(kUi) + "swipe_area", 64, 64,
            RoundRect(0, 0, 64, 64, 16, kWhite, "fill-opacity=\"0.0\""));
    cat.Add(std::string(kUi) + "map_strip", 500, 24,
            RoundRect(0, 4, 500, 16, 8, kNavy, "fill-opacity=\"0.45\"") +
                RoundRect(2, 9, 496, 6, 3, kWhite, "fill-opacity=\"0.6\""));
    cat.Add(std::string(kUi) + "map_ai", 24, 24, Circle(12, 12, 10, "#DCE2E8", Stroke(kNavy, 3)));
    cat.Add(std::string(kUi) + "map_player", 32, 32, Circle(16, 16, 13, pal::kGold.base, Stroke(kWhite, 4)));
    std::string flag = Path("M6 46 L6 4", "none", Stroke(kNavy, 4));
    // Squares of 8 units in 3 rows and 4 columns, starting at x = 8, where the pole (centred on 6,
    // 4 wide) ends. A square is white when row plus column is even, so the top left one is white.
    for (int r = 0; r < 3; ++r)
        for (int c = 0; c < 4; ++c)
            flag += RoundRect(8 + c * 8, 4 + r * 8, 8, 8, 0, ((r + c) % 2) ? kNavy : kWhite);
    cat.Add(std::string(kUi) + "map_finish", 48, 48, flag);
    cat.Add(std::string(kUi) + "wrong_way", 200, 200,
            Circle(100, 100, 92, "#FFFFFF") + Circle(100, 100, 84, pal::kRed.base) +
                Place(GUturn, 40, 36, 120));
    cat.Add(std::string(kUi) + "count_3", 160, 160, BigText(160, 160, "3", 150, pal::kGold.base, kNavy));
    cat.Add(std::string(kUi) + "count_2", 160, 160, BigText(160, 160, "2", 150, pal::kGold.base, kNavy));
    cat.Add(std::string(kUi) + "count_1", 160, 160, BigText(160, 160, "1", 150, pal::kGold.base, kNavy));
    // Bold digits for big numbers drawn as pictures (rank, count-downs); ordinary numbers use the font.
    for (int d = 0; d <= 9; ++d)
        cat.Add(std::string(kUi) + "digit_" + std::to_string(d), 64, 80,
                BigText(64, 80, std::to_string(d), 72, pal::kGold.base, kNavy));
    cat.Add(std::string(kUi) + "count_go", 300, 160, BigText(300, 160, "GO!", 130, pal::kGreen.base, kNavy));
    cat.Add(std::string(kUi) + "excellent", 320, 90,
            BigText(320, 90, "Perfect!", 64, pal::kGold.base, kNavy));
    // The radii are chosen so that the rings touch: the main ring, 9 wide at radius 56, ends at
    // 60.5, and the pale outer one, 3 wide at 62, begins there. It ends at 63.5, just inside the
    // picture's half width of 64.
    cat.Add(std::string(kUi) + "ring", 128, 128,
            Circle(64, 64, 56, "none", Stroke(pal::kGold.base, 9)) +
                Circle(64, 64, 40, "none", Stroke(kWhite, 5) + " stroke-opacity=\"0.8\"") +
                Circle(64, 64, 62, "none", Stroke(pal::kGold.light, 3) + " stroke-opacity=\"0.6\""));
    // The arrow's box is wider than the capsule behind it, but the arrowhead itself spans about x
    // = 30 to 66 and fits within the capsule's 20 to 76.
    cat.Add(std::string(kUi) + "swipe_hint", 96, 160,
            RoundRect(20, 0, 56, 160, 28, kWhite, "fill-opacity=\"0.3\"") + Place(GSwipeUp, 8, 30, 80));
}

void AddBackdrops(Catalogue& cat) {
    // The menu and loading backdrop: a meadow with a distant stable.
    std::string s = VGradient("bgsky", "#86CBFF", "#E4F5FF") + RoundRect(0, 0, 800, 480, 0, "url(#bgsky)");
    s += Circle(730, 170, 40, "#FFF3B0");
    s += "<ellipse cx=\"180\" cy=\"90\" rx=\"80\" ry=\"22\" fill=\"#FFFFFF\" fill-opacity=\"0.9\"/>";
    s += "<ellipse cx=\"470\" cy=\"60\" rx=\"60\" ry=\"16\" fill=\"#FFFFFF\" fill-opacity=\"0.8\"/>";
    // The far meadow comes first and the near one over it; the stable and fence follow, so each
    // layer hides the lower part of what stands behind it.
    s += Path("M0 300 Q200 220 400 290 T800 270 L800 480 L0 480 Z", "#9ED98F");
    s += Path("M0 360 Q400 300 800 350 L800 480 L0 480 Z", "#5DBB63");
    // Stable.
    s += RoundRect(470, 218, 200, 110, 6, "#C0573E") +
         Path(Polygon({450, 222, 570, 160, 690, 222}), "#7E3B2A");
    // The door's lower edge, 262 + 66 = 328, is the same as the wall's, 218 + 110, and the white
    // cross runs between the door's corners. Moving the stable means changing all these numbers
    // together.
    s += RoundRect(545, 262, 50, 66, 4, "#7E3B2A") +
         Path("M545 262 L595 328 M595 262 L545 328", "none", Stroke("#F5E6D0", 5));
    s += RoundRect(490, 240, 34, 26, 3, "#F5E6D0") + RoundRect(616, 240, 34, 26, 3, "#F5E6D0");
    // Fence.
    for (int x = 20; x < 800; x += 70)
        s += RoundRect(x, 360, 10, 60, 3, "#FFFFFF");
    // The rails are added after the posts and so cross in front of them. The loop above places 12
    // posts, from x = 20 to x = 790; the last one ends exactly at the right edge.
    s += RoundRect(0, 372, 800, 9, 4, "#FFFFFF") + RoundRect(0, 396, 800, 9, 4, "#FFFFFF");
    cat.Add(std::string(kUi) + "bg_meadow", 800, 480, s);
    // The title logo: the only baked text, the game's name.
    std::string logo = BigText(600, 170, "Trotvale", 120, pal::kGold.base, kNavy);
    // A navy copy is raised by 4 and the gold text by 12, so the copy shows 8 units below the
    // letters and gives them depth. The right-hand side is built from the old value of logo before
    // the assignment replaces it.
    logo = "<g transform=\"translate(0 -4)\">" + BigText(600, 170, "Trotvale", 120, kNavy, kNavy) + "</g>" +
           "<g transform=\"translate(0 -12)\">" + logo + "</g>";
    cat.Add(std::string(kUi) + "logo", 600, 200, logo);
}

// Level pictures: one per group of levels, named by the levels it shows.
void AddLevelPictures(Catalogue& cat) {
    const auto& groups = level_pictures::Groups();
    for (int i = 0; i < level_pictures::kGroupCount; ++i) {
        // The seed depends just on the group's position: 2931 for the first, 3908 for the second.
        // Inserting or reordering groups therefore gives the later ones different landscapes, even
        // if their names stay the same.
        const uint32_t seed = 977u * uint32_t(i + 3);
        const std::string group = groups[static_cast<size_t>(i)];
        // Both sizes use one seed and have the same proportions, 5 to 3, so the small picture and
        // the big one show the same palette and take the same number of random draws.
        cat.Add(level_pictures::kSmallIconFolder + group, 160, 96, Landscape(160, 96, seed, false));
        cat.Add(level_pictures::kBigIconFolder + group, 300, 180, Landscape(300, 180, seed, true));
    }
}

} // namespace

// The order of these calls sets the order of the returned list and also the numbers handed out by
// NewId. Moving a call changes the ids inside later pictures, though not how they look.
std::vector<ArtPiece> BuildArt() {
    Catalogue cat;
    AddButtons(cat);
    AddIconButtons(cat);
    AddIcons(cat);
    AddPanels(cat);
    AddBars(cat);
    AddRace(cat);
    AddBackdrops(cat);
    AddLevelPictures(cat);
    return cat.pieces;
}

} // namespace uiart
