// The shared pressed look of composite buttons and texts: one of each at a time.
#include "game/ui/UiFixture.hpp"

#include "engine/gui/GUITexture.hpp"
#include "ui/ButtonUpDownState.hpp"

using namespace ui_test;
using eng::Rect;

namespace {

class ButtonUpDownStateTest : public UiTest {
protected:
    // The parts start at x = 100, 101 and 102 and are otherwise alike, so a result shows which
    // part it came from. The pointers belong to the created objects and are not to be deleted.
    std::vector<eng::GUITexture*> Composite(const char* name) {
        std::vector<eng::GUITexture*> parts;
        for (int i = 0; i < 3; ++i) {
            auto& t = eng::GameObject::Create(std::string(name) + std::to_string(i))
                          .AddComponent<eng::GUITexture>();
            t.SetPixelRect({100.0f + i, 50.0f, 80.0f, 40.0f});
            parts.push_back(&t);
        }
        return parts;
    }
};

TEST_F(ButtonUpDownStateTest, ASecondCompositeStaysAsItIsUntilTheFirstIsReleased) {
    auto first = Composite("rein"), second = Composite("shoe");
    // Index 0 names the special part, which shrinks by plain scaling: 100, 50, 80, 40 times 0.9
    // gives 90, 45, 72, 36. Part 1 follows another rule: x = 101 - 10.2 = 90.8 and y = 1 + 45 =
    // 46.
    ButtonUpDownState::BtnDownState(first, 0, true, 100.0f, 50.0f, true);
    EXPECT_EQ(first[0]->pixelRect(), (Rect{90.0f, 45.0f, 72.0f, 36.0f}))
        << "the special texture shrinks in place";
    EXPECT_FLOAT_EQ(first[1]->pixelRect().x, 101.0f - 0.102f * 100.0f);
    EXPECT_FLOAT_EQ(first[1]->pixelRect().y, 0.02f * 50.0f + 0.9f * 50.0f);
    EXPECT_FLOAT_EQ(first[1]->transform().position().y, 0.005f) << "the equipment mark rises";

    // The first composite still holds the shared pressed state, so this call changes nothing. The
    // same group can be pressed only after BtnUpState below.
    ButtonUpDownState::BtnDownState(second, 0, false, 100.0f, 50.0f, false);
    EXPECT_EQ(second[0]->pixelRect(), (Rect{100.0f, 50.0f, 80.0f, 40.0f}));

    ButtonUpDownState::BtnUpState(first, true);
    EXPECT_EQ(first[1]->pixelRect(), (Rect{101.0f, 50.0f, 80.0f, 40.0f}));
    EXPECT_FLOAT_EQ(first[1]->transform().position().y, 0.0f);
    // Part 2 is the special one now, so part 0 takes the shift of the others; with both flags
    // false its x becomes 105.
    ButtonUpDownState::BtnDownState(second, 2, false, 100.0f, 50.0f, false);
    EXPECT_FLOAT_EQ(second[0]->pixelRect().x, 100.0f + 0.05f * 100.0f);
}

TEST_F(ButtonUpDownStateTest, APressedTextShrinksToNinetyPercentAndComesBack) {
    eng::Transform& text = eng::GameObject::Create("label").transform();
    text.SetLocalScale({2.0f, 1.0f, 3.0f});
    ButtonUpDownState::DownStateOfText(text);
    ButtonUpDownState::DownStateOfText(text); // pressed already: no second shrink
    // Only x and y shrink, z stays 3. A second shrink would have given 1.62 and 0.81.
    EXPECT_EQ(text.localScale(), eng::Vector3(1.8f, 0.9f, 3.0f));
    ButtonUpDownState::UpStateOfText(text);
    EXPECT_EQ(text.localScale(), eng::Vector3(2.0f, 1.0f, 3.0f));
}

} // namespace
