// The texture registry: generated images, PNG files, errors that name the path, unloading.
#include "RenderModelFixture.hpp"

#include "engine/render/MipChain.hpp"
#include "engine/render/ProceduralTexture.hpp"
#include "engine/render/RenderComponents.hpp"
#include "engine/render/Textures.hpp"
#include "engine/render/gl/ImageIO.hpp"
#include "engine/resources/Assets.hpp"
#include "engine/resources/Resources.hpp"

#include "support/TempDir.hpp"

#include <array>
#include <filesystem>
#include <fstream>
#include <memory>

using namespace eng;
namespace fs = std::filesystem;

namespace {

class TextureTest : public trv_test::RenderModel {
protected:
    void SetUp() override {
        RenderModel::SetUp();
        m_oldRoot = Resources::Root();
        m_tmp = std::make_unique<testsupport::TempDir>("textures");
        m_root = m_tmp->Dir();
        fs::create_directories(m_root / "Texture");
        Resources::SetRoot(m_root.string());
    }
    void TearDown() override {
        Resources::SetRoot(m_oldRoot);
        Textures::SetDecoder(nullptr);
        m_tmp.reset();
        RenderModel::TearDown();
    }
    // A 3 x 2 PNG: bottom row red, green, blue; top row white, black, half-transparent grey.
    void WriteSample(const std::string& name) {
        std::vector<uint8_t> px = {255, 0,   0,   255, 0, 255, 0, 255, 0,   0,   255, 255,
                                   255, 255, 255, 255, 0, 0,   0, 255, 128, 128, 128, 128};
        std::string error;
        ASSERT_TRUE(WritePng((m_root / "Texture" / (name + ".png")).string(), 3, 2, px, error)) << error;
    }
    std::unique_ptr<testsupport::TempDir> m_tmp;
    fs::path m_root;
    std::string m_oldRoot;
};

} // namespace

TEST_F(TextureTest, GeneratorsRunOnceAndShareTheirTexture) {
    int runs = 0;
    Textures::RegisterGenerator("Texture/Grass", [&](const std::string& n) {
        ++runs;
        return procedural::Checker(n, 8, 2, {0, 1, 0, 1}, {0, 0.5f, 0, 1});
    });
    TexturePtr a = Textures::Load("Texture/Grass");
    TexturePtr b = Textures::Load("Texture/Grass");
    EXPECT_EQ(a, b);
    EXPECT_EQ(runs, 1);
    EXPECT_EQ(a->width(), 8);
    EXPECT_FLOAT_EQ(a->GetPixel(0, 0).y, 1.0f);
    EXPECT_NEAR(a->GetPixel(4, 0).y, 0.5f, 1.0f / 255);
    ASSERT_NE(Textures::Load("Particle/Default"), nullptr); // built in
}

TEST_F(TextureTest, PngFilesLoadTheirSizeAndDecodeBottomRowFirst) {
    WriteSample("sample");
    TexturePtr t = Textures::Load("Texture/sample");
    EXPECT_EQ(t->width(), 3);
    EXPECT_EQ(t->height(), 2);
    EXPECT_TRUE(t->pixels().empty()); // headless: nothing decoded yet
    std::string error;
    EXPECT_FALSE(t->EnsurePixels(&error));
    EXPECT_NE(error.find("no image decoder"), std::string::npos);
    Textures::SetDecoder(DecodeImageFile);
    ASSERT_TRUE(t->EnsurePixels(&error)) << error;
    const Vector4 bottomLeft = t->GetPixel(0, 0), bottomRight = t->GetPixel(2, 0),
                  topRight = t->GetPixel(2, 1);
    EXPECT_FLOAT_EQ(bottomLeft.x, 1.0f);
    EXPECT_FLOAT_EQ(bottomRight.z, 1.0f);
    EXPECT_NEAR(topRight.w, 128.0f / 255.0f, 1e-6f);
    EXPECT_EQ(Textures::Load("Texture/sample.png"), Textures::Load("Texture/sample.png"));
}

TEST_F(TextureTest, MissingOrBrokenFilesNameThePath) {
    try {
        Textures::Load("Texture/nothing_here");
        FAIL() << "no error";
    } catch (const ResourceError& e) {
        EXPECT_NE(std::string(e.what()).find("Texture/nothing_here"), std::string::npos) << e.what();
    }
    EXPECT_EQ(Textures::TryLoad("Texture/nothing_here"), nullptr);
    std::ofstream(m_root / "Texture" / "broken.png") << "not a png at all, just text";
    try {
        Textures::Load("Texture/broken");
        FAIL() << "no error";
    } catch (const ResourceError& e) {
        EXPECT_NE(std::string(e.what()).find("Texture/broken"), std::string::npos) << e.what();
        EXPECT_NE(std::string(e.what()).find("not a PNG"), std::string::npos) << e.what();
    }
    // A real header with a corrupt body loads, but cannot be decoded, and says so.
    WriteSample("cut");
    fs::resize_file(m_root / "Texture" / "cut.png", 40);
    TexturePtr cut = Textures::Load("Texture/cut");
    Textures::SetDecoder(DecodeImageFile);
    std::string error;
    EXPECT_FALSE(cut->EnsurePixels(&error));
    EXPECT_NE(error.find("cut.png"), std::string::npos) << error;
}

