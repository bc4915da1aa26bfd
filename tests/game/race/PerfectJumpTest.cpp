// The excellent-jump display: each raised flag plays the disappear sequence once, shows "+10" and
// hides the display a second later; while hidden it no longer reacts.
#include "RaceTestEnv.hpp"
#include "common/RaceContext.hpp"

#include "engine/core/GameObject.hpp"
#include "race/PerfectJump.hpp"

namespace {

class PerfectJumpTest : public race_test::RaceTest {
protected:
    void SetUp() override {
        RaceTest::SetUp();
        eng::Scene& scene = eng::SceneManager::Active();
        display = &scene.CreateObject("ExcellentJump");
        text = &scene.CreateObject("Add10");
        text->transform().SetParent(&display->transform(), false);
        text->SetActive(false);
        jump = &display->AddComponent<PerfectJump>();
        jump->textAdd10 = eng::Handle<eng::GameObject>(text);
    }
    eng::GameObject* display = nullptr;
    eng::GameObject* text = nullptr;
    PerfectJump* jump = nullptr;
};

TEST_F(PerfectJumpTest, NothingHappensWhileTheFlagIsDown) {
    Step(120);
    EXPECT_TRUE(display->activeSelf());
    EXPECT_FALSE(text->activeSelf());
}

TEST_F(PerfectJumpTest, AFlagRaisedBeforeTheFirstFrameIsTakenThere) {
    game::Race().bPlayDisappearAnimation = true;
    Step();
    EXPECT_FALSE(game::Race().bPlayDisappearAnimation);
    EXPECT_TRUE(text->activeSelf());
    EXPECT_TRUE(jump->IsInvoking("UnactiveGameobject"));
}

TEST_F(PerfectJumpTest, ShowsThePlusTenThenHidesTheDisplayASecondLater) {
    Step();
    game::Race().bPlayDisappearAnimation = true;
    Step();
    EXPECT_FALSE(game::Race().bPlayDisappearAnimation);
    EXPECT_TRUE(text->activeSelf());
    Step(SecondsToFrames(1.0f) - 2);
    EXPECT_TRUE(display->activeSelf());
    Step(2);
    EXPECT_FALSE(display->activeSelf());
    EXPECT_FALSE(text->activeSelf());
    // Hidden, the display leaves the flag for the next time it is shown.
    game::Race().bPlayDisappearAnimation = true;
    Step();
    EXPECT_TRUE(game::Race().bPlayDisappearAnimation);
}

} // namespace
