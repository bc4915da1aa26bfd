// Every shipped screen layout loads through the engine's own loader and holds the objects the screens
// look up by name; every texture it names exists; bad layouts fail at load naming the file and field.
#include "engine/anim/AnimComponents.hpp"
#include "engine/anim/Animation.hpp"
#include "engine/core/Engine.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/core/SceneManager.hpp"
#include "engine/core/Screen.hpp"
#include "engine/core/Transform.hpp"
#include "engine/gui/GUIText.hpp"
#include "engine/gui/GUITexture.hpp"
#include "engine/gui/GuiComponents.hpp"
#include "engine/render/RenderComponents.hpp"
#include "engine/render/Textures.hpp"
#include "engine/resources/Assets.hpp"
#include "engine/resources/ComponentRegistry.hpp"
#include "engine/resources/Resources.hpp"

#include "../../engine/resources/TempAssetDir.hpp"
#include "tools/uiart/Layouts.hpp"

#include <gtest/gtest.h>

#include "scenery/ChangeParticleCoordinate.hpp"
#include "ui/LevelPictures.hpp"
#include "ui/UiComponents.hpp"
#include <filesystem>
#include <fstream>
#include <set>

#include <string>
#include <vector>

namespace {

// What each screen looks up. "name" must exist somewhere in the layout; "parent/child" must be a direct
// child of the object called parent (the screens that walk one parent's children for their buttons);
// "." means the root itself carries a GUI texture (components that work on their own object's picture).
struct LayoutNames {
    // The path is relative to the resource root and has no extension. It is used to instantiate
    // the layout, to compare with the files on disk and, with ".json" added, to open the shipped
    // file.
    const char* path;
    // An empty list means that no names are looked up, but the layout must still load and its
    // textures must still be readable.
    std::vector<std::string> names;
};

// The table is built on the first call and then shared by reference, so the tests that loop over
// it see the same list. A new layout needs an entry here: without one, the test that scans the
// shipped files and the one that compares them with the generator both report its path.
const std::vector<LayoutNames>& Table() {
    static const std::vector<LayoutNames> table = {
        // Title, first page, exit prompt.
        {"UI/TitleUI", {"."}},
        {"UI/FirstPageUI", {"oDlayShowUIParent", "moregames", "dailylogin", "start", "gameset"}},
        {"UI/ExitUI", {"buttonParent/moregames", "buttonParent/yes", "buttonParent/no", "textRemark"}},
        // Main menu.
        {"UI/MainUI",
         {"objUiOp",
          "objMainUi",
          "objUiDisplay",
          "textCoin",
          "textStar",
          "textures/textureSelectOffertime",
          "textures/textureNoSelectOffertime",
          "oOfferLight",
          "textOfTime",
          "widthOfBackgroundBar",
          "textureSpeed",
          "textureStamina",
          "texturePower",
          "arrHorseStar/star1",
          "arrHorseStar/star7",
          "textSpeedValue",
          "textStaminaValue",
          "textPowerValue",
          "textHorseName",
          "objUiOp/shop",
          "objUiOp/myhorse",
          "objUiOp/singleplayer",
          "objUiOp/left",
          "objUiOp/right",
          "objUiOp/store",
          "objUiOp/back",
          "objUiOp/dailytask",
          "objUiOp/offertime"}},
        // Level selection and its parts.
        {"UI/LevelUI",
         {"UiLevelSelectShow",
          "UiLevelSelectOp/back",
          "UiLevelSelectOp/propage",
          "UiLevelSelectOp/nextpage",
          "UiLevelSelectOp/store",
          "UiLevelSelectOp/step1",
          "UiLevelSelectOp/step2",
          "UiLevelSelectOp/step3",
          "UiLevelSelectOp/videoad",
          "UiLevelSelectOp/g",
          "transPageParent",
          "transLevelNumParent",
          "textChpaterNum",
          "textStar",
          "textCoin",
          "oStepStar11",
          "oStepStar16",
          "oStepStar17",
          "objStepFlag/stepFlag1",
          "objStepFlag/stepFlag3",
          "objStepBackgroundFlag/stepBackground1",
          "objStepBackgroundFlag/stepBackground3",
          "oCurChapterStarCountFlag",
          "oBackgroudnFlag",
          "oBackgroundRemark",
          "oTextRemark",
          "textures/textureLock",
          "textures/textureEnableFlag",
          "textures/textureDisableFlag"}},
        {"UI/UI_Level/level_select",
         {"leveltitle", "level_lock", "icon", "star1", "star2", "star3", "reardcoin", "levelislock",
          "textRewardTime"}},
        {"UI/UI_Level/UnlockLevelUI", {"textStarCount"}},
        {"UI/UI_Level/clickbtnoflevel", {}},
        {"UI/LevelInfomationUI",
         {"LevelInfoUiDisplay/textRaceName", "LevelInfoUiDisplay/textSiteName",
          "LevelInfoUiDisplay/textRound", "LevelInfoUiDisplay/textCompetitors",
          "LevelInfoUiDisplay/textTask1", "LevelInfoUiDisplay/textTask2", "LevelInfoUiDisplay/textTask3",
          "objLevelInfoOp/back", "objLevelInfoOp/dailytask", "objLevelInfoOp/store", "objLevelInfoOp/next",
          "objStar/star1", "objStar/star3", "objLoadTexture", "textCoin", "textStar"}},
        // Horse selection and upgrade.
        {"UI/HorseSelectUI",
         {"objOperateUiParent/back",
          "objOperateUiParent/pay",
          "objOperateUiParent/store",
          "objOperateUiParent/rein",
          "objOperateUiParent/shoe",
          "objOperateUiParent/saddle",
          "objOperateUiParent/whip",
          "objOperateUiParent/start",
          "objOperateUiParent/left",
          "objOperateUiParent/right",
          "childOfRein",
          "childOfSaddle",
          "childOfShoe",
          "childOfWhip",
          "textures/textureSelect",
          "textures/textureNoSelect",
          "textPay",
          "oSmallCoinFlag",
          "textLevelValue",
          "textRemark",
          "textCoin",
          "textStar",
          "textHorseName",
          "textSpeedValue",
          "textStaminaValue",
          "textPowerValue",
          "widthOfBackgroundBar",
          "textureSpeed",
          "textureStamina",
          "texturePower",
          "heightEquipBackgroundBar",
          "textureRein",
          "textureSaddle",
          "textureShoe",
          "textureWhip",
          "arrHorseStar/star1",
          "arrHorseStar/star7",
          "SpeedOFF",
          "PowerOFF",
          "StaminaOFF"}},
        {"UI/UpdateHorseUI",
         {"objOperateUiParent/back",
          "objOperateUiParent/left",
          "objOperateUiParent/right",
          "objOperateUiParent/store",
          "objOperateUiParent/dailytask",
          "objOperateUiParent/pay",
          "objOperateUiParent/shoe",
          "objOperateUiParent/rein",
          "objOperateUiParent/saddle",
          "objOperateUiParent/whip",
          "objOperateUiParent/payHorse",
          "objOperateUiParent/videoad",
          "objOperateUiParent/g",
          "oUpdateEquipIconParent",
          "childOfRein",
          "childOfSaddle",
          "childOfShoe",
          "childOfWhip",
          "textures/textureSelect",
          "textures/textureNoSelect",
          "oPayHorseParentUI",
          "textHorsePrice",
          "oPayHorseSmallCoinFlag",
          "textUnlockInfo",
          "textUnlockBackground",
          "textPay",
          "oSmallCoinFlag",
          "textLevelValue",
          "textRemark",
          "textCoin",
          "textStar",
          "textHorseName",
          "textSpeedValue",
          "textStaminaValue",
          "textPowerValue",
          "widthOfBackgroundBar",
          "textureSpeed",
          "textureStamina",
          "texturePower",
          "heightEquipBackgroundBar",
          "textureRein",
          "textureSaddle",
          "textureShoe",
          "textureWhip",
          "arrHorseStar/star1",
          "arrHorseStar/star7",
          "SpeedOFF",
          "PowerOFF",
          "StaminaOFF"}},
        // Settings and credits.
        {"UI/CenterUI",
         {"objCurOpUiParnet/cancel",
          "objCurOpUiParnet/gravity",
          "objCurOpUiParnet/manual",
          "objCurOpUiParnet/music",
          "objCurOpUiParnet/sound",
          "objCurOpUiParnet/sensitive",
          "objCurOpUiParnet/credit",
          "objCurOpUiParnet/notify",
          "objCurOpUiParnet/username",
          "textUserName",
          "textures/textureGravitySelect",
          "textures/textureGravityNoSelect",
          "textures/textureManualSelect",
          "textures/textureManualNoSelect",
          "objSensitiveBar",
          "objSensitiveBackground",
          "objSensitive",
          "objSoundFlag",
          "objMusicFlag",
          "objNotifyFlag"}},
        {"UI/CreditsUI", {"oCancel"}},
        // Shops and confirmations.
        {"UI/ShopWithDollarUI",
         {"objShopWithDollarUiOpParent/back",
          "objShopWithDollarUiOpParent/store",
          "objShopWithDollarUiOpParent/dailytask",
          "objShopWithDollarUiOpParent/coin",
          "objShopWithDollarUiOpParent/horse",
          "objShopWithDollarUiOpParent/offertime",
          "objShopWithDollarUiOpParent/card1",
          "objShopWithDollarUiOpParent/card2",
          "objShopWithDollarUiOpParent/card3",
          "objShopWithDollarUiOpParent/card4",
          "objShopWithDollarUiOpParent/card5",
          "objShopWithDollarUiOpParent/card6",
          "objShopWithDollarUiOpParent/videoad",
          "objShopWithDollarUiOpParent/g",
          "card1/textRemark",
          "card1/textPay",
          "card6/textRemark",
          "card6/textPay",
          "textCoinCount",
          "textStar",
          "textOfTime",
          "oOfferLight",
          "textOfCoin",
          "textOfHorse",
          "textures/textureSelectOffertime",
          "textures/textureNoSelectOffertime"}},
        {"UI/ShopWithToolUI",
         {"objShopWithToolUiOpParent/back",
          "objShopWithToolUiOpParent/store",
          "objShopWithToolUiOpParent/dailytask",
          "objShopWithToolUiOpParent/coin",
          "objShopWithToolUiOpParent/horse",
          "objShopWithToolUiOpParent/offertime",
          "objShopWithToolUiOpParent/toolAddSpeed",
          "objShopWithToolUiOpParent/toolShield",
          "objShopWithToolUiOpParent/toolAutoJump",
          "objShopWithToolUiOpParent/videoad",
          "objShopWithToolUiOpParent/g",
          "textCoin",
          "textStar",
          "textOfTime",
          "oOfferLight",
          "textOfCoin",
          "textOfHorse",
          "textOfAddSpeedCount",
          "textOfShieldCount",
          "textOfAutoJumpCount",
          "textCoinLessTip",
          "textures/textureSelectOffertime",
          "textures/textureNoSelectOffertime"}},
        {"UI/StoreInGamingUI",
         {"objOpParent/cancel", "objOpParent/toolAddSpeed", "objOpParent/toolShield",
          "objOpParent/toolAutoJump", "textCoinLessTip"}},
        {"UI/BuyToolConfirmUI", {"textTitle", "textReward", "OK", "cancel", "textOK"}},
        {"UI/RewardConfirmUI", {"textTitle", "textReward", "OK"}},
        // Daily tasks, daily login.
        {"UI/DailyTaskUI",
         {"taskItemParent", "arrSlide", "objSlideLine", "ORectRange", "opParent/cancel",
          "textures/textureEnableClaim", "textures/textureDisableClaim"}},
        {"UI/DailyTaskItemUI", {"textTaskDes", "textCoinValue", "textTaskProgress", "claim", "complete"}},
        {"UI/DailyLoginUI",
         {"objDayUIParent", "oCancel", "textures/textureEnableClaim", "textures/textureDisableClaim",
          "textures/textureGrayIcon", "textures/textureColorIcon"}},
        {"UI/LoginDayItemUI",
         {"textRemark", "textReward", "coinFlagMore", "coinFlagLess", "claimFlag", "woodTop", "woodDown",
          "woodArrow", "whiteArrow", "bigIcon", "claim"}},
        // Offer, video, first win, rating.
        {"UI/OfferTimeUI",
         {"objCurOpUiParnet/cancel", "objCurOpUiParnet/pay", "textPay", "textErrorRemark", "textOfferTime"}},
        {"UI/LevelOfferTimeUI",
         {"objCurOpUiParnet/cancel", "objCurOpUiParnet/pay", "textPay", "textErrorRemark", "textOfferTime"}},
        {"UI/VideoRewardUI", {"OK"}},
        {"UI/FirstWonRewardUI",
         {"arrToolTexture/tool0", "arrToolTexture/tool1", "arrToolTexture/tool2", "guiTextureTool",
          "guiTextCount", "objClaimReward"}},
        {"UI/RateUI", {"go", "cancel"}},
        // Menu overlays and badges.
        {"UI/TutorialEquiUp", {"oParticle", "oTutorialCamera"}},
        {"UI/StepReward", {"oFlag/flag1", "oFlag/flag2", "oFlag/flag3"}},
        {"UI/GreatPrompt", {"textGreat"}},
        {"UI/JumpLookAtStable", {"."}},
        {"UI/moregamesFirstAwake", {}},
        {"UI/DailyBonusConnectInternet", {}},
        {"UI/DailyBonusNotConnectInternet", {}},
        {"UI/BlackgroundUI", {}},
        // Race overlays.
        {"UI/GamingUI",
         {"UigamingOp/push", "UigamingOp/easy", "UigamingOp/skill", "UigamingOp/pause", "UigamingOp/left",
          "UigamingOp/right", "UigamingOp/addSpeed", "UigamingOp/autoJump", "UigamingOp/shield",
          "UigamingShow/speedvalue", "UigamingShow/staminavalue", "UigamingShow/value", "UigamingShow/speed",
          "UigamingShow/TextTask1", "UigamingShow/AddSdCount", "UigamingShow/shieldCount",
          "UigamingShow/autoJumpCount"}},
        {"UI/PauseUI",
         {"objPauseOp", "restart", "resume", "quit", "manual", "gravity", "sensitive", "oManualFlag",
          "oGravityFlag", "oCurSenstiveBar", "oCurSensitivePoint"}},
        {"UI/EndUI",
         {"uiEndOp/restart",
          "uiEndOp/next",
          "uiEndOp/quit",
          "uiEndOp/go",
          "uiEndShow",
          "textworkone",
          "textworktwo",
          "textworkthree",
          "textrewardone",
          "textrewardtwo",
          "textrewardthree",
          "textresult",
          "win",
          "failed",
          "arrCoinFlag",
          "arrStar",
          "UiTransitionOfEnd/touch",
          "textures/textureUpgrade",
          "textures/textureMyhorse",
          "textures/textureLevels"}},
        {"UI/SmallMapUI", {"player", "vectoryflag"}},
        {"UI/aiHorseInMap", {}},
        {"UI/otherGamingUI",
         {"magnetIcon", "toolAddSpeed/textLife", "toolAutoJump/textLife", "toolShield/textLife"}},
        {"UI/JumpOtherAnimationUi", {"."}},
        {"UI/TutorialUI",
         {"RingEffect/textureRing", "RingEffect/particleRing", "RingEffect/cameraTutorial",
          "RingEffect/textRemark"}},
        {"UI/WrongDirection", {}},
        {"UI/TouchArea", {"TouchArea/slideTop", "TouchArea/slideBottom"}},
        {"UI/go", {}},
        {"UI/Data1", {}},
        {"UI/Data2", {}},
        {"UI/Data3", {}},
        {"UI/LoadingUI", {}},
        {"UI/ExcellentJump", {"textAdd10"}},
        // Tutorials and the control choice.
        {"TutorialUI/ControlSelectChapter",
         {"ControlSelectChapter/gravityIcon", "ControlSelectChapter/manualIcon", "ControlSelectChapter/ok",
          "ControlSelectChapter/gravityFlag", "ControlSelectChapter/manualFlag"}},
        {"TutorialUI/PushChapter", {}},
        {"TutorialUI/JumpChapter", {"JumpFlag"}},
        {"TutorialUI/RotateManualChapter", {}},
        {"TutorialUI/RotateGravityChapter", {}},
        {"TutorialUI/GamePresentationChapter", {"blackBackground"}},
        {"TutorialUI/UseAddSpeedToolChapter", {}},
    };
    return table;
}

// The textures the screens load by path rather than through a layout.
const std::vector<std::string> kCodeTextures = {
    "Texture/ui_img_xing_xin", "Texture/ui_img_xing_xin2", "Texture/FREE01",
    "Texture/FREE02",          "Texture/redEnergy",        "Texture/blueEnergy",
};

// The search is depth first and starts with t itself, so a root can be found by its own name. When
// several objects share a name, the first one met in child order wins and the others are not seen.
// The result is null when nothing matches.
eng::Transform* FindAnywhere(eng::Transform& t, const std::string& name) {
    if (t.gameObject().name() == name) return &t;
    for (eng::Transform* c : t.children())
        if (eng::Transform* hit = FindAnywhere(*c, name)) return hit;
    return nullptr;
}

// Entries are read in three forms, tested in this order: the root mark, a plain name, and a parent
// with a child. The root mark has to come first because it contains no slash and would otherwise
// be searched for as an object's name.
bool HasName(eng::Transform& root, const std::string& entry) {
    if (entry == ".") return root.gameObject().GetComponent<eng::GUITexture>() != nullptr;
    const auto slash = entry.find('/');
    if (slash == std::string::npos) return FindAnywhere(root, entry) != nullptr;
    // The text is split at the first slash. For "textures/textureLock" the object "textures" may
    // sit at any depth, but "textureLock" is then looked up from that object only. Just the first
    // object with the parent's name is tried, so a second one that does hold the child does not
    // help.
    eng::Transform* parent = FindAnywhere(root, entry.substr(0, slash));
    // A missing parent counts as a missing name, and the null check keeps Find from being called
    // on it.
    return parent && parent->Find(entry.substr(slash + 1)) != nullptr;
}

// Visits t before its children, down the whole tree. A return inside fn ends the work for that one
// object only: its children and the rest of the tree are still visited. The callbacks below rely
// on this to skip single objects. fn runs before the child list is read, so it should leave the
// hierarchy alone.
template <typename Fn> void Walk(eng::Transform& t, const Fn& fn) {
    fn(t);
    for (eng::Transform* c : t.children())
        Walk(*c, fn);
}

// Engine and asset state is global, so it is reset on both sides of a test: before it, to start
// from a known state whatever ran earlier, and after it, to leave nothing for the next suite.
class LayoutsTest : public testing::Test {
protected:
    void SetUp() override {
        eng::ResetEngine();
        eng::Assets::Reset();
        // GUI rectangles are computed in pixels from the screen size, so the limits of 800 and 480
        // in the on-screen test hold only with this size.
        eng::Screen::SetSize(800, 480);
        // The loader finds a component by the "type" string in the layout, and a type that is not
        // registered is a load error. The registrations therefore have to be done before a test
        // instantiates a layout. They also outlast a later Assets::Reset, which the broken-layout
        // test calls before each of its cases.
        eng::RegisterGuiComponents();
        eng::RegisterRenderComponents();
        eng::RegisterAnimComponents();
        RegisterUiComponents(); // the screens that layouts name on their roots
        ChangeParticleCoordinate::RegisterComponent();
    }
    void TearDown() override {
        eng::ResetEngine();
        eng::Assets::Reset();
    }
};

// Covers one direction, from the table to the files: what the table lists must load and hold its
// names. The next test covers the other direction, from the files to the table.
TEST_F(LayoutsTest, EveryLayoutLoadsAndHoldsTheNamesItsScreenLooksUp) {
    for (const LayoutNames& layout : Table()) {
        SCOPED_TRACE(layout.path);
        // A pointer is used because the object is created inside the try block but needed after
        // it. The catch branch continues with the next layout, so root is set whenever the code
        // below runs.
        eng::GameObject* root = nullptr;
        try {
            root = &eng::Assets::Instantiate(layout.path);
        } catch (const std::exception& e) {
            // The failure is recorded and the loop goes on, so one run reports each layout that
            // does not load instead of stopping at the first. The loader's message already names
            // the file and the field.
            ADD_FAILURE() << e.what();
            continue;
        }
        for (const std::string& name : layout.names)
            EXPECT_TRUE(HasName(root->transform(), name)) << layout.path << " lacks \"" << name << "\"";
        // Each texture a layout names is a real picture (the loader checked it exists; its size says the
        // file is a readable PNG).
        Walk(root->transform(), [&](eng::Transform& t) {
            // A GUITexture may have an empty texture path, which means there is no picture to
            // load, so such objects are passed over.
            if (auto* tex = t.gameObject().GetComponent<eng::GUITexture>(); tex && !tex->texture().empty()) {
                auto loaded = eng::Textures::TryLoad(tex->texture());
                // Inside the lambda, ASSERT returns from the lambda alone. It protects the use of
                // loaded on the next line, while the walk continues with the next object and the
                // test with the next layout.
                ASSERT_TRUE(loaded) << tex->texture();
                EXPECT_GT(loaded->width(), 0) << tex->texture();
            }
        });
    }
}

// Without this scan, a layout file could be added and shipped with none of its names checked,
// since the other tests see only what the table lists.
TEST_F(LayoutsTest, EveryShippedLayoutFileIsChecked) {
    std::set<std::string> listed;
    for (const LayoutNames& layout : Table())
        listed.insert(layout.path);
    namespace fs = std::filesystem;
    const fs::path root = eng::Resources::Root();
    // These two folders are searched with their subfolders, which is how
    // "UI/UI_Level/level_select" is reached. Layouts kept in another folder would not be seen
    // until that folder is added here.
    for (const char* folder : {"UI", "TutorialUI"})
        for (const auto& entry : fs::recursive_directory_iterator(root / folder)) {
            // Files of other kinds may lie in the same folders and are not layouts.
            if (entry.path().extension() != ".json") continue;
            // Turns a file name into the table's form: UI/UI_Level/level_select.json under the
            // root becomes "UI/UI_Level/level_select". generic_string writes forward slashes on
            // each platform; native separators would not match the table on Windows.
            const std::string path = fs::relative(entry.path(), root).replace_extension().generic_string();
            EXPECT_TRUE(listed.count(path)) << path << " is shipped but no test checks its names";
        }
}

// The layouts are written by tools/uiart: a hand edit of a shipped file would be lost at the next
// `make uiart`, so the committed files must be exactly what the generator writes.
TEST_F(LayoutsTest, ShippedLayoutsAreWhatTheGeneratorWrites) {
    std::set<std::string> listed;
    for (const LayoutNames& layout : Table())
        listed.insert(layout.path);
    // The loop runs over what the generator builds, so it catches a layout that was added there
    // but whose file was not written, or that has no entry in the table.
    for (const uiart::Layout& layout : uiart::BuildLayouts()) {
        SCOPED_TRACE(layout.path);
        EXPECT_TRUE(listed.count(layout.path)) << "no test checks the names of " << layout.path;
        std::ifstream in(eng::Resources::FullPath(layout.path + ".json"));
        // This ASSERT stands in the test body itself, so a missing file ends the whole test. Going
        // on would hand an unopened stream to the parser.
        ASSERT_TRUE(in) << layout.path << ".json is not shipped";
        const nlohmann::json shipped = nlohmann::json::parse(in);
        // The generator's value is written out and parsed again so that both sides have come
        // through JSON text. Numbers then have the same type and rounding on each side. The
        // comparison is between values, so white space and the order of keys in the shipped file
        // make no difference.
        EXPECT_EQ(shipped, nlohmann::json::parse(layout.json.dump()))
            << layout.path
            << ".json differs from the generator's output: edit tools/uiart/Layouts.cpp and run "
            << "make uiart";
    }
}

TEST_F(LayoutsTest, TexturesTheScreensLoadByPathExist) {
    // Works on a copy because the level pictures are added to it, while kCodeTextures stays
    // constant.
    std::vector<std::string> paths = kCodeTextures;
    // Each group needs two pictures, one in the small icon folder and one in the big one, both
    // named after the group. A new group is covered here as soon as Groups() returns it.
    for (const char* group : level_pictures::Groups()) {
        paths.push_back(std::string(level_pictures::kSmallIconFolder) + group);
        paths.push_back(std::string(level_pictures::kBigIconFolder) + group);
    }
    for (const std::string& p : paths)
        EXPECT_TRUE(eng::Textures::TryLoad(p)) << p;
}

// The buttons and pictures a player sees when a screen opens lie on the 800 x 480 screen. Objects parked
// outside on purpose (a remark waiting at x 1.5), full-screen dimmers and the parts that screens place
// themselves (tiles, list items, map icons) are left out.
TEST_F(LayoutsTest, VisiblePicturesStayOnTheDesignScreen) {
    // The strings must equal the paths in Table(). If a layout is renamed there but not here, it
    // is no longer left out and its pictures are measured.
    const std::set<std::string> placedByCode = {"UI/UI_Level/level_select", "UI/UI_Level/clickbtnoflevel",
                                                "UI/LoginDayItemUI", "UI/aiHorseInMap"};
    for (const LayoutNames& layout : Table()) {
        if (placedByCode.count(layout.path)) continue;
        SCOPED_TRACE(layout.path);
        // No frame is stepped after loading, so the rectangles measured are those the layout
        // gives, before a clip such as the offer button's entry has moved anything.
        eng::GameObject& root = eng::Assets::Instantiate(layout.path);
        Walk(root.transform(), [&](eng::Transform& t) {
            auto* tex = t.gameObject().GetComponent<eng::GUITexture>();
            // Objects without a picture and hidden ones are skipped one by one. A visible child of
            // a skipped object is still measured, because the walk goes on below it.
            if (!tex || !tex->visible()) return;
            const eng::Vector2 a = tex->anchor();
            // An anchor outside 0 to 1 on either axis marks an object as parked, as with x 1.5.
            // The limits themselves count as on screen, so a picture anchored exactly at an edge
            // is checked and must not hang over it.
            if (a.x < 0 || a.x > 1 || a.y < 0 || a.y > 1) return;
            const eng::Rect r = tex->GetScreenRect();
            // Both sizes must reach the screen's for a picture to pass as full-screen. A bar 800
            // wide and 60 high is still checked.
            if (r.width >= 800 && r.height >= 480) return;
            // One pixel of overhang is allowed on each side for rounding. A picture at x 700 with
            // width 100.5 ends at 800.5 and passes; with width 102 it ends at 802 and fails.
            EXPECT_GE(r.x, -1.0f) << t.gameObject().name();
            EXPECT_GE(r.y, -1.0f) << t.gameObject().name();
            EXPECT_LE(r.x + r.width, 801.0f) << t.gameObject().name();
            EXPECT_LE(r.y + r.height, 481.0f) << t.gameObject().name();
        });
    }
}

// A broken layout fails when it is loaded, and the message names the file, the object and the field.
TEST_F(LayoutsTest, BrokenLayoutsFailNamingFileObjectAndField) {
    // what labels the case in a failure trace, component is the JSON text of the one faulty
    // component, and expected lists pieces that must each occur in the error message. Matching
    // pieces rather than the full text lets the wording change as long as file, object and field
    // stay named.
    struct Case {
        const char* what;
        const char* component;
        std::vector<std::string> expected;
    };
    // Each case has a single fault, so the message can only come from the check it is meant for.
    // The short rect case uses an empty texture for this reason: a picture that does not exist
    // would be a second fault.
    const Case cases[] = {
        {"missing texture",
         R"({"type": "GUITexture", "texture": "Texture/UI/no_such_picture"})",
         {"UI/Broken.json", "Broken/button", "field \"texture\"", "Texture/UI/no_such_picture"}},
        {"short rect",
         R"({"type": "GUITexture", "texture": "", "rect": [1, 2, 3]})",
         {"UI/Broken.json", "Broken/button", "\"rect\""}},
        {"misspelt field",
         R"({"type": "GUIText", "txet": "Start"})",
         {"UI/Broken.json", "Broken/button", "txet"}},
        {"unknown alignment",
         R"({"type": "GUIText", "alignment": "Centre"})",
         {"UI/Broken.json", "Broken/button", "\"alignment\""}},
        {"unknown component", R"({"type": "GUIButton"})", {"UI/Broken.json", "Broken/button", "GUIButton"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The directory object must live until the layout has been loaded, so it is declared in
        // the loop body ahead of the write and the load. Each case gets a fresh one.
        trv_test::TempAssetDir dir;
        // The cases all use the path "UI/Broken", so asset state is reset before each load to keep
        // one case from meeting what an earlier one left behind.
        eng::Assets::Reset();
        // The component text is placed in the component list of a child called "button". The root
        // is given no name in the file, yet the expected text is "Broken/button": an unnamed root
        // takes the last part of its path.
        dir.Write("UI/Broken.json",
                  std::string(R"({"children": [{"name": "button", "components": [)") + c.component + "]}]}");
        // Only a ResourceError is asked for, and its text is returned for the checks below. The
        // lambda throws away the instantiated object, since a load that succeeds is already a
        // failure here.
        const std::string message =
            trv_test::ErrorOf<eng::ResourceError>([] { eng::Assets::Instantiate("UI/Broken"); });
        for (const std::string& part : c.expected)
            EXPECT_NE(message.find(part), std::string::npos) << "\"" << message << "\" lacks " << part;
    }
}

// The clips the screens play by name sit on the objects they play them on.
TEST_F(LayoutsTest, ClipsTheScreensPlayAreOnTheirObjects) {
    // One row stands for one object in one layout. A control that several screens share, such as
    // "offertime", has a row for each of those layouts, because each layout file carries its own
    // copy of the object and its clips.
    struct Clips {
        const char* layout;
        const char* object; // "." for the root, else a name found anywhere in the layout
        std::vector<std::string> clips;
    };
    const Clips table[] = {
        {"UI/TitleUI", ".", {"titleShowAnimation", "titleDisappearAnimation"}},
        {"UI/MainUI", "offertime", {"OfferTimeUpUI"}},
        {"UI/MainUI", "textOfTime", {"OfferTimeUpText"}},
        {"UI/ShopWithDollarUI", "offertime", {"OfferTimeUpUI"}},
        {"UI/ShopWithDollarUI", "textOfTime", {"OfferTimeUpText"}},
        {"UI/ShopWithDollarUI", "g", {"VidelAdBtn"}},
        {"UI/ShopWithToolUI", "offertime", {"OfferTimeUpUI"}},
        {"UI/ShopWithToolUI", "textOfTime", {"OfferTimeUpText"}},
        {"UI/ShopWithToolUI", "g", {"VidelAdBtn"}},
        {"UI/LevelUI", "g", {"VidelAdBtn"}},
        {"UI/UpdateHorseUI", "g", {"VidelAdBtn"}},
        {"UI/ExcellentJump", ".", {"ExcellentDisappearAnim"}},
    };
    for (const Clips& c : table) {
        SCOPED_TRACE(std::string(c.layout) + " " + c.object);
        eng::GameObject& root = eng::Assets::Instantiate(c.layout);
        // The "." mark is resolved here, because FindAnywhere would take it for an object's name
        // and return null.
        eng::Transform* t =
            std::string(c.object) == "." ? &root.transform() : FindAnywhere(root.transform(), c.object);
        // The two ASSERTs guard the pointers used after them, so a missing object or Animation
        // component ends the test at that row. A missing clip is only recorded, and the remaining
        // clips and rows are still checked.
        ASSERT_NE(t, nullptr);
        auto* anim = t->gameObject().GetComponent<eng::Animation>();
        ASSERT_NE(anim, nullptr);
        for (const std::string& clip : c.clips)
            EXPECT_NE(anim->GetState(clip), nullptr) << clip;
    }
}

// The offer button animates into place when its screen opens, and the screens capture its hit rectangle
// again 1 s later: by then it must stand where the layout puts it.
TEST_F(LayoutsTest, TheOfferButtonHasLandedOneSecondAfterItsScreenOpens) {
    for (const char* layout : {"UI/MainUI", "UI/ShopWithDollarUI", "UI/ShopWithToolUI"}) {
        SCOPED_TRACE(layout);
        eng::GameObject& root = eng::Assets::Instantiate(layout);
        eng::Transform* button = FindAnywhere(root.transform(), "offertime");
        ASSERT_NE(button, nullptr);
        // The position is read before the first step, while the button still stands where the
        // layout puts it. Read any later, it would already include the clip's offset and the
        // comparison at the end would prove nothing.
        const eng::Vector3 placed = button->localPosition();
        eng::SceneManager::Step();
        // This makes sure the clip is really playing. Without it, a button that never moved would
        // also pass the landing check below.
        EXPECT_GT(button->localPosition().y, placed.y + 0.05f) << "the button should start above its place";
        // With the step above, 61 frames have run by the end, one more than the 60 that make up a
        // second, so the clip has had its full second when the position is compared.
        for (int i = 0; i < 60; ++i)
            eng::SceneManager::Step();
        EXPECT_NEAR(button->localPosition().x, placed.x, 1e-4f);
        EXPECT_NEAR(button->localPosition().y, placed.y, 1e-4f);
        // The layouts share one scene, so this one is destroyed and a further frame is run before
        // the next is loaded. Each round then starts without the previous screen's objects.
        eng::GameObject::Destroy(&root);
        eng::SceneManager::Step();
    }
}

// Complements the broken-layout cases: here there is no file to parse, so the path asked for is
// the one thing the message can name. Only that piece is checked, and the rest of the wording is
// free.
TEST_F(LayoutsTest, ALayoutThatIsNotThereNamesItsPath) {
    const std::string message =
        trv_test::ErrorOf<eng::ResourceError>([] { eng::Assets::Instantiate("UI/NoSuchScreen"); });
    EXPECT_NE(message.find("UI/NoSuchScreen"), std::string::npos) << message;
}

} // namespace