TEST_F(TextureTest, UnloadUnusedAssetsFreesTexturesNothingHolds) {
    RegisterRenderComponents();
    Textures::RegisterGenerator("Texture/A", [](const std::string& n) { return procedural::SoftDisc(n, 4); });
    Textures::RegisterGenerator("Texture/B", [](const std::string& n) { return procedural::SoftDisc(n, 4); });
    Textures::Register("Texture/Pinned", procedural::SoftDisc("Texture/Pinned", 4));
    TexturePtr held = Textures::Load("Texture/A");
    Textures::Load("Texture/B");
    auto mat = Materials::Shared("Holder");
    mat->mainTexture = Textures::Load("Texture/B");
    mat.reset();
    Assets::UnloadUnusedAssets(); // the material goes first, then the texture it held
    EXPECT_TRUE(Textures::IsCached("Texture/A"));
    EXPECT_FALSE(Textures::IsCached("Texture/B"));
    EXPECT_TRUE(Textures::IsCached("Texture/Pinned"));
    EXPECT_FALSE(Materials::Exists("Holder"));
    EXPECT_NE(Textures::Load("Texture/B"), nullptr); // rebuilt on demand
}

// Mip levels built on the CPU: sizes halve rounding down to 1, each texel is the rounded mean of the
// texels it covers, and a side already 1 texel wide averages along the other side only.
TEST(MipChain, EachLevelIsTheRoundedMeanOfTheTexelsItCovers) {
    struct Case {
        int width, height;
        std::vector<uint8_t> rgba;
        int wantWidth, wantHeight;
        std::vector<uint8_t> want;
    };
    const Case cases[] = {
        // 2 x 2 to 1: (10 + 20 + 30 + 41 + 2) / 4 = 25 in red; alpha averages like any channel.
        {2, 2, {10, 0, 0, 255, 20, 0, 0, 255, 30, 0, 0, 0, 41, 0, 0, 0}, 1, 1, {25, 0, 0, 128}},
        // 4 x 1: pairs along the row.
        {4,
         1,
         {0, 0, 0, 0, 255, 255, 255, 255, 100, 0, 0, 0, 101, 0, 0, 0},
         2,
         1,
         {128, 128, 128, 128, 101, 0, 0, 0}},
        // 1 x 2: the column's two texels.
        {1, 2, {7, 7, 7, 7, 9, 9, 9, 9}, 1, 1, {8, 8, 8, 8}},
        // 3 x 3 to 1 x 1: the last row and column have no texel of their own and are left out.
        {3,
         3,
         {4, 0, 0,   0, 8, 0, 0,   0, 200, 0, 0,   0, 12, 0, 0,   0, 16, 0,
          0, 0, 200, 0, 0, 0, 200, 0, 0,   0, 200, 0, 0,  0, 200, 0, 0,  0},
         1,
         1,
         {10, 0, 0, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.width << " x " << c.height);
        const mips::Level half = mips::Half(c.width, c.height, c.rgba);
        EXPECT_EQ(half.width, c.wantWidth);
        EXPECT_EQ(half.height, c.wantHeight);
        EXPECT_EQ(half.rgba, c.want);
    }
    EXPECT_TRUE(mips::Half(4, 4, std::vector<uint8_t>(8)).rgba.empty()) << "too few bytes for the size";
}

TEST(MipChain, AFullChainEndsAtOneTexel) {
    const std::pair<std::array<int, 2>, int> cases[] = {
        {{1, 1}, 1}, {{2, 2}, 2}, {{256, 64}, 9}, {{600, 320}, 10}, {{1, 1024}, 11}};
    for (const auto& [size, levels] : cases)
        EXPECT_EQ(mips::LevelCount(size[0], size[1]), levels) << size[0] << " x " << size[1];
    // Halving down the chain reaches 1 x 1 in exactly that many levels.
    mips::Level l{600, 320, std::vector<uint8_t>(600 * 320 * 4, 90)};
    int n = 1;
    while (l.width > 1 || l.height > 1) {
        l = mips::Half(l);
        ++n;
        EXPECT_EQ(l.rgba, std::vector<uint8_t>(static_cast<size_t>(l.width * l.height * 4), 90));
    }
    EXPECT_EQ(n, 10);
}
