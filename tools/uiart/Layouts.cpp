/*
 * Builds the interface's scene-object trees as ordered JSON, which keeps keys in the order they
 * are written. BuildLayouts calls one builder per layout and pairs its tree with a path. Small
 * helpers make single nodes (picture, text, colour rectangle, animation clip), composite helpers
 * such as Button, Counters and HorseStats combine them, and the screen functions place the
 * results. Positions are fractions of the screen with y growing upward, rectangles are pixels of
 * an 800 x 480 design, and the third coordinate is the depth that puts one node in front of
 * another. Builders share nothing but the constant colours: helpers that take a J& append to the
 * caller's arrays, the others return a fresh tree.
 */
#include "tools/uiart/Layouts.hpp"

#include <cmath>
#include <string>

namespace uiart {
namespace {

using J = nlohmann::ordered_json;

// Colours are red, green, blue and alpha from 0 to 1. Four plain numbers in braces become a JSON
// array, because only lists of string-first pairs turn into objects. These constants are filled
// during static initialisation, so the builders must not run from the initialiser of a static in
// another source file.
const J kNavy = {0.17, 0.23, 0.33, 1.0};
const J kWhite = {1.0, 1.0, 1.0, 1.0};
const J kGold = {1.0, 0.80, 0.18, 1.0};
const J kGrey = {0.55, 0.60, 0.66, 1.0};
const J kRed = {0.90, 0.25, 0.28, 1.0};
const J kGreen = {0.16, 0.60, 0.30, 1.0};

// Keeps three decimals, so that computed places are written short: -(60 / 2 + 10) / 480 =
// -0.08333... becomes -0.083. One step of 0.001 is 0.8 pixels across and 0.48 pixels up, too
// little to see. Halves round away from zero, so mirrored offsets stay mirrored.
double R(double v) {
    return std::round(v * 1000.0) / 1000.0;
}

// Rounds all three coordinates. Animation keys are written without it, so a key can carry more
// decimals than the position of the node it moves.
J Pos(double x, double y, double z) {
    return J::array({R(x), R(y), R(z)});
}

// A node without components that only holds others. The position is written just for a depth other
// than 0, and that depth carries over to the children: a panel at 0.2 under a root at 10 ends up
// at 10.2. The "children" key is written even when the list is empty.
J Group(const std::string& name, J children = J::array(), double z = 0) {
    J n;
    n["name"] = name;
    if (z != 0) n["position"] = Pos(0, 0, z);
    n["children"] = std::move(children);
    return n;
}

// Works on a copy and returns it, so the result has to be used. Only this node's own flag is set;
// the children keep theirs and come into view with the parent.
J Hidden(J node) {
    node["active"] = false;
    return node;
}

// A picture centred on its anchor.
J Tex(const std::string& name, double x, double y, double z, double w, double h, const std::string& texture,
      J children = J::array()) {
    // The position is the anchor in screen fractions, and the rect is the pixel box around it,
    // lower left corner first. A 150 x 44 picture gets [-75, -22, 150, 44].
    J n;
    n["name"] = name;
    n["position"] = Pos(x, y, z);
    J c;
    c["type"] = "GUITexture";
    c["texture"] = texture;
    c["rect"] = J::array({R(-w / 2), R(-h / 2), w, h});
    n["components"] = J::array({c});
    // A picture without children gets no "children" key at all, unlike a Group.
    if (!children.empty()) n["children"] = std::move(children);
    return n;
}

// A picture whose anchor is its left edge (bars that grow to the right).
J LeftTex(const std::string& name, double x, double y, double z, double w, double h,
          const std::string& texture) {
    // Starts from the centred picture and replaces its rect; index 0 is the one component that Tex
    // writes. With x at 0 a change of width moves only the right end: 190 x 14 gives [0, -7, 190,
    // 14].
    J n = Tex(name, x, y, z, w, h, texture);
    n["components"][0]["rect"] = J::array({0, R(-h / 2), w, h});
    return n;
}

// A bar that grows upward from its anchor at the bottom edge.
J BottomTex(const std::string& name, double x, double y, double z, double w, double h,
            const std::string& texture) {
    // The same trick turned upright: 10 x 62 gives [-5, 0, 10, 62], so a shorter bar keeps its
    // foot in place.
    J n = Tex(name, x, y, z, w, h, texture);
    n["components"][0]["rect"] = J::array({R(-w / 2), 0, w, h});
    return n;
}

// A plain colour rectangle (no texture): fades, click areas, dimmers.
J Rect(const std::string& name, double x, double y, double z, double w, double h, J colour) {
    // Tex writes no colour, so it is added to the component here. An alpha of 0 gives an area that
    // cannot be seen but still has a place and a size.
    J n = Tex(name, x, y, z, w, h, "");
    n["components"][0]["color"] = std::move(colour);
    return n;
}

// w and h are the text's box in design pixels, not the size of the letters. The colour defaults to
// navy for light panels, so texts on dark plates and ribbons pass kWhite. The alignment decides
// both the "alignment" value and which side of the box sits on the anchor.
J Text(const std::string& name, double x, double y, double z, const std::string& text, int size, double w,
       double h, J colour = kNavy, const char* align = "MiddleCenter") {
    J n;
    n["name"] = name;
    n["position"] = Pos(x, y, z);
    J c;
    c["type"] = "GUIText";
    c["text"] = text;
    c["fontSize"] = size;
    c["alignment"] = align;
    // Left-aligned texts start at their anchor and right-aligned ones end there, so a column of them
    // lines up on one x.
    const std::string a = align;
    // The name is searched for a word, so "MiddleLeft" gives 0. For a box 40 wide, "MiddleRight"
    // gives -40, which ends the box at the anchor, and "MiddleCenter" gives -20.
    const double x0 = a.find("Left") != std::string::npos    ? 0
                      : a.find("Right") != std::string::npos ? -w
                                                             : -w / 2;
    c["rect"] = J::array({R(x0), R(-h / 2), w, h});
    c["color"] = std::move(colour);
    n["components"] = J::array({c});
    return n;
}

// The place is relative to the parent: its centre, 0.2 in front of it. A label therefore follows
// its button wherever that one moves.
J Label(const std::string& text, int size, double w, double h, J colour = kWhite) {
    return Text("label", 0, 0, 0.2, text, size, w, h, std::move(colour));
}

// A pill button with its label.
J Button(const std::string& name, double x, double y, double z, double w, double h, const std::string& colour,
         const std::string& text, int size = 20) {
    // The colour is the end of a texture name: "green" gives Texture/UI/btn_green, and nothing
    // here checks that such a picture exists. An empty text still makes the "label" child, so a
    // button written with "" has a node to hold a text later.
    return Tex(name, x, y, z, w, h, "Texture/UI/btn_" + colour, J::array({Label(text, size, w, h - 6)}));
}

// A round icon button, with an optional caption under it.
J Icon(const std::string& name, double x, double y, double z, const std::string& icon, double d = 56,
       const std::string& caption = "") {
    J children = J::array();
    if (!caption.empty()) {
        // This y hides the parameter of the same name: it is the offset from the icon's centre,
        // turned from pixels into a fraction of the height. For d = 60 it is -(30 + 10) / 480 =
        // -0.083, which puts the upper edge of the 20-pixel plate right at the icon's lower edge.
        const double y = -(d / 2 + 10) / 480.0;
        children.push_back(Tex("captionBack", 0, y, 0.1, 96, 20, "Texture/UI/frame_dark"));
        children.push_back(Text("label", 0, y, 0.2, caption, 13, 90, 18, kWhite));
    }
    // Here y is the parameter again, the icon's own place. The icon name ends the texture path, so
    // "back" gives Texture/UI/icon_back.
    return Tex(name, x, y, z, d, d, "Texture/UI/icon_" + icon, children);
}

// Stores texture paths under names, one small picture per pair and in the order of the list. The
// group is inactive and the 8 x 8 size has no meaning for the look of the screen; the nodes are
// there for the name and the path they carry.
J Textures(std::initializer_list<std::pair<const char*, const char*>> list) {
    J children = J::array();
    for (auto [name, tex] : list)
        children.push_back(Tex(name, 0, 0, 0, 8, 8, tex));
    return Hidden(Group("textures", children));
}

// The coin and star counters at the top right; `plus` is the coin shop button's name ("" for none).
void Counters(J& parentChildren, J& buttons, const std::string& coinName, const std::string& starName,
              const std::string& plus, double z = 2) {
    // Pictures and numbers go to one array and the plus button to the other, because the screens
    // keep what is shown and what is pressed in separate groups. The depths are offsets from z, so
    // plate, icon, number and button stay in that order for any z.
    parentChildren.push_back(Tex("coinCounter", 0.66, 0.935, z, 150, 40, "Texture/UI/counter"));
    parentChildren.push_back(Tex("coinIcon", 0.585, 0.935, z + 0.2, 34, 34, "Texture/UI/coin"));
    parentChildren.push_back(Text(coinName, 0.67, 0.935, z + 0.3, "0", 18, 96, 30, kWhite));
    parentChildren.push_back(Tex("starCounter", 0.885, 0.935, z, 150, 40, "Texture/UI/counter"));
    parentChildren.push_back(Tex("starIcon", 0.81, 0.935, z + 0.2, 34, 34, "Texture/UI/star"));
    parentChildren.push_back(Text(starName, 0.895, 0.935, z + 0.3, "0/180", 18, 96, 30, kWhite));
    // The counter plate is 150 wide around 0.66, so it ends at 528 + 75 = 603 pixels. The plus
    // button is centred at 0.757, about 606 pixels, and so sits on the plate's right end.
    if (!plus.empty()) buttons.push_back(Icon(plus, 0.757, 0.935, z + 0.4, "plus", 30));
}

// Screens keep their root at depth 0, so the depths of their children count as they are written.
// Dialogs call Group with a depth instead.
J Screen(const std::string& name, J children) {
    return Group(name, std::move(children));
}

// A dialog: dimmer, panel and a title ribbon, at a depth above the screens.
// `base` is the frame's own depth: most dialogs keep it at 0 under a root at depth 10 or more; one whose
// screen moves its texts to fixed depths keeps its root at 0 and its frame just below those depths.
J DialogFrame(double w, double h, const std::string& title, double y = 0.5, double base = 0) {
    // Returns a list of children and not a node: the caller adds its own contents and wraps it all
    // in a Group. The frame takes up base to base + 0.6 (the ribbon's label), so contents at depth
    // 2 lie in front of it when base is 0.
    J c = J::array();
    // Twice the design size each way, so the dimmer reaches past all four screen edges. It stays
    // centred on the screen even when y moves the panel.
    c.push_back(Rect("dimmer", 0.5, 0.5, base, 1600, 960, J::array({0.05, 0.08, 0.15, 0.55})));
    c.push_back(Tex("panel", 0.5, y, base + 0.2, w, h, "Texture/UI/panel"));
    // A dialog with an empty title gets no ribbon at all, and its caller writes a title text of
    // its own.
    if (!title.empty()) {
        // The ribbon is centred 8 pixels below the panel's upper edge. For h = 420 and y = 0.5
        // that is 0.5 + (210 - 8) / 480 = 0.921. Its width is four fifths of the panel up to 340:
        // a 400-pixel panel gives 320, a 560-pixel one gives 340 and not 448.
        const double ty = y + (h / 2 - 8) / 480.0;
        c.push_back(Tex("ribbon", 0.5, ty, base + 0.4, std::min(w * 0.8, 340.0), 60, "Texture/UI/ribbon",
                        J::array({Text("textTitleLabel", 0, 0.01, 0.2, title, 22, 300, 40, kWhite)})));
    }
    return c;
}

// Copies the elements one at a time; a single push_back of b would put the whole array in as one
// element. a and b must be different arrays, because growing the one being walked would invalidate
// the loop.
void Append(J& a, const J& b) {
    for (const auto& x : b)
        a.push_back(x);
}

// ---- animation clips the screens play by name ---------------------------------------------------------

J Track(const std::string& property, J keys, const std::string& path = "") {
    // A key is an array of the time followed by the values: one for alpha, three for
    // localPosition, four for pixelRect. Without a path the track drives the node that holds the
    // animation; with one it drives the child of that name, so renaming the child means changing
    // the track.
    J t;
    if (!path.empty()) t["path"] = path;
    t["property"] = property;
    t["keys"] = std::move(keys);
    return t;
}

// The wrap mode is passed on as a word: "once" stops at the last key, "loop" starts over. Looping
// clips here end on the values they start with, so that the repeat does not jump.
J Clip(const std::string& name, J tracks, const char* wrap = "once") {
    J c;
    c["name"] = name;
    c["wrapMode"] = wrap;
    c["tracks"] = std::move(tracks);
    return c;
}

// Adds an Animation component; `autoClip` (or "") is played when the object is enabled.
J WithClips(J node, J clips, const std::string& autoClip = "") {
    // The component is appended, so the picture or text stays at index 0, where the other helpers
    // look for it. A node that has no "components" key yet gets one, as push_back turns a null
    // value into an array.
    J a;
    a["type"] = "Animation";
    a["clips"] = std::move(clips);
    // autoClip has to be the name of one of the clips in the list; nothing here compares them.
    // Without it the key is left out and playAutomatically becomes false, so the clips wait to be
    // started by name.
    if (!autoClip.empty()) a["clip"] = autoClip;
    a["playAutomatically"] = !autoClip.empty();
    node["components"].push_back(a);
    return node;
}

// The offer button drops in from above the screen when it is created and flies back up when its screen
// is left ("OfferTimeUpUI" on the button, "OfferTimeUpText" on its countdown).
J OfferClips(J node, double x, double y, double z, const char* upName) {
    // Above 1, so the node starts beyond the upper edge. x, y and z must repeat the node's own
    // position, because the keys write the whole local position: other values would leave the
    // button somewhere else once the clip has ended.
    const double top = 1.15;
    J show = Clip(
        "OfferTimeShow",
        J::array({Track("localPosition", J::array({J::array({0, x, top, z}), J::array({0.6, x, y - 0.02, z}),
                                                   J::array({0.8, x, y, z})}))}));
    // Starts from the resting place that the show clip ends on, so there is no jump between the
    // two. It is not started by itself. The button and its countdown each get such a clip with
    // equal times, which keeps them together on the way.
    J up = Clip(upName, J::array({Track("localPosition",
                                        J::array({J::array({0, x, y, z}), J::array({0.4, x, top, z})}))}));
    return WithClips(std::move(node), J::array({show, up}), "OfferTimeShow");
}

// The glow of a video button pulses while a video can be watched.
J VideoGlow(J node) {
    // The alpha goes 0.35, 1.0, 0.35 in 1.2, and equal ends make the loop smooth. No automatic
    // clip is named, so becoming active is not enough to start the pulse.
    J pulse =
        Clip("VidelAdBtn",
             J::array({Track("alpha",
                             J::array({J::array({0, 0.35}), J::array({0.6, 1.0}), J::array({1.2, 0.35})}))}),
             "loop");
    return WithClips(std::move(node), J::array({pulse}));
}

// ---- horse information panel (main menu, horse selection, horse upgrade) -----------------------------

// Stat bars, values, name and stars. The screens size the fills from widthOfBackgroundBar.
J HorseStats(double x, double top) {
    // x is the middle of the panel and top the height of the horse's name; the rest hangs from
    // these two, so the whole panel moves by changing the call. The list that comes back is not
    // wrapped in a Group, and the screens go on adding to it.
    J c = J::array();
    c.push_back(Tex("statsPanel", x, top - 0.17, 1, 260, 210, "Texture/UI/panel_blue"));
    c.push_back(Text("textHorseName", x, top, 2, "Horse", 22, 220, 30));
    // These four tables are read with the same index, so a new or reordered stat must be changed
    // in all of them.
    const char* names[3] = {"Speed", "Power", "Stamina"};
    const char* fills[3] = {"textureSpeed", "texturePower", "textureStamina"};
    const char* values[3] = {"textSpeedValue", "textPowerValue", "textStaminaValue"};
    const char* art[3] = {"Texture/UI/bar_orange", "Texture/UI/bar_purple", "Texture/UI/bar_green"};
    for (int i = 0; i < 3; ++i) {
        // Rows are 0.075 apart, which is 36 pixels. With top = 0.8 they lie at 0.725, 0.65 and
        // 0.575, and with x = 0.2 their left edge is 0.06.
        const double y = top - 0.075 - i * 0.075;
        const double left = x - 0.14;
        c.push_back(Text(std::string("statName") + names[i], left, y + 0.03, 2, names[i], 13, 90, 16, kNavy,
                         "MiddleLeft"));
        // Only the first row's frame has the name that serves as the measure; the others are
        // called barFramePower and barFrameStamina. The frame starts 0.004, about 3 pixels, left
        // of the fill and lies behind it.
        c.push_back(LeftTex(i == 0 ? "widthOfBackgroundBar" : std::string("barFrame") + names[i],
                            left - 0.004, y, 2, 224, 20, "Texture/UI/bar_frame"));
        c.push_back(LeftTex(fills[i], left, y, 2.2, 190, 14, art[i]));
        // Right-aligned, so numbers of different length end on the same x. With left = 0.06 that
        // is 0.322, or 257.6 pixels, inside the frame, which ends at 268.8.
        c.push_back(Text(values[i], left + 0.262, y, 2.4, "0", 13, 40, 18, kWhite, "MiddleRight"));
    }
    // Seven stars 32 pixels apart, from x - 0.12 to x + 0.12, so the row is centred on the panel.
    // They are named star1 to star7.
    J stars = J::array();
    for (int i = 0; i < 7; ++i)
        stars.push_back(Tex("star" + std::to_string(i + 1), x - 0.12 + i * 0.04, top - 0.31, 2, 26, 26,
                            "Texture/ui_img_xing_xin2"));
    c.push_back(Group("arrHorseStar", stars));
    return c;
}

// The four equipment buttons with their composite icons and level bars (horse selection and upgrade).
void Equipment(J& display, J& buttons) {
    // Two spellings of one list: the lower-case names make the buttons and the picture paths, the
    // capitalised ones make the names of the display nodes and the captions. The order must be the
    // same in both.
    const char* names[4] = {"rein", "saddle", "shoe", "whip"};
    const char* fields[4] = {"Rein", "Saddle", "Shoe", "Whip"};
    for (int i = 0; i < 4; ++i) {
        // The slots are 0.105 or 84 pixels apart and 76 wide, which leaves 8 pixels between them.
        // The saddle, i = 1, lies at 0.685; TutorialEquiUp repeats that sum for its pointer ring.
        const double x = 0.58 + i * 0.105, y = 0.2;
        // The button uses the same picture, place and size as the "frame" part just in front of
        // it, so what the player sees is the composite and what is pressed lies under it.
        buttons.push_back(Tex(names[i], x, y, 2, 76, 76, "Texture/UI/slot"));
        // The four textures of the composite button: frame, icon (raised when pressed), level bar back,
        // level bar fill (shrinks in place).
        J parts = J::array();
        parts.push_back(Tex("frame", x, y, 2.1, 76, 76, "Texture/UI/slot"));
        parts.push_back(
            Tex("icon", x - 0.008, y + 0.005, 2.3, 52, 52, std::string("Texture/UI/equip_") + names[i]));
        // The bar stands on y - 0.065 = 0.135, or 64.8 pixels, and reaches 126.8, inside the slot
        // that spans 58 to 134. Back and fill share anchor and size, so a shrunken fill shows the
        // back above it.
        parts.push_back(BottomTex("levelBack", x + 0.035, y - 0.065, 2.2, 10, 62, "Texture/UI/vbar_frame"));
        parts.push_back(BottomTex(std::string("texture") + fields[i], x + 0.035, y - 0.065, 2.4, 10, 62,
                                  "Texture/UI/vbar_fill"));
        display.push_back(Group(std::string("childOf") + fields[i], parts));
        display.push_back(
            Text(std::string("equipName") + fields[i], x, y - 0.105, 2.4, fields[i], 13, 80, 16, kWhite));
    }
    // A bar at full height under a fixed name, in the place of the first slot's level bar and just
    // behind it (2.15 against 2.2), so it does not show. Its numbers are those of i = 0 in the
    // loop above and have to follow if the slots move or the bar changes size.
    display.push_back(BottomTex("heightEquipBackgroundBar", 0.58 + 0.035, 0.2 - 0.065, 2.15, 10, 62,
                                "Texture/UI/vbar_frame"));
}

// Upgrade price and gains: textPay with its coin, the gain texts, the remark.
void UpgradeInfo(J& display, J& buttons) {
    // The button's label is left empty: price and coin are display nodes of their own at depth 2,
    // in front of the button at 1.5 and its label at 1.7. Moving the button means moving those two
    // as well.
    buttons.push_back(Button("pay", 0.843, 0.575, 1.5, 150, 56, "green", ""));
    display.push_back(Text("textPay", 0.843, 0.565, 2, "0", 18, 100, 30, kWhite));
    display.push_back(Tex("oSmallCoinFlag", 0.77, 0.575, 2, 30, 30, "Texture/UI/coin"));
    display.push_back(Text("textLevelValue", 0.843, 0.7, 2.5, "", 15, 200, 50, kWhite));
    display.push_back(Text("textUpgradeTitle", 0.843, 0.77, 2.5, "Upgrade", 18, 200, 24, kGold));
    display.push_back(Hidden(Text("SpeedOFF", 0.47, 0.62, 3, "", 16, 80, 20, kGreen)));
    display.push_back(Hidden(Text("PowerOFF", 0.47, 0.545, 3, "", 16, 80, 20, kGreen)));
    display.push_back(Hidden(Text("StaminaOFF", 0.47, 0.47, 3, "", 16, 80, 20, kGreen)));
    display.push_back(Tex("remarkBack", 0.5, 0.5, 4.5, 360, 56, "Texture/UI/remark"));
    // Only the plate starts inactive; the text pushed next stays active. Depths 4.5 and 5 put both
    // in front of the rest of the horse screens.
    display.back()["active"] = false;
    display.push_back(Text("textRemark", 0.5, 0.5, 5, "", 18, 340, 40, kWhite));
}

// ---- menu scene ---------------------------------------------------------------------------------------

// The title's animation component sits on the root and animates the root's own texture: the logo.
J TitleUI() {
    // In all keys the offset is minus half the size, so the logo grows around its anchor: 288
    // wide, then 528, a little too large, then back to 480. The last key equals the rect that Tex
    // writes, so the logo at rest looks the same with or without the clip.
    J show = Clip("titleShowAnimation",
                  J::array({Track("pixelRect", J::array({J::array({0, -144, -48, 288, 96}),
                                                         J::array({0.6, -264, -88, 528, 176}),
                                                         J::array({0.9, -240, -80, 480, 160})})),
                            Track("alpha", J::array({J::array({0, 0}), J::array({0.4, 1})}))}));
    // Begins with the resting rect and full alpha, then grows to 576 x 192 while it fades. Change
    // the logo's size and both clips need new keys.
    J hide = Clip("titleDisappearAnimation",
                  J::array({Track("pixelRect", J::array({J::array({0, -240, -80, 480, 160}),
                                                         J::array({0.8, -288, -96, 576, 192})})),
                            Track("alpha", J::array({J::array({0, 1}), J::array({0.8, 0})}))}));
    // Neither clip plays by itself; the two names are the handles for starting them.
    return WithClips(Tex("TitleUI", 0.5, 0.78, 1, 480, 160, "Texture/UI/logo"), J::array({show, hide}));
}

J FirstPageUI() {
    J buttons = J::array();
    // Buttons at depth 2 have labels and captions at 2.2. ExitUI lays its dimmer at 2.3 over this
    // page, so anything placed higher here would show through the question.
    buttons.push_back(Button("start", 0.5, 0.3, 2, 240, 76, "green", "Start", 30));
    buttons.push_back(Icon("gameset", 0.08, 0.13, 2, "settings", 60, "Settings"));
    buttons.push_back(Icon("dailylogin", 0.92, 0.13, 2, "dailylogin", 60, "Daily bonus"));
    buttons.push_back(Icon("moregames", 0.8, 0.13, 2, "moregames", 60, "More games"));
    return Screen("FirstPageUI", J::array({Group("oDlayShowUIParent", buttons)}));
}

J ExitUI() {
    // The prompt moves its text to depth 3 when no advert shows, so its frame stays below that, over the
    // first page's buttons (depth 2).
    J c = DialogFrame(420, 250, "Leave the game?", 0.5, 2.3);
    // With base 2.3 the frame's parts lie at 2.3, 2.5 and 2.7 and the ribbon's label at 2.9, all
    // just below this text at 3.
    c.push_back(Text("textRemark", 0.5, 0.56, 3, "Do you really want to quit?", 20, 380, 40));
    c.push_back(Group("buttonParent",
                      J::array({Button("yes", 0.38, 0.43, 3, 140, 56, "red", "Yes"),
                                Button("no", 0.62, 0.43, 3, 140, 56, "green", "No"),
                                Button("moregames", 0.5, 0.31, 3, 180, 44, "purple", "More games", 16)})));
    // No depth for the root, in contrast to most dialogs: a text set to depth 3 has to stay in
    // front of the panel, which a raised root would prevent for a position on the screen's own
    // scale.
    return Group("ExitUI", c);
}

J MainUI() {
    // The stats list becomes the display group, and the counters and offer texts are added to it.
    // Buttons are collected apart, as on the other screens.
    J display = HorseStats(0.2, 0.8);
    J buttons = J::array();
    J top = J::array();
    Counters(top, buttons, "textCoin", "textStar", "store");
    Append(display, top);
    buttons.push_back(Icon("back", 0.06, 0.92, 2, "back", 52));
    buttons.push_back(Icon("left", 0.43, 0.5, 2, "left", 60));
    buttons.push_back(Icon("right", 0.93, 0.5, 2, "right", 60));
    buttons.push_back(Button("singleplayer", 0.83, 0.12, 2, 220, 72, "green", "Race", 28));
    buttons.push_back(Icon("myhorse", 0.08, 0.12, 2, "myhorse", 60, "My horses"));
    buttons.push_back(Icon("shop", 0.2, 0.12, 2, "shop", 60, "Boosters"));
    buttons.push_back(Icon("dailytask", 0.945, 0.81, 2, "dailytask", 56));
    // The place is given twice, once for the picture and once for its clips, and both must agree.
    // From back to front the offer is the glow at 1.8, the button at 2.2 and the countdown at 2.6.
    buttons.push_back(OfferClips(Tex("offertime", 0.25, 0.935, 2.2, 150, 44, "Texture/UI/btn_orange"), 0.25,
                                 0.935, 2.2, "OfferTimeUpUI"));
    display.push_back(Tex("oOfferLight", 0.25, 0.935, 1.8, 200, 60, "Texture/UI/glow"));
    display.push_back(OfferClips(Text("textOfTime", 0.25, 0.94, 2.6, "Offer", 15, 140, 30, kWhite), 0.25,
                                 0.94, 2.6, "OfferTimeUpText"));
    J root =
        J::array({Group("objMainUi", J::array({Group("objUiDisplay", display), Group("objUiOp", buttons)})),
                  Textures({{"textureSelectOffertime", "Texture/UI/btn_orange_down"},
                            {"textureNoSelectOffertime", "Texture/UI/btn_orange"}})});
    return Screen("MainUI", root);
}

// A page arrow slides in from its screen edge when the level selection opens ("NextOpDisplay" for the
// next-page arrow, "ProOpDisplay" for the previous one) and could slide out again (the "Disappear"
// pair); the UITurning flags choose which plays.
J PageArrow(const std::string& name, double x, const char* icon, bool next) {
    // Both values are 0.06 or 48 pixels past the screen edge. The icon is 48 wide and centred, so
    // it is 24 pixels clear of the screen when it is out.
    const double out = next ? 1.06 : -0.06;
    // The alpha follows from the direction: the end that equals x, the resting place, is opaque
    // and the other is clear. For the next arrow "NextOpDisplay" runs 1.06 to 0.966 with alpha 0
    // to 1, and "NextOpDisappear" the reverse. The exact comparison works because x itself is
    // passed in unchanged.
    auto slide = [&](const std::string& clip, double from, double to) {
        return Clip(clip, J::array({Track("localPosition", J::array({J::array({0, from, 0.48, 2}),
                                                                     J::array({0.35, to, 0.48, 2})})),
                                    Track("alpha", J::array({J::array({0, from == x ? 1 : 0}),
                                                             J::array({0.35, to == x ? 1 : 0})}))}));
    };
    const std::string prefix = next ? "NextOp" : "ProOp";
    J node = WithClips(Icon(name, x, 0.48, 2, icon, 48),
                       J::array({slide(prefix + "Display", out, x), slide(prefix + "Disappear", x, out)}));
    J turning;
    turning["type"] = "UITurning";
    // Only the flag for this arrow's direction is written; the other key is absent, not false.
    turning[next ? "bNext" : "bPrevious"] = true;
    turning["bDisplay"] = true;
    node["components"].push_back(turning);
    return node;
}

J LevelUI() {
    // show collects what is only looked at and op what can be pressed; they become the two main
    // groups at the end.
    J show = J::array();
    J op = J::array();
    Counters(show, op, "textCoin", "textStar", "store");
    show.push_back(Tex("chapterRibbon", 0.5, 0.83, 1.5, 300, 60, "Texture/UI/ribbon"));
    // Caption and number are two texts that meet in the middle: "Chapter" ends at 0.505 and the
    // number starts at 0.52. The number can change its length without shifting the word.
    show.push_back(Text("chapterCaption", 0.505, 0.84, 2, "Chapter", 22, 160, 36, kWhite, "MiddleRight"));
    show.push_back(Text("textChpaterNum", 0.52, 0.84, 2, "01", 22, 60, 36, kWhite, "MiddleLeft"));
    // Chapter star bar with its three step boxes (the marks sit at 11, 16 and 17 of 18 stars).
    show.push_back(LeftTex("oBackgroudnFlag", 0.2, 0.075, 1.5, 480, 22, "Texture/UI/bar_frame"));
    // The fill begins 0.005 or 4 pixels inside the frame and is 470 wide against 480. Both are
    // anchored at the left, so a shorter fill still starts at the frame's left end.
    show.push_back(LeftTex("oCurChapterStarCountFlag", 0.205, 0.075, 1.7, 470, 14, "Texture/UI/bar_orange"));
    show.push_back(Tex("chapterStarIcon", 0.18, 0.075, 2, 34, 34, "Texture/UI/star"));
    const double marks[3] = {11.0 / 18, 16.0 / 18, 17.0 / 18};
    const char* markNames[3] = {"oStepStar11", "oStepStar16", "oStepStar17"};
    J flags = J::array(), backs = J::array();
    for (int i = 0; i < 3; ++i) {
        // The frame is 480 pixels, 0.6 of the screen, and starts at 0.2, so a share of 18 stars
        // maps straight to x: 11 gives 0.567, 16 gives 0.733 and 17 gives 0.767. The boxes are
        // spaced evenly at 0.27, 0.52 and 0.77 instead, since two of the marks are too close for
        // 52-pixel pictures.
        const double x = 0.2 + 0.6 * marks[i];
        show.push_back(Tex(markNames[i], x, 0.075, 1.9, 14, 14, "Texture/UI/star_empty"));
        op.push_back(
            Tex("step" + std::to_string(i + 1), 0.27 + i * 0.25, 0.16, 2, 52, 52, "Texture/UI/gift_grey"));
        // From back to front a step is the slot at 1.8, the box at 2 and the hidden stamp at 2.3.
        // StepReward uses the same x formula and depth 1.7 to glow behind all of them.
        flags.push_back(Hidden(Tex("stepFlag" + std::to_string(i + 1), 0.27 + i * 0.25, 0.16, 2.3, 40, 40,
                                   "Texture/UI/claimed_stamp")));
        backs.push_back(Tex("stepBackground" + std::to_string(i + 1), 0.27 + i * 0.25, 0.15, 1.8, 54, 54,
                            "Texture/UI/slot"));
    }
    show.push_back(Group("objStepFlag", flags));
    show.push_back(Group("objStepBackgroundFlag", backs));
    // Parked at x = 1.5: the 380-pixel plate then covers 1010 to 1390 on a screen 800 wide, so it
    // is active but out of sight. The text is parked on the same x, half a step in front.
    show.push_back(Tex("oBackgroundRemark", 1.5, 0.49, 4.5, 380, 64, "Texture/UI/remark"));
    show.push_back(Text("oTextRemark", 1.5, 0.56, 5, "This reward race is resting. Come back later!", 16, 360,
                        40, kWhite));
    op.push_back(Icon("back", 0.06, 0.92, 2, "back", 52));
    // 0.034 and 0.966 mirror each other, 27 pixels from either edge.
    op.push_back(PageArrow("propage", 0.034, "left", false));
    op.push_back(PageArrow("nextpage", 0.966, "right", true));
    op.push_back(Tex("videoad", 0.93, 0.16, 2, 72, 54, "Texture/FREE01",
                     J::array({Text("label", 0, -0.07, 0.2, "Free coins", 13, 90, 18, kWhite)})));
    op.push_back(Hidden(VideoGlow(Tex("g", 0.93, 0.16, 1.9, 120, 100, "Texture/UI/glow"))));
    // Pages of tiles are built at run time: the parent maps the tiles' local y (y - 0.2) / 0.6 back to
    // the screen.
    J pages;
    // Written by hand because Group cannot set a scale. A tile at local y 0 appears at 0.2, one at
    // 0.5 at 0.5 and one at 1 at 0.8.
    pages["name"] = "transPageParent";
    pages["position"] = Pos(0, 0.2, 0);
    pages["scale"] = J::array({1, 0.6, 1});
    pages["children"] = J::array();
    J root = J::array({Group("UiLevelSelectShow", show), Group("UiLevelSelectOp", op), pages,
                       Group("transLevelNumParent"),
                       Textures({{"textureLock", "Texture/UI/tile_locked"},
                                 {"textureEnableFlag", "Texture/UI/gift_colour"},
                                 {"textureDisableFlag", "Texture/UI/gift_grey"}})});
    return Screen("LevelUI", root);
}

J LevelTile() {
    // A tile of the level page, placed by the screen; children are relative to its anchor.
    J c = J::array();
    c.push_back(Tex("level_lock", 0, 0, 0, 176, 104, "Texture/UI/tile"));
    c.push_back(Tex("icon", -0.045, -0.01, 0.3, 84, 52, "Texture/SmallIcon/1_27_31_39_50"));
    // The parent's vertical scale of 0.6 acts on these offsets too: 0.135 becomes 0.081 of the
    // screen, about 39 pixels above the middle of a tile that reaches 52.
    c.push_back(Text("leveltitle", 0, 0.135, 0.5, "Mission 1", 16, 170, 20));
    for (int i = 0; i < 3; ++i)
        c.push_back(Tex("star" + std::to_string(i + 1), 0.06 + i * 0.035, 0.07 - (i == 1 ? 0.02 : 0), 0.5, 26,
                        26, "Texture/ui_img_xing_xin"));
    // Starts hidden in the lower right of the tile, in front of its back and icon.
    c.push_back(Hidden(Tex("reardcoin", 0.09, -0.05, 0.5, 40, 40, "Texture/UI/coin_pile")));
    c.push_back(Text("levelislock", 0, -0.07, 0.6, "", 16, 120, 20, kGrey));
    c.push_back(Text("textRewardTime", 0.07, -0.12, 0.6, "", 13, 120, 18, kRed));
    J tile;
    tile["name"] = "level_select";
    // Copies the parts as they are now. A part added to c further down would get fade tracks
    // without being in the tile, so additions belong above this line.
    tile["children"] = c;
    // The tiles of the page coming in fade in, those of the page going out fade away, as the pages slide.
    auto fade = [&](const char* clip, double from, double to) {
        // Makes one alpha track for each part of c, addressed by the part's name. The names must
        // therefore differ, and a new part fades along without further work. The nine parts above
        // give nine tracks per clip.
        J tracks = J::array();
        for (const J& part : c)
            tracks.push_back(Track("alpha", J::array({J::array({0, from}), J::array({0.5, to})}),
                                   part["name"].get<std::string>()));
        return Clip(clip, tracks);
    };
    // Built by hand with the same keys that WithClips writes. The clips do not play by themselves:
    // the page change has to start one or the other.
    J a;
    a["type"] = "Animation";
    a["clips"] = J::array({fade("LevelPageShow", 0, 1), fade("LevelPageDisappear", 1, 0)});
    a["playAutomatically"] = false;
    tile["components"] = J::array({a});
    return tile;
}

J UnlockLevelUI() {
    J c = J::array();
    c.push_back(Tex("unlockPanel", 0.5, 0.5, 0, 420, 220, "Texture/UI/panel"));
    c.push_back(Tex("lockIcon", 0.5, 0.58, 0.3, 64, 64, "Texture/UI/lock"));
    c.push_back(Text("unlockTitle", 0.5, 0.45, 0.3, "Collect stars to open this chapter", 18, 380, 28));
    // Star and number stand side by side; the number is left-aligned, so it grows away from the
    // star.
    c.push_back(Tex("starNeed", 0.44, 0.37, 0.3, 34, 34, "Texture/UI/star"));
    c.push_back(Text("textStarCount", 0.52, 0.37, 0.3, "0", 22, 100, 30, kNavy, "MiddleLeft"));
    J n;
    n["name"] = "UnlockLevelUI";
    n["children"] = c;
    return n;
}

J ClickBtnOfLevel() {
    // A clear area a little larger than the tile it goes with: 190 x 110 against 176 x 104, which
    // adds 7 pixels at the sides and 3 above and below.
    J n = Rect("clickbtnoflevel", 0, 0, 0, 190, 110, J::array({1, 1, 1, 0}));
    n["position"] = Pos(0, 0, 0);
    return n;
}

J LevelInfoUI() {
    J show = J::array();
    J op = J::array();
    show.push_back(Tex("infoPanel", 0.5, 0.44, 1, 720, 350, "Texture/UI/panel_wide"));
    show.push_back(Tex("infoRibbon", 0.5, 0.8, 1.5, 340, 60, "Texture/UI/ribbon"));
    // The texts get a group of their own inside the show group, apart from the panel, the track
    // picture and the stars.
    J d = J::array();
    d.push_back(Text("textRaceName", 0.5, 0.81, 2, "Race", 22, 320, 36, kWhite));
    d.push_back(Text("textSiteName", 0.1, 0.34, 2, "", 17, 300, 24, kNavy, "MiddleLeft"));
    d.push_back(Text("textRound", 0.1, 0.28, 2, "", 17, 300, 24, kNavy, "MiddleLeft"));
    d.push_back(Text("textCompetitors", 0.1, 0.22, 2, "", 17, 300, 24, kNavy, "MiddleLeft"));
    d.push_back(Text("tasksCaption", 0.52, 0.7, 2, "Tasks", 18, 200, 24, kNavy, "MiddleLeft"));
    for (int i = 0; i < 3; ++i)
        d.push_back(Text("textTask" + std::to_string(i + 1), 0.56, 0.61 - i * 0.1, 2, "", 16, 300, 36, kNavy,
                         "MiddleLeft"));
    show.push_back(Group("LevelInfoUiDisplay", d));
    show.push_back(Tex("objLoadTexture", 0.24, 0.54, 2, 250, 150, "Texture/BigIcon/1_27_31_39_50"));
    J stars = J::array();
    // Slots and stars use the heights of the task texts above, 0.61, 0.51 and 0.41, so the three
    // lines stay level only if the formulas change together. The empty slot at 1.8 stays in place
    // behind the star at 2, and comes into view when the star is taken away.
    for (int i = 0; i < 3; ++i) {
        show.push_back(Tex("starSlot" + std::to_string(i + 1), 0.525, 0.61 - i * 0.1, 1.8, 30, 30,
                           "Texture/ui_img_xing_xin2"));
        stars.push_back(
            Tex("star" + std::to_string(i + 1), 0.525, 0.61 - i * 0.1, 2, 30, 30, "Texture/ui_img_xing_xin"));
    }
    show.push_back(Group("objStar", stars));
    Counters(show, op, "textCoin", "textStar", "store");
    op.push_back(Icon("back", 0.06, 0.92, 2, "back", 52));
    op.push_back(Button("next", 0.78, 0.19, 2, 200, 64, "green", "Next", 26));
    op.push_back(Icon("dailytask", 0.6, 0.19, 2, "dailytask", 52));
    return Screen("LevelInfomationUI",
                  J::array({Group("objLevelInfoShow", show), Group("objLevelInfoOp", op)}));
}

// Serves horse selection and horse upgrade, which share stats, counters, arrows, upgrade panel and
// equipment. The flag adds the purchase nodes for the upgrade screen or the start button for the
// selection.
J HorseScreen(const std::string& name, bool upgrade) {
    J display = HorseStats(0.2, 0.8);
    J buttons = J::array();
    Counters(display, buttons, "textCoin", "textStar", "store");
    buttons.push_back(Icon("back", 0.06, 0.92, 2, "back", 52));
    buttons.push_back(Icon("left", 0.43, 0.5, 2, "left", 60));
    buttons.push_back(Icon("right", 0.68, 0.5, 2, "right", 60));
    display.push_back(Tex("upgradePanel", 0.843, 0.62, 0.8, 210, 190, "Texture/UI/panel_dark"));
    UpgradeInfo(display, buttons);
    // The equipment pictures are collected separately because the two screens put them in
    // different places. Their buttons go straight into the common list.
    J equip = J::array();
    Equipment(equip, buttons);
    J root = J::array();
    if (upgrade) {
        buttons.push_back(Icon("dailytask", 0.2, 0.12, 2, "dailytask", 52));
        // Starts hidden like the purchase group below, although it is in another group: buttons
        // stay with buttons. Its label is empty, and the price text and coin of the purchase group
        // lie over it at y = 0.2.
        buttons.push_back(Hidden(Button("payHorse", 0.843, 0.2, 2, 190, 64, "orange", "")));
        buttons.push_back(Tex("videoad", 0.08, 0.12, 2, 72, 54, "Texture/FREE01",
                              J::array({Text("label", 0, -0.07, 0.2, "Free coins", 13, 90, 18, kWhite)})));
        buttons.push_back(Hidden(VideoGlow(Tex("g", 0.08, 0.12, 1.9, 120, 100, "Texture/UI/glow"))));
        J pay = J::array();
        pay.push_back(Tex("buyPanel", 0.7, 0.3, 1, 380, 150, "Texture/UI/panel_dark"));
        pay.push_back(Text("buyTitle", 0.62, 0.35, 2, "Buy this horse", 20, 220, 28, kWhite));
        pay.push_back(Text("textHorsePrice", 0.86, 0.2, 2.5, "0", 20, 110, 30, kWhite));
        pay.push_back(Tex("oPayHorseSmallCoinFlag", 0.78, 0.2, 2.5, 30, 30, "Texture/UI/coin"));
        pay.push_back(Tex("textUnlockBackground", 0.6, 0.24, 1.8, 260, 40, "Texture/UI/remark"));
        pay.push_back(Text("textUnlockInfo", 0.6, 0.24, 2.2, "", 14, 250, 30, kWhite));
        // The purchase panel covers the part of the screen where the equipment icons are: it spans
        // 0.46 to 0.94 across and the slots lie between 0.53 and 0.94. One group starts hidden and
        // the other shown, so they do not cover each other.
        root.push_back(Hidden(Group("oPayHorseParentUI", pay)));
        root.push_back(Group("oUpdateEquipIconParent", equip));
    } else {
        buttons.push_back(Button("start", 0.2, 0.12, 2, 220, 64, "green", "Start", 26));
        // The selection screen needs no group around the icons, so they become direct children of
        // the display group.
        Append(display, equip);
    }
    root.push_back(Group("objDisplay", display));
    root.push_back(Group("objOperateUiParent", buttons));
    root.push_back(
        Textures({{"textureSelect", "Texture/UI/slot_select"}, {"textureNoSelect", "Texture/UI/slot"}}));
    return Screen(name, root);
}

J CenterUI() {
    // c holds the frame, captions and marks and op the buttons. op is added to c as a group
    // further down, so later buttons must be pushed before that.
    J c = DialogFrame(560, 420, "Settings");
    J op = J::array();
    op.push_back(Icon("cancel", 0.81, 0.87, 2, "close", 48));
    const char* rows[3] = {"music", "sound", "notify"};
    const char* captions[3] = {"Music", "Sound", "Notifications"};
    const char* flags[3] = {"objMusicFlag", "objSoundFlag", "objNotifyFlag"};
    // One column per switch at 0.3, 0.5 and 0.7. The mark is 28 pixels right of and 19 below the
    // icon's centre, at its lower right corner, and at depth 2.6 in front of it. The three tables
    // share the index.
    for (int i = 0; i < 3; ++i) {
        const double x = 0.3 + i * 0.2;
        op.push_back(Icon(rows[i], x, 0.7, 2, rows[i], 56));
        c.push_back(Text(std::string("caption_") + rows[i], x, 0.6, 2, captions[i], 14, 140, 20));
        c.push_back(Tex(flags[i], x + 0.035, 0.66, 2.6, 26, 26, "Texture/UI/check"));
    }
    c.push_back(Text("controlCaption", 0.5, 0.52, 2, "Steering", 16, 200, 22));
    op.push_back(Button("manual", 0.38, 0.44, 2, 150, 48, "grey", "Buttons", 18));
    op.push_back(Button("gravity", 0.62, 0.44, 2, 150, 48, "grey", "Tilt", 18));
    c.push_back(Text("sensitiveCaption", 0.26, 0.33, 2, "Sensitivity", 14, 120, 20, kNavy, "MiddleLeft"));
    // A clear touch area over the slider. It is anchored at the left like the track and equally
    // long, but 40 high against 20, so it is easier to hit. Rect would centre it, so the colour is
    // added by hand.
    op.push_back(LeftTex("sensitive", 0.38, 0.33, 2, 280, 40, ""));
    // back() is the node pushed just before; another push in between would make the wrong one
    // clear.
    op.back()["components"][0]["color"] = J::array({1, 1, 1, 0});
    c.push_back(LeftTex("objSensitiveBackground", 0.38, 0.33, 2.1, 280, 20, "Texture/UI/slider_track"));
    // Fill and knob start in the middle: 140 of 280 pixels, and the knob at 0.38 + 140 / 800 =
    // 0.555, the fill's right end. Track, fill and knob lie 0.1 to 0.2 apart in depth in that
    // order.
    c.push_back(LeftTex("objSensitiveBar", 0.38, 0.33, 2.2, 140, 20, "Texture/UI/slider_fill"));
    c.push_back(Tex("objSensitive", 0.38 + 140.0 / 800, 0.33, 2.4, 36, 36, "Texture/UI/slider_knob"));
    op.push_back(Icon("username", 0.3, 0.23, 2, "username", 40));
    c.push_back(Text("textUserName", 0.45, 0.23, 2, "Rider", 18, 180, 28, kNavy, "MiddleLeft"));
    op.push_back(Button("credit", 0.7, 0.23, 2, 150, 40, "purple", "Credits", 18));
    // The player's own race keys and gamepad buttons, and push held down for players who cannot tap
    // fast.
    op.push_back(Button("keys", 0.3, 0.135, 2, 120, 40, "grey", "Keys", 16));
    op.push_back(Button("pad", 0.5, 0.135, 2, 120, 40, "grey", "Gamepad", 16));
    op.push_back(Button("holdPush", 0.7, 0.135, 2, 120, 40, "grey", "Hold push", 16));
    c.push_back(Tex("objHoldPushFlag", 0.77, 0.15, 2.6, 22, 22, "Texture/UI/check"));
    c.push_back(Group("objCurOpUiParnet", op));
    // A panel over the settings themselves. Depth 5 lies in front of all other contents of the
    // dialog, whose highest is 2.6, and the root's 10 is added to both.
    J keys = J::array();
    keys.push_back(Tex("keysPanel", 0.5, 0.5, 5, 420, 360, "Texture/UI/panel"));
    keys.push_back(Text("keysTitle", 0.5, 0.8, 5.2, "Keys", 22, 300, 30, kNavy));
    // Five rows from 0.7 down to 0.34, 43 pixels apart for buttons 40 high. The labels start
    // empty, so each button's name is what tells the rows apart.
    const char* actions[5] = {"keyPush", "keyBrake", "keyLeft", "keyRight", "keyJump"};
    for (int i = 0; i < 5; ++i)
        keys.push_back(Button(actions[i], 0.5, 0.7 - i * 0.09, 5.4, 300, 40, "grey", "", 16));
    keys.push_back(
        Text("textKeysHint", 0.5, 0.265, 5.2, "Tap an action, then press its key", 14, 380, 22, kNavy));
    keys.push_back(Button("keysDone", 0.5, 0.18, 5.4, 150, 40, "green", "Done", 16));
    c.push_back(Hidden(Group("objKeysPanel", keys)));
    J pad = J::array();
    pad.push_back(Tex("padPanel", 0.5, 0.5, 5, 420, 380, "Texture/UI/panel"));
    pad.push_back(Text("padTitle", 0.5, 0.835, 5.2, "Gamepad", 22, 300, 30, kNavy));
    // Seven rows must fit where the key panel has five, so they are 28 high and 0.068 or about 33
    // pixels apart. The last one lies at 0.755 - 6 * 0.068 = 0.347, still above the hint at 0.265.
    const char* padActions[7] = {"padPush",   "padBrake",    "padJump", "padSpeed",
                                 "padShield", "padAutoJump", "padPause"};
    for (int i = 0; i < 7; ++i)
        pad.push_back(Button(padActions[i], 0.5, 0.755 - i * 0.068, 5.4, 300, 28, "grey", "", 14));
    pad.push_back(Text("textPadHint", 0.5, 0.265, 5.2, "Tap an action, then press its button (B: back)", 14,
                       380, 22, kNavy));
    pad.push_back(Button("padDone", 0.5, 0.18, 5.4, 150, 40, "green", "Done", 16));
    c.push_back(Hidden(Group("objPadPanel", pad)));
    // A selected and an unselected picture for either way of steering. Both buttons are built
    // grey, the unselected look.
    c.push_back(Textures({{"textureGravitySelect", "Texture/UI/btn_blue"},
                          {"textureGravityNoSelect", "Texture/UI/btn_grey"},
                          {"textureManualSelect", "Texture/UI/btn_blue"},
                          {"textureManualNoSelect", "Texture/UI/btn_grey"}}));
    return Group("CenterUI", c, 10);
}

J CreditsUI() {
    J c = DialogFrame(480, 340, "Credits");
    c.push_back(
        Text("textCredits", 0.5, 0.5, 2,
             "Trotvale\n\nGame design, code and art\nthe Trotvale team\n\nThank you for riding with us!", 18,
             420, 200));
    c.push_back(Icon("oCancel", 0.78, 0.82, 2, "close", 48));
    return Group("CreditsUI", c, 12);
}

// Adds what the two shops have in common: tabs, offer button, panel and the tip line. The texture
// group comes back as the return value because it belongs beside the two groups and not in either
// of them.
J ShopTabs(J& op, J& show) {
    op.push_back(Icon("back", 0.06, 0.92, 2, "back", 52));
    op.push_back(Tex("coin", 0.2, 0.8, 2, 150, 50, "Texture/UI/btn_gold"));
    op.push_back(Tex("horse", 0.4, 0.8, 2, 150, 50, "Texture/UI/btn_blue"));
    show.push_back(Text("textOfCoin", 0.2, 0.805, 2.5, "Coins", 18, 140, 30, kNavy));
    show.push_back(Text("textOfHorse", 0.4, 0.805, 2.5, "Boosters", 18, 140, 30, kWhite));
    op.push_back(Icon("dailytask", 0.93, 0.1, 2, "dailytask", 52));
    // The button and the countdown have slightly different heights, 0.8 and 0.805, and each passes
    // its own to the clips. Both leave for the same 1.15.
    op.push_back(OfferClips(Tex("offertime", 0.62, 0.8, 2.2, 150, 44, "Texture/UI/btn_orange"), 0.62, 0.8,
                            2.2, "OfferTimeUpUI"));
    show.push_back(Tex("oOfferLight", 0.62, 0.8, 1.8, 220, 110, "Texture/UI/glow"));
    show.push_back(OfferClips(Text("textOfTime", 0.62, 0.805, 2.6, "Offer", 15, 140, 30, kWhite), 0.62, 0.805,
                              2.6, "OfferTimeUpText"));
    op.push_back(Tex("videoad", 0.07, 0.1, 2, 72, 54, "Texture/FREE01",
                     J::array({Text("label", 0, -0.07, 0.2, "Free coins", 13, 90, 18, kWhite)})));
    op.push_back(Hidden(VideoGlow(Tex("g", 0.07, 0.1, 1.9, 120, 100, "Texture/UI/glow"))));
    show.push_back(Tex("shopPanel", 0.5, 0.43, 1, 760, 330, "Texture/UI/panel_wide"));
    // Where a shop says that this computer has no store or no video host.
    show.push_back(Text("textHostTip", 0.5, 0.075, 3, "", 15, 520, 22, kRed));
    return Textures({{"textureSelectOffertime", "Texture/UI/btn_orange_down"},
                     {"textureNoSelectOffertime", "Texture/UI/btn_orange"}});
}

J ShopWithDollarUI() {
    J op = J::array(), show = J::array();
    // The coin text is called textCoinCount here, while the other screens with these counters use
    // textCoin.
    Counters(show, op, "textCoinCount", "textStar", "store");
    J textures = ShopTabs(op, show);
    // These are texts for the cards only. Prices and amounts are matched by index, from the
    // smallest pack to the largest.
    const char* prices[6] = {"$1.99", "$4.99", "$9.99", "$19.99", "$49.99", "$99.99"};
    const char* coins[6] = {"5000", "13800", "30000", "65000", "175000", "375000"};
    for (int i = 0; i < 6; ++i) {
        // Six cards from 0.115 to 0.885, 123 pixels apart and 112 wide. Everything inside a card
        // is relative to its centre, so moving a card needs only x and y.
        const double x = 0.115 + i * 0.154, y = 0.43;
        J card = J::array();
        card.push_back(Tex("cardPicture", 0, 0.03, 0.2, 84, 70,
                           i < 2 ? "Texture/UI/coin_pair" : "Texture/UI/coin_pile"));
        card.push_back(Text("textRemark", 0, 0.2, 0.4, coins[i], 18, 110, 24));
        card.push_back(Tex("cardPrice", 0, -0.17, 0.2, 104, 40, "Texture/UI/btn_green"));
        card.push_back(Text("textPay", 0, -0.165, 0.4, prices[i], 17, 100, 26, kWhite));
        // The first and smallest pack gets no such line, and its card has no textNoAds child at
        // all.
        if (i > 0) card.push_back(Text("textNoAds", 0, -0.08, 0.4, "No ads", 12, 100, 16, kGreen));
        op.push_back(Tex("card" + std::to_string(i + 1), x, y, 2, 112, 220, "Texture/UI/card", card));
    }
    return Screen("ShopWithDollarUI", J::array({Group("objShopWithDollarUiShow", show),
                                                Group("objShopWithDollarUiOpParent", op), textures}));
}

// Used by the booster shop and by the store opened during a race. y and z place the row of cards.
// With withStock false nothing is added to show, and the race store drops that empty array.
void ToolCards(J& op, J& show, double y, double z, bool withStock) {
    // The order here is speed, shield, jump, while OtherGamingUI and FirstWonRewardUI list speed,
    // jump, shield. Match boosters by name across layouts and not by index. Within this function
    // all six tables share one order.
    const char* names[3] = {"toolAddSpeed", "toolShield", "toolAutoJump"};
    const char* art[3] = {"booster_speed", "booster_shield", "booster_autojump"};
    const char* titles[3] = {"Speed-up", "Shield", "Auto jump"};
    const char* hints[3] = {"Top speed for 8 s", "No falls for 8 s", "Jumps by itself for 12 s"};
    const char* prices[3] = {"750", "1250", "1000"};
    const char* stock[3] = {"textOfAddSpeedCount", "textOfShieldCount", "textOfAutoJumpCount"};
    for (int i = 0; i < 3; ++i) {
        const double x = 0.25 + i * 0.25;
        J card = J::array();
        card.push_back(Text("title", 0, 0.2, 0.4, titles[i], 18, 150, 24));
        card.push_back(Tex("picture", 0, 0.08, 0.2, 72, 72, std::string("Texture/UI/") + art[i]));
        card.push_back(Text("hint", 0, -0.04, 0.4, hints[i], 12, 150, 30, kGrey));
        card.push_back(Tex("priceBack", 0, -0.16, 0.2, 130, 42, "Texture/UI/btn_green"));
        card.push_back(Tex("priceCoin", -0.045, -0.155, 0.4, 24, 24, "Texture/UI/coin"));
        card.push_back(Text("price", 0.015, -0.155, 0.4, prices[i], 17, 70, 24, kWhite));
        op.push_back(Tex(names[i], x, y, z, 160, 220, "Texture/UI/card", card));
        // 0.27 is 129.6 pixels below the card's centre and the card ends at 110, so the line
        // stands clear below it. It goes to the display list because it is not part of the button.
        if (withStock) show.push_back(Text(stock[i], x, y - 0.27, z + 0.5, "OWN: 0", 15, 140, 22, kNavy));
    }
}

J ShopWithToolUI() {
    J op = J::array(), show = J::array();
    Counters(show, op, "textCoin", "textStar", "store");
    J textures = ShopTabs(op, show);
    ToolCards(op, show, 0.46, 2, true);
    show.push_back(Text("textCoinLessTip", 0.5, 0.13, 3, "", 16, 300, 24, kRed));
    return Screen("ShopWithToolUI", J::array({Group("objShopWithToolUiShow", show),
                                              Group("objShopWithToolUiOpParent", op), textures}));
}

J StoreInGamingUI() {
    J c = DialogFrame(720, 380, "Boosters");
    J op = J::array(), show = J::array();
    // show is only there to satisfy the signature: without stock lines it stays empty and is not
    // used again.
    ToolCards(op, show, 0.47, 2, false);
    op.push_back(Icon("cancel", 0.9, 0.86, 2, "close", 48));
    c.push_back(Tex("coinIcon", 0.12, 0.82, 2, 30, 30, "Texture/UI/coin"));
    c.push_back(Text("textCoin", 0.2, 0.82, 2, "0", 18, 110, 26, kNavy, "MiddleLeft"));
    c.push_back(Text("textCoinLessTip", 0.5, 0.15, 3, "", 16, 300, 24, kRed));
    c.push_back(Group("objOpParent", op));
    return Group("StoreInGamingUI", c, 10);
}

J ConfirmDialog(const std::string& name, bool withCancel) {
    // An empty title leaves out the ribbon; textTitle takes its place inside the panel.
    J c = DialogFrame(400, 260, "");
    c.push_back(Text("textTitle", 0.5, 0.66, 2, "", 22, 360, 32));
    c.push_back(Tex("rewardCoin", 0.44, 0.52, 2, 40, 40, "Texture/UI/coin"));
    c.push_back(Text("textReward", 0.52, 0.52, 2, "0", 24, 120, 34, kNavy, "MiddleLeft"));
    // With a cancel button there are two choices side by side, and the words on OK are a separate
    // node, textOK, over an empty label. Without it a single centred button has its fixed "Claim"
    // as an ordinary label.
    if (withCancel) {
        c.push_back(Button("OK", 0.38, 0.36, 2, 140, 54, "green", ""));
        c.push_back(Text("textOK", 0.38, 0.365, 2.5, "Buy", 20, 120, 30, kWhite));
        c.push_back(Button("cancel", 0.62, 0.36, 2, 140, 54, "red", "Cancel"));
    } else {
        c.push_back(Button("OK", 0.5, 0.36, 2, 160, 54, "green", "Claim"));
    }
    // Depth 14 puts even the dimmer in front of the race store, whose highest node lies at 10 + 3.
    return Group(name, c, 14);
}

J DailyTaskUI() {
    J c = DialogFrame(640, 420, "Daily tasks");
    // A clear rectangle over the visible part of the list: 290 pixels around 0.47, which is 0.168
    // to 0.772.
    c.push_back(Rect("ORectRange", 0.48, 0.47, 0.6, 560, 290, J::array({1, 1, 1, 0})));
    // The list is laid out in its own frame: the screen maps list y to screen y as 0.175 + 0.6 y, which
    // the parent's position and scale do here.
    J list;
    // A row built at local y 0.5, as DailyTaskItemUI does, appears at 0.175 + 0.6 * 0.5 = 0.475. x
    // is not changed.
    list["name"] = "taskItemParent";
    list["position"] = Pos(0, 0.175, 0);
    list["scale"] = J::array({1, 0.6, 1});
    list["children"] = J::array();
    c.push_back(list);
    J slides = J::array();
    // The track is 240 pixels or 0.5 of the height around 0.47, so it runs from 0.22 to 0.72. The
    // two small end pieces sit exactly on those heights and have to move with it.
    slides.push_back(Tex("slideTrack", 0.89, 0.47, 3, 10, 240, "Texture/UI/scroll_track"));
    slides.push_back(Tex("slideTop", 0.89, 0.72, 3, 10, 10, "Texture/UI/scroll_track"));
    slides.push_back(Tex("slideBottom", 0.89, 0.22, 3, 10, 10, "Texture/UI/scroll_track"));
    c.push_back(Hidden(Group("arrSlide", slides)));
    // The thumb is outside the hidden group, so its own flag decides whether it shows. At 0.66
    // with a height of 44 its upper edge is at 0.706, just below the track's end.
    c.push_back(Tex("objSlideLine", 0.89, 0.66, 4, 10, 44, "Texture/UI/scroll_thumb"));
    c.push_back(Group("opParent", J::array({Icon("cancel", 0.86, 0.9, 2, "close", 48)})));
    c.push_back(Textures(
        {{"textureEnableClaim", "Texture/UI/btn_green"}, {"textureDisableClaim", "Texture/UI/btn_grey"}}));
    return Group("DailyTaskUI", c, 0);
}

J DailyTaskItemUI() {
    J c = J::array();
    // Columns left to right, none overlapping the next: the longest description ends before the
    // progress, the reward before the claim button.
    c.push_back(Tex("rowBack", 0.47, 0.5, 1, 560, 72, "Texture/UI/row"));
    // The box runs from 116 to 396 pixels, and the centred progress box starts at 440 - 40 = 400.
    // Widening either one makes them meet.
    c.push_back(Text("textTaskDes", 0.145, 0.5, 1.5, "", 14, 280, 40, kNavy, "MiddleLeft"));
    c.push_back(Text("textTaskProgress", 0.55, 0.5, 1.5, "0 / 0", 15, 80, 24));
    c.push_back(Tex("coinIcon", 0.62, 0.5, 1.5, 28, 28, "Texture/UI/coin"));
    c.push_back(Text("textCoinValue", 0.64, 0.5, 1.5, "x 0", 16, 60, 24, kNavy, "MiddleLeft"));
    c.push_back(Button("claim", 0.765, 0.5, 1.5, 100, 44, "grey", "Claim", 16));
    // The stamp takes the claim button's place and lies at 1.8, in front of the button's label at
    // 1.7.
    c.push_back(Hidden(Tex("complete", 0.765, 0.5, 1.8, 50, 50, "Texture/UI/claimed_stamp")));
    J n;
    n["name"] = "DailyTaskItemUI";
    n["children"] = c;
    return n;
}

J DailyLoginUI() {
    J c = DialogFrame(790, 340, "Daily bonus");
    // Shifts the row to the right, so that item 0 is centred at 0.1 and item 4 at 0.9, inside the
    // 790-pixel panel. The days themselves are not built here.
    J parent;
    parent["name"] = "objDayUIParent";
    parent["position"] = Pos(0.1, 0, 0);
    parent["children"] = J::array();
    c.push_back(parent);
    c.push_back(Icon("oCancel", 0.95, 0.82, 2, "close", 48));
    c.push_back(Textures({{"textureEnableClaim", "Texture/UI/btn_green"},
                          {"textureDisableClaim", "Texture/UI/btn_grey"},
                          {"textureGrayIcon", "Texture/UI/gift_grey"},
                          {"textureColorIcon", "Texture/UI/gift_colour"}}));
    return Group("DailyLoginUI", c, 10);
}

J LoginDayItemUI() {
    // One day of the row; the dialog places item i at local x 0.2 i.
    J c = J::array();
    // x is relative to the item but y is already the screen's, because the row's parent moves
    // things sideways only.
    c.push_back(Tex("dayBack", 0, 0.48, 0.6, 124, 210, "Texture/UI/card"));
    c.push_back(Text("textRemark", 0, 0.66, 1, "Day 1", 17, 110, 24));
    // Top to bottom: gift, coins, amount, then today's claim button below the amount.
    c.push_back(Tex("bigIcon", 0, 0.555, 0.9, 60, 60, "Texture/UI/gift_colour"));
    // The small and the large pile share one place and one depth: they are alternatives for the
    // same spot, and both are built active.
    c.push_back(Tex("coinFlagLess", 0, 0.455, 0.9, 48, 38, "Texture/UI/coin_pair"));
    c.push_back(Tex("coinFlagMore", 0, 0.455, 0.9, 56, 46, "Texture/UI/coin_pile"));
    c.push_back(Text("textReward", 0, 0.385, 1, "500", 16, 100, 22));
    c.push_back(Tex("claim", 0, 0.32, 1, 96, 34, "Texture/UI/btn_grey",
                    J::array({Text("label", 0, 0, 0.2, "Claim", 15, 90, 26, kWhite)})));
    c.push_back(Hidden(Tex("claimFlag", 0.03, 0.55, 1.2, 48, 48, "Texture/UI/claimed_stamp")));
    c.push_back(Tex("woodTop", 0, 0.7, 1.1, 116, 14, "Texture/UI/wood_top"));
    c.push_back(Tex("woodDown", 0, 0.26, 1.1, 116, 14, "Texture/UI/wood_down"));
    c.push_back(Tex("woodArrow", 0, 0.76, 1.1, 30, 24, "Texture/UI/wood_arrow"));
    // 0.1 is half of the 0.2 between two items, so the arrow points from this card to the next.
    c.push_back(Tex("whiteArrow", 0.1, 0.48, 1.1, 22, 22, "Texture/UI/chevron_right"));
    J n;
    n["name"] = "LoginDayItemUI";
    n["children"] = c;
    return n;
}

// Two layouts differ in the name of their root only, so a change here reaches both.
J OfferDialog(const std::string& name) {
    J c = DialogFrame(500, 330, "Special offer");
    c.push_back(Tex("offerHorse", 0.33, 0.52, 2, 110, 110, "Texture/UI/horse_head_2"));
    c.push_back(Text("offerText", 0.6, 0.6, 2, "This horse at half price!", 18, 250, 50, kNavy));
    c.push_back(Text("textOfferTime", 0.6, 0.5, 2, "", 20, 250, 30, kRed));
    c.push_back(Text("textErrorRemark", 0.5, 0.24, 3, "", 15, 420, 24, kRed));
    J op = J::array();
    op.push_back(Icon("cancel", 0.8, 0.8, 2, "close", 48));
    // The label stays empty and the coin and price of the dialog lie over the button at 2.5 and
    // 2.6. They are not its children and do not move with it.
    op.push_back(Button("pay", 0.5, 0.34, 2, 200, 58, "green", ""));
    c.push_back(Group("objCurOpUiParnet", op));
    c.push_back(Tex("payCoin", 0.44, 0.34, 2.5, 28, 28, "Texture/UI/coin"));
    c.push_back(Text("textPay", 0.52, 0.345, 2.6, "7750", 20, 100, 30, kWhite));
    return Group(name, c, 10);
}

J VideoRewardUI() {
    J c = DialogFrame(380, 260, "Thanks for watching!");
    c.push_back(Tex("rewardCoin", 0.44, 0.54, 2, 56, 56, "Texture/UI/coin_pile"));
    c.push_back(Text("rewardText", 0.55, 0.54, 2, "+100", 26, 120, 34, kNavy, "MiddleLeft"));
    c.push_back(Button("OK", 0.5, 0.36, 2, 160, 54, "green", "OK"));
    return Group("VideoRewardUI", c, 12);
}

J FirstWonRewardUI() {
    J c = DialogFrame(400, 280, "First win reward");
    c.push_back(Tex("guiTextureTool", 0.44, 0.54, 2, 80, 80, "Texture/UI/booster_speed"));
    c.push_back(Text("guiTextCount", 0.56, 0.54, 2, "X1", 28, 100, 40, kNavy, "MiddleLeft"));
    c.push_back(Button("objClaimReward", 0.5, 0.35, 2, 160, 54, "green", "Claim"));
    // A holder of pictures like the ones Textures makes, but with children numbered by position: 0
    // speed, 1 jump, 2 shield. tool0 is also the picture that guiTextureTool starts with.
    c.push_back(Hidden(
        Group("arrToolTexture", J::array({Tex("tool0", 0, 0, 0, 8, 8, "Texture/UI/booster_speed"),
                                          Tex("tool1", 0, 0, 0, 8, 8, "Texture/UI/booster_autojump"),
                                          Tex("tool2", 0, 0, 0, 8, 8, "Texture/UI/booster_shield")}))));
    return Group("FirstWonRewardUI", c, 12);
}

J RateUI() {
    J c = DialogFrame(420, 270, "Enjoying Trotvale?");
    J stars = J::array();
    // Five stars 48 pixels apart from 0.38 to 0.62, centred under the ribbon. They belong to the
    // frame's list and not to a button group.
    for (int i = 0; i < 5; ++i)
        c.push_back(
            Tex("rateStar" + std::to_string(i + 1), 0.38 + i * 0.06, 0.58, 2, 40, 40, "Texture/UI/star"));
    c.push_back(Text("rateText", 0.5, 0.48, 2, "Give us five stars in the store!", 16, 380, 26));
    c.push_back(Button("go", 0.38, 0.34, 2, 140, 52, "green", "Rate"));
    c.push_back(Button("cancel", 0.62, 0.34, 2, 140, 52, "grey", "Later"));
    return Group("RateUI", c, 12);
}

// The pointer ring breathes over the button it marks; the horse selection moves it.
J TutorialEquiUp() {
    // The ring grows from 110 to 128 pixels and back in 0.9. All offsets are minus half the size,
    // so its centre stays on the marked button.
    J pulse = Clip("PointerPulse",
                   J::array({Track("pixelRect", J::array({J::array({0, -55, -55, 110, 110}),
                                                          J::array({0.45, -64, -64, 128, 128}),
                                                          J::array({0.9, -55, -55, 110, 110})}))}),
                   "loop");
    J c = J::array();
    // 0.58 + 0.105 is the second slot of Equipment, the saddle that the tip speaks of. The clip is
    // named as the automatic one, so the ring pulses as soon as it is enabled.
    c.push_back(WithClips(Tex("oParticle", 0.58 + 0.105, 0.2, 6, 110, 110, "Texture/UI/ring"),
                          J::array({pulse}), "PointerPulse"));
    c.push_back(Group("oTutorialCamera"));
    c.push_back(Tex("tipBack", 0.5, 0.42, 5.5, 380, 56, "Texture/UI/remark"));
    c.push_back(Text("tipText", 0.5, 0.42, 6, "Tap the saddle, then upgrade it", 17, 360, 30, kWhite));
    return Group("TutorialEquiUp", c);
}

// One glow per step box, behind the box, shown while that box can be opened; the level selection
// places them.
J StepReward() {
    J flags = J::array();
    for (int i = 0; i < 3; ++i) {
        J pulse = Clip("StepGlow",
                       J::array({Track("alpha", J::array({J::array({0, 0.4}), J::array({0.7, 1.0}),
                                                          J::array({1.4, 0.4})}))}),
                       "loop");
        // x follows the same formula as the step boxes of LevelUI, and depth 1.7 is behind their
        // slots at 1.8. The glow is 96 wide against 54, so 21 pixels show on each side. It starts
        // hidden and pulses by itself once it is activated.
        flags.push_back(Hidden(WithClips(
            Tex("flag" + std::to_string(i + 1), 0.27 + i * 0.25, 0.16, 1.7, 96, 96, "Texture/UI/glow"),
            J::array({pulse}), "StepGlow")));
    }
    return Group("StepReward", J::array({Group("oFlag", flags)}));
}

// The praise of a tutorial step done; it hides itself a second later.
J GreatPrompt() {
    J root = Group("GreatPrompt", J::array({Text("textGreat", 0.5, 0.7, 6.5, "Great!", 34, 260, 52, kGold)}));
    // The inner braces are a key and a value, so they make an object; J::array around it keeps
    // "components" a list, as the other nodes have it.
    root["components"] = J::array({J{{"type", "promptGeneralGreast"}}});
    return root;
}

// The skip button is the overlay's own object (its component takes the texture it sits on): a clear
// full-screen rectangle with a hint in the corner.
J SkipOverlay(const std::string& name) {
    // The children count from the root's anchor in the middle of the screen: 0.5 + 0.38 and 0.5 -
    // 0.42 give (0.88, 0.08), the lower right corner.
    J c = J::array();
    c.push_back(Tex("skipBack", 0.38, -0.42, 0.5, 150, 44, "Texture/UI/frame_dark"));
    c.push_back(Text("skipText", 0.38, -0.42, 1, "Tap to skip", 16, 140, 30, kWhite));
    // The full-screen rectangle is also the darkening between two camera flights (its alpha).
    J root = Rect(name, 0.5, 0.5, 8, 1600, 960, J::array({0, 0, 0, 0}));
    // Rect writes no "children" key, so the list is added afterwards.
    root["children"] = c;
    return root;
}

// The root is the badge's place: the loader moves its daily-task copy to (0.97, 0.88, 2.5).
J Badge(const std::string& name, double x, double y) {
    // The picture sits at 0, 0 under the root, so moving the root is enough to move the badge.
    // Group writes no position for depth 0, hence the next line. Both callers use a place 0.03
    // right of and 0.06 above a 60-pixel icon of the first page, near its upper right corner.
    J n = Group(name, J::array({Tex("badge", 0, 0, 0, 22, 22, "Texture/UI/badge")}));
    n["position"] = Pos(x, y, 3);
    return n;
}

J NoNetwork() {
    return Group("DailyBonusNotConnectInternet",
                 J::array({Tex("noteBack", 0.8, 0.25, 4, 300, 50, "Texture/UI/remark"),
                           Text("noteText", 0.8, 0.25, 4.5, "No network connection", 16, 280, 30, kWhite)}));
}

J BlackgroundUI() {
    // Depth 50 is in front of every other layout built here. The alpha starts at 0, so the screen
    // stays visible until something raises it.
    return Group("BlackgroundUI", J::array({Rect("black", 0.5, 0.5, 50, 1600, 960, J::array({0, 0, 0, 0}))}));
}

// ---- race scene ---------------------------------------------------------------------------------------

J GamingUI() {
    J op = J::array();
    // The order of these pushes matters: one of them is addressed by its index further down.
    op.push_back(Tex("push", 0.88, 0.2, 2, 120, 120, "Texture/UI/race_push"));
    op.push_back(Tex("easy", 0.73, 0.13, 2, 84, 84, "Texture/UI/race_brake"));
    op.push_back(Tex("skill", 0.86, 0.46, 2, 88, 88, "Texture/UI/race_jump"));
    op.push_back(Tex("left", 0.09, 0.2, 2, 104, 104, "Texture/UI/race_left"));
    op.push_back(Tex("right", 0.245, 0.2, 2, 104, 104, "Texture/UI/race_right"));
    op.push_back(Tex("pause", 0.95, 0.92, 2, 52, 52, "Texture/UI/race_pause"));
    op.push_back(Tex("addSpeed", 0.92, 0.77, 2, 60, 60, "Texture/UI/race_booster_speed"));
    op.push_back(Tex("shield", 0.92, 0.62, 2, 60, 60, "Texture/UI/race_booster_shield"));
    op.push_back(Tex("autoJump", 0.92, 0.465, 2, 60, 60, "Texture/UI/race_booster_autojump"));
    op.back()["position"] = Pos(0.92, 0.465, 2);
    // Jump sits apart from the booster column.
    op[2]["position"] = Pos(0.74, 0.36, 2);
    J show = J::array();
    show.push_back(Tex("panelBack", 0.2, 0.9, 1, 280, 76, "Texture/UI/frame_dark"));
    // Frame at 1.5 and fill at 1.7 share anchor and size, so a shorter fill uncovers the frame
    // from the right. The stamina pair below does the same.
    show.push_back(LeftTex("value", 0.06, 0.92, 1.5, 200, 16, "Texture/UI/bar_frame"));
    show.push_back(LeftTex("speedvalue", 0.06, 0.92, 1.7, 200, 16, "Texture/blueEnergy"));
    show.push_back(LeftTex("staminavalue", 0.06, 0.875, 1.7, 200, 16, "Texture/blueEnergy"));
    show.push_back(LeftTex("staminaFrame", 0.06, 0.875, 1.5, 200, 16, "Texture/UI/bar_frame"));
    show.push_back(
        Text("speedCaption", 0.085, 0.955, 2, "Speed / Stamina", 11, 120, 14, kWhite, "MiddleLeft"));
    // One text holds both numbers on two lines. It is centred at 0.9, between the bars at 0.92 and
    // 0.875, so the lines fall beside them.
    show.push_back(Text("speed", 0.33, 0.9, 2, "0\n0", 14, 50, 40, kWhite, "MiddleRight"));
    show.push_back(Tex("taskBack", 0.19, 0.7, 1, 290, 104, "Texture/UI/panel_dark"));
    show.push_back(Text("TextTask1", 0.03, 0.7, 2, "", 14, 270, 96, kWhite, "MiddleLeft"));
    // The counts lie 0.04 right of and 0.03 below the centres of the three booster buttons, at
    // their lower right corners. They are separate display nodes and do not follow a moved button.
    show.push_back(Text("AddSdCount", 0.96, 0.74, 3, "+", 12, 30, 20, kWhite));
    show.push_back(Text("shieldCount", 0.96, 0.59, 3, "+", 12, 30, 20, kWhite));
    show.push_back(Text("autoJumpCount", 0.96, 0.435, 3, "+", 12, 30, 20, kWhite));
    J root = Group("GamingUI", J::array({Group("UigamingShow", show), Group("UigamingOp", op)}));
    // The race controls and display run on the layout's root.
    root["components"] = J::array({J{{"type", "UiPlayerGaming"}}});
    return root;
}

J PauseUI() {
    J c = DialogFrame(460, 380, "Paused");
    J op = J::array();
    op.push_back(Button("resume", 0.5, 0.66, 2, 220, 60, "green", "Resume", 24));
    op.push_back(Button("restart", 0.36, 0.51, 2, 160, 52, "orange", "Restart"));
    op.push_back(Button("quit", 0.64, 0.51, 2, 160, 52, "purple", "Levels"));
    op.push_back(Button("manual", 0.4, 0.36, 2, 140, 46, "blue", "Buttons", 17));
    op.push_back(Button("gravity", 0.6, 0.36, 2, 140, 46, "blue", "Tilt", 17));
    // The same clear touch area as in the settings dialog: anchored at the left, as long as the
    // track and higher than it.
    op.push_back(LeftTex("sensitive", 0.33, 0.22, 2, 270, 40, ""));
    op.back()["components"][0]["color"] = J::array({1, 1, 1, 0});
    c.push_back(Group("objPauseOp", op));
    c.push_back(Tex("oManualFlag", 0.44 + 0.04, 0.38, 2.6, 24, 24, "Texture/UI/check"));
    c.push_back(Tex("oGravityFlag", 0.64 + 0.04, 0.38, 2.6, 24, 24, "Texture/UI/check"));
    c.push_back(Text("sensitiveCaption", 0.21, 0.22, 2, "Sensitivity", 13, 100, 20, kNavy, "MiddleLeft"));
    c.push_back(LeftTex("sensitiveTrack", 0.33, 0.22, 2.1, 270, 18, "Texture/UI/slider_track"));
    // Starts half full: 135 of 270 pixels, with the knob at 0.33 + 135 / 800 = 0.499, the end of
    // the fill. A new track length has to be changed in the touch area, the track, the fill and
    // the knob.
    c.push_back(LeftTex("oCurSenstiveBar", 0.33, 0.22, 2.2, 135, 18, "Texture/UI/slider_fill"));
    c.push_back(Tex("oCurSensitivePoint", 0.33 + 135.0 / 800, 0.22, 2.4, 34, 34, "Texture/UI/slider_knob"));
    return Group("PauseUI", c, 10);
}

J EndUI() {
    J show = J::array();
    show.push_back(Tex("resultPanel", 0.5, 0.52, 1, 620, 400, "Texture/UI/panel_wide"));
    // Won and failed share one place and both start hidden, so neither result shows before one is
    // chosen.
    show.push_back(Hidden(Tex("win", 0.5, 0.9, 2, 380, 76, "Texture/UI/ribbon_win",
                              J::array({Text("label", 0, 0.01, 0.2, "You won!", 26, 300, 40, kNavy)}))));
    show.push_back(Hidden(Tex("failed", 0.5, 0.9, 2, 380, 76, "Texture/UI/ribbon_fail",
                              J::array({Text("label", 0, 0.01, 0.2, "Try again", 26, 300, 40, kWhite)}))));
    J starSlots = J::array(), stars = J::array(), coins = J::array();
    for (int i = 0; i < 3; ++i) {
        // The middle star stands 0.03 or about 14 pixels higher than its neighbours. The slot at
        // 1.8 stays behind the star at 2 and shows where a star is missing.
        const double x = 0.41 + i * 0.09, y = i == 1 ? 0.77 : 0.74;
        show.push_back(Tex("starSlot" + std::to_string(i + 1), x, y, 1.8, 56, 56, "Texture/UI/star_empty"));
        stars.push_back(Tex("star" + std::to_string(i + 1), x, y, 2, 56, 56, "Texture/UI/star"));
    }
    const char* tasks[3] = {"textworkone", "textworktwo", "textworkthree"};
    const char* rewards[3] = {"textrewardone", "textrewardtwo", "textrewardthree"};
    for (int i = 0; i < 3; ++i) {
        // Task, reward and coin of one row use the same y: 0.6, 0.515 and 0.43. The names in the
        // two tables belong together by index.
        const double y = 0.6 - i * 0.085;
        show.push_back(Text(tasks[i], 0.17, y, 2, "", 16, 360, 30, kNavy, "MiddleLeft"));
        show.push_back(Text(rewards[i], 0.76, y, 2, "x0", 18, 90, 30, kNavy, "MiddleLeft"));
        coins.push_back(Tex("coin" + std::to_string(i + 1), 0.73, y, 2, 28, 28, "Texture/UI/coin"));
    }
    show.push_back(Group("arrStar", stars));
    show.push_back(Group("arrCoinFlag", coins));
    show.push_back(Text("totalCaption", 0.42, 0.35, 2, "Total", 18, 120, 30, kNavy, "MiddleRight"));
    show.push_back(Tex("totalCoin", 0.48, 0.35, 2, 34, 34, "Texture/UI/coin"));
    show.push_back(Text("textresult", 0.52, 0.35, 2, " 0", 24, 140, 34, kNavy, "MiddleLeft"));
    J op = J::array();
    op.push_back(Icon("restart", 0.35, 0.25, 2, "restart", 60, "Again"));
    op.push_back(Icon("next", 0.51, 0.25, 2, "levels", 60, "Next"));
    op.push_back(Icon("go", 0.67, 0.25, 2, "myhorse", 60, "Go"));
    op.push_back(Hidden(Icon("quit", 0.85, 0.25, 2, "home", 50)));
    // The result starts hidden while the "Finish!" prompt below is active, so the prompt is what
    // appears first.
    J end = Hidden(Group("UiEnd", J::array({Group("uiEndShow", show), Group("uiEndOp", op),
                                            Textures({{"textureUpgrade", "Texture/UI/icon_myhorse"},
                                                      {"textureMyhorse", "Texture/UI/icon_shop"},
                                                      {"textureLevels", "Texture/UI/icon_levels"}})})));
    // The dark rectangle fills the screen at depth 5, with ribbon and text at 6. That is in front
    // of the whole result, whose nodes stay below 3.
    J transition =
        Group("UiTransitionOfEnd",
              J::array({Rect("touch", 0.5, 0.5, 5, 1600, 960, J::array({0.05, 0.08, 0.15, 0.35})),
                        Tex("finishRibbon", 0.5, 0.6, 6, 380, 76, "Texture/UI/ribbon_win",
                            J::array({Text("label", 0, 0.01, 0.2, "Finish!", 28, 300, 40, kNavy)})),
                        Text("tapText", 0.5, 0.42, 6, "Tap to continue", 20, 300, 30, kWhite)}));
    return Group("EndUI", J::array({transition, end}));
}

J SmallMapUI() {
    J c = J::array();
    // The strip runs from 0.19 to 0.19 + 500 / 800 = 0.815. The player's mark starts near its left
    // end and the finish flag stands near its right one.
    c.push_back(LeftTex("mapStrip", 0.19, 0.055, 0.5, 500, 22, "Texture/UI/map_strip"));
    c.push_back(Tex("vectoryflag", 0.81, 0.075, 1.5, 34, 34, "Texture/UI/map_finish"));
    c.push_back(Tex("player", 0.2, 0.055, 2, 24, 24, "Texture/UI/map_player"));
    return Group("SmallMapUI", c);
}

J AiHorseInMap() {
    J n = Tex("aiHorseInMap", 0, 0, 0, 18, 18, "Texture/UI/map_ai");
    // Tex writes a position for every picture; this one is taken out again, so the marker has no
    // place of its own.
    n.erase("position");
    return n;
}

J OtherGamingUI() {
    J c = J::array();
    c.push_back(Hidden(Tex("magnetIcon", 0.5, 0.82, 2, 56, 56, "Texture/UI/pickup_magnet")));
    // Unlike in ToolCards, jump comes second here and shield third. The names and pictures of the
    // two tables are paired by index.
    const char* names[3] = {"toolAddSpeed", "toolAutoJump", "toolShield"};
    const char* art[3] = {"booster_speed", "booster_autojump", "booster_shield"};
    for (int i = 0; i < 3; ++i) {
        const double x = 0.4 + i * 0.1;
        // The remaining time is a child of the icon, so hiding the icon hides it too. It is
        // centred about 41 pixels below the icon's middle, under its 30-pixel half height.
        c.push_back(Hidden(Tex(names[i], x, 0.82, 2, 60, 60, std::string("Texture/UI/") + art[i],
                               J::array({Text("textLife", 0, -0.085, 0.3, "", 15, 50, 20, kWhite)}))));
    }
    return Group("otherGamingUI", c);
}

// The tutorial's pointer: the ring over the control it points at and a sparkle round it, particles in
// the world that only the tutorial's own camera draws (layer 28, which the race camera leaves out),
// kept under the ring on screen by ChangeParticleCoordinate. The camera stands far below the track.
J TutorialFrame() {
    J sparkle;
    sparkle["name"] = "particleRing";
    // The same number as in the camera's mask below. If only one of them changes, the camera no
    // longer draws the sparkle.
    sparkle["layer"] = 28;
    sparkle["position"] = Pos(0, -500, 10);
    sparkle["components"] = J::array({J{{"type", "ParticleSystem"},
                                        {"shape", "sphere"},
                                        {"radius", 1.5},
                                        {"rate", 40},
                                        {"lifetime", 0.7},
                                        {"speed", 0.4},
                                        {"size", 0.22},
                                        {"sizeRandomness", 0.5},
                                        {"endSize", 0.2},
                                        {"color", J::array({1.0, 0.85, 0.3, 1.0})}}});
    J camera;
    camera["name"] = "cameraTutorial";
    // The camera has the sparkle's x and y and stands 10 in front of it, well within its far limit
    // of 40.
    camera["position"] = Pos(0, -500, 0);
    camera["components"] = J::array(
        {J{{"type", "Camera"}, {"clear", "depth"}, {"depth", 50}, {"far", 40}, {"cullingMask", 1 << 28}}});
    // The ring starts on the push button's place in GamingUI, (0.88, 0.2), and at 150 pixels
    // against 120 it surrounds it. The text goes with the ring's group, while its plate is a
    // sibling at 5.5, behind the text at 6.
    J ring =
        Group("RingEffect", J::array({Tex("textureRing", 0.88, 0.2, 6, 150, 150, "Texture/UI/ring"), sparkle,
                                      camera, Text("textRemark", 0.5, 0.62, 6, "", 20, 520, 40, kWhite)}));
    ring["components"] = J::array({J{{"type", "ChangeParticleCoordinate"}}});
    return Group("TutorialUI",
                 J::array({Tex("remarkBack", 0.5, 0.62, 5.5, 560, 60, "Texture/UI/remark"), ring}));
}

// A hint plate with one line, which may be followed by extra nodes. These are added as direct
// children of the chapter, so their places are on the screen and not relative to the plate.
J Chapter(const std::string& name, const std::string& text, J extra = J::array()) {
    J c = J::array();
    c.push_back(Tex("chapterBack", 0.5, 0.8, 5, 560, 70, "Texture/UI/remark"));
    c.push_back(Text("chapterText", 0.5, 0.8, 5.5, text, 20, 520, 56, kWhite));
    Append(c, extra);
    return Group(name, c);
}

J ControlSelectChapter() {
    J c = DialogFrame(520, 330, "How do you want to steer?");
    c.push_back(Tex("gravityIcon", 0.38, 0.54, 2, 120, 120, "Texture/UI/slot",
                    J::array({Tex("picture", 0, 0, 0.2, 90, 90, "Texture/UI/tilt")})));
    c.push_back(Tex("manualIcon", 0.62, 0.54, 2, 120, 120, "Texture/UI/slot",
                    J::array({Tex("picture", 0, 0, 0.2, 90, 90, "Texture/UI/buttons_steer")})));
    c.push_back(Text("gravityCaption", 0.38, 0.39, 2, "Tilt", 17, 120, 24));
    c.push_back(Text("manualCaption", 0.62, 0.39, 2, "Buttons", 17, 120, 24));
    // Each mark is 48 pixels right of and 48 above the middle of its 120-pixel slot, near the
    // upper right corner. Both are built active.
    c.push_back(Tex("gravityFlag", 0.44, 0.64, 2.6, 32, 32, "Texture/UI/check"));
    c.push_back(Tex("manualFlag", 0.68, 0.64, 2.6, 32, 32, "Texture/UI/check"));
    c.push_back(Button("ok", 0.5, 0.25, 2, 160, 54, "green", "OK"));
    return Group("ControlSelectChapter", c, 10);
}

J WrongDirection() {
    return Group("WrongDirection",
                 J::array({Tex("sign", 0.5, 0.62, 4, 130, 130, "Texture/UI/wrong_way"),
                           Tex("warningBack", 0.5, 0.44, 4.2, 260, 54, "Texture/UI/remark"),
                           Text("warning", 0.5, 0.44, 4.5, "Wrong way!", 26, 240, 40, kWhite)}));
}

J TouchArea() {
    // Two clear halves of 240 pixels centred at 0.75 and 0.25: they cover the screen and meet in
    // the middle without a gap. At depth 0.1 they lie behind the race buttons at 2.
    return Group("TouchArea",
                 J::array({Rect("slideTop", 0.5, 0.75, 0.1, 800, 240, J::array({1, 1, 1, 0})),
                           Rect("slideBottom", 0.5, 0.25, 0.1, 800, 240, J::array({1, 1, 1, 0}))}));
}

// Height and place are fixed and only the width varies, so the digits and the wider "go" appear on
// the same spot one after another.
J CountDigit(const std::string& name, const std::string& texture, double w) {
    return Group(name, J::array({Tex("digit", 0.5, 0.6, 6, w, 150, texture)}));
}

J LoadingUI() {
    return Group("LoadingUI",
                 J::array({Tex("backdrop", 0.5, 0.5, 0, 800, 480, "Texture/UI/bg_meadow"),
                           Tex("logo", 0.5, 0.66, 1, 420, 140, "Texture/UI/logo"),
                           Tex("loadingBack", 0.5, 0.2, 1, 260, 50, "Texture/UI/frame_dark"),
                           Text("loadingText", 0.5, 0.2, 2, "Loading...", 20, 240, 30, kWhite)}));
}

J ExcellentJump() {
    // The animation sits on the root, so both tracks name the child "excellent". The first rect
    // equals the one Tex writes for 300 x 84; from there the picture grows to 360 x 100 while it
    // fades. The "+10" text has no track and is not affected.
    J fade = Clip(
        "ExcellentDisappearAnim",
        J::array({Track("alpha", J::array({J::array({0, 1}), J::array({1.0, 0})}), "excellent"),
                  Track("pixelRect",
                        J::array({J::array({0, -150, -42, 300, 84}), J::array({1.0, -180, -50, 360, 100})}),
                        "excellent")}));
    J root = Group("ExcellentJump",
                   J::array({Tex("excellent", 0.5, 0.68, 5, 300, 84, "Texture/UI/excellent"),
                             Hidden(Text("textAdd10", 0.5, 0.58, 5.5, "+10", 22, 120, 30, kGold))}));
    // Group writes no components, so the list is started here and WithClips adds the animation to
    // it. No clip plays automatically.
    root["components"] = J::array();
    return WithClips(root, J::array({fade}));
}

} // namespace

// Each call builds all trees anew. The last part of a path is the name of that tree's root in
// every entry, so renaming a layout means changing both. Unusual spellings such as
// LevelInfomationUI and BlackgroundUI are part of these keys and have to stay as they are for
// whoever looks them up. A new layout needs an entry in this list, since a builder that is not
// called here adds nothing to the result.
std::vector<Layout> BuildLayouts() {
    return {
        {"UI/TitleUI", TitleUI()},
        {"UI/FirstPageUI", FirstPageUI()},
        {"UI/ExitUI", ExitUI()},
        {"UI/MainUI", MainUI()},
        {"UI/LevelUI", LevelUI()},
        {"UI/UI_Level/level_select", LevelTile()},
        {"UI/UI_Level/UnlockLevelUI", UnlockLevelUI()},
        {"UI/UI_Level/clickbtnoflevel", ClickBtnOfLevel()},
        {"UI/LevelInfomationUI", LevelInfoUI()},
        {"UI/HorseSelectUI", HorseScreen("HorseSelectUI", false)},
        {"UI/UpdateHorseUI", HorseScreen("UpdateHorseUI", true)},
        {"UI/CenterUI", CenterUI()},
        {"UI/CreditsUI", CreditsUI()},
        {"UI/ShopWithDollarUI", ShopWithDollarUI()},
        {"UI/ShopWithToolUI", ShopWithToolUI()},
        {"UI/StoreInGamingUI", StoreInGamingUI()},
        {"UI/BuyToolConfirmUI", ConfirmDialog("BuyToolConfirmUI", true)},
        {"UI/RewardConfirmUI", ConfirmDialog("RewardConfirmUI", false)},
        {"UI/DailyTaskUI", DailyTaskUI()},
        {"UI/DailyTaskItemUI", DailyTaskItemUI()},
        {"UI/DailyLoginUI", DailyLoginUI()},
        {"UI/LoginDayItemUI", LoginDayItemUI()},
        {"UI/OfferTimeUI", OfferDialog("OfferTimeUI")},
        {"UI/LevelOfferTimeUI", OfferDialog("LevelOfferTimeUI")},
        {"UI/VideoRewardUI", VideoRewardUI()},
        {"UI/FirstWonRewardUI", FirstWonRewardUI()},
        {"UI/RateUI", RateUI()},
        {"UI/TutorialEquiUp", TutorialEquiUp()},
        {"UI/StepReward", StepReward()},
        {"UI/GreatPrompt", GreatPrompt()},
        {"UI/JumpLookAtStable", SkipOverlay("JumpLookAtStable")},
        {"UI/JumpOtherAnimationUi", SkipOverlay("JumpOtherAnimationUi")},
        {"UI/moregamesFirstAwake", Badge("moregamesFirstAwake", 0.83, 0.19)},
        {"UI/DailyBonusConnectInternet", Badge("DailyBonusConnectInternet", 0.95, 0.19)},
        {"UI/DailyBonusNotConnectInternet", NoNetwork()},
        {"UI/BlackgroundUI", BlackgroundUI()},
        {"UI/GamingUI", GamingUI()},
        {"UI/PauseUI", PauseUI()},
        {"UI/EndUI", EndUI()},
        {"UI/SmallMapUI", SmallMapUI()},
        {"UI/aiHorseInMap", AiHorseInMap()},
        {"UI/otherGamingUI", OtherGamingUI()},
        {"UI/TutorialUI", TutorialFrame()},
        {"UI/WrongDirection", WrongDirection()},
        {"UI/TouchArea", TouchArea()},
        {"UI/go", CountDigit("go", "Texture/UI/count_go", 280)},
        {"UI/Data1", CountDigit("Data1", "Texture/UI/count_1", 150)},
        {"UI/Data2", CountDigit("Data2", "Texture/UI/count_2", 150)},
        {"UI/Data3", CountDigit("Data3", "Texture/UI/count_3", 150)},
        {"UI/LoadingUI", LoadingUI()},
        {"UI/ExcellentJump", ExcellentJump()},
        {"TutorialUI/ControlSelectChapter", ControlSelectChapter()},
        {"TutorialUI/PushChapter", Chapter("PushChapter", "Tap the green button to push your horse on")},
        {"TutorialUI/JumpChapter",
         Chapter("JumpChapter", "Swipe up to jump the bar",
                 J::array({Tex("JumpFlag", 0.5, 0.4, 5.5, 80, 130, "Texture/UI/swipe_hint")}))},
        {"TutorialUI/RotateManualChapter",
         Chapter("RotateManualChapter", "Hold the arrows to steer through the bend")},
        {"TutorialUI/RotateGravityChapter",
         Chapter("RotateGravityChapter", "Tilt your device to steer through the bend",
                 J::array({Tex("tiltPicture", 0.5, 0.5, 5.5, 110, 110, "Texture/UI/tilt")}))},
        {"TutorialUI/GamePresentationChapter",
         Group(
             "GamePresentationChapter",
             J::array(
                 {Rect("blackBackground", 0.5, 0.5, 7, 1600, 960, J::array({0.05, 0.08, 0.15, 0.6})),
                  Text("presentation", 0.5, 0.58, 7.5,
                       "Finish the three tasks of a race to earn its three stars.\nStars open new chapters.",
                       20, 600, 80, kWhite),
                  Text("tapText", 0.5, 0.38, 7.5, "Tap to race on", 18, 300, 30, kGold)}))},
        {"TutorialUI/UseAddSpeedToolChapter",
         Chapter("UseAddSpeedToolChapter", "Tap the lightning to reach top speed at once")},
    };
}

} // namespace uiart
