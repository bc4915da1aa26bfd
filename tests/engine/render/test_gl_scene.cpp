// Offscreen pictures of small known scenes, checked pixel by pixel.
#include "OffscreenGL.hpp"

#include "engine/render/RenderSettings.hpp"

using namespace eng;
using trv_test::Near;
using trv_test::Rgb;

namespace {
class SceneRender : public trv_test::OffscreenGL {};
} // namespace

TEST_F(SceneRender, BoxInFrontOfTheCameraCoversTheCentre) {
    AddCamera();
    AddBox({0, 0, 5}, {0, 1, 0, 1});
    Frame();
    EXPECT_TRUE(Near(Centre(), {0, 1, 0}));
    EXPECT_TRUE(Near(At(2, 2), {0, 0, 0})); // the corners see the background
    EXPECT_TRUE(Near(At(kWidth - 3, kHeight - 3), {0, 0, 0}));
}
