// The texture registry: generated images, PNG files, errors that name the path, unloading.
#include "RenderModelFixture.hpp"

#include "engine/render/MipChain.hpp"
#include "engine/render/ProceduralTexture.hpp"
#include "engine/render/RenderComponents.hpp"
#include "engine/render/TextureAtlas.hpp"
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

namespace {

// A 2 x 4 image whose rows are 10, 20, 30, 40 (+ member) in red, bottom row first.
TexturePtr Rows(const std::string& name, uint8_t member) {
    auto t = std::make_shared<Texture>(name, 2, 4);
    std::vector<uint8_t> px;
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 2; ++x)
            px.insert(px.end(), {static_cast<uint8_t>(10 * (y + 1) + member), 0, 0, 255});
    t->SetPixels(2, 4, px);
    return t;
}

uint8_t RedAt(const Texture& t, int x, int y) {
    return t.pixels()[(static_cast<size_t>(y) * static_cast<size_t>(t.width()) + static_cast<size_t>(x)) * 4];
}

} // namespace

// Cells stacked in one column, each its image tiled half a height beyond either edge; a member's region
// maps its uv 0..1 onto its own image within the cell.
TEST(TextureAtlasTest, CellsHoldEachImageWithAGutterOfItsOwnRows) {
    const std::vector<TexturePtr> members = {Rows("A", 0), Rows("B", 1), Rows("C", 2)};
    const TexturePtr atlas = TextureAtlas::Pack("Atlas", members);
    ASSERT_TRUE(atlas);
    EXPECT_EQ(atlas->width(), 2);
    EXPECT_EQ(atlas->height(), 3 * 8);
    // Cell 1 (rows 8..15) holds B (rows 11, 21, 31, 41): its top two rows, the image, its bottom two.
    const uint8_t want[8] = {31, 41, 11, 21, 31, 41, 11, 21};
    for (int r = 0; r < 8; ++r)
        EXPECT_EQ(RedAt(*atlas, 1, 8 + r), want[r]) << "cell row " << r;
    for (size_t k = 0; k < members.size(); ++k) {
        EXPECT_EQ(members[k]->atlas(), atlas);
        const Vector4& region = members[k]->atlasRegion();
        EXPECT_FLOAT_EQ(region.y, 4.0f / 24.0f);
        // v = 0 lands on the image's bottom row.
        const int row = static_cast<int>(region.w * 24.0f + 0.5f);
        EXPECT_EQ(RedAt(*atlas, 0, row), 10 + k) << "member " << k;
    }
    // A material's own uv scale and offset are kept inside the region.
    Material m;
    m.mainTexture = members[2];
    m.mainTextureScale = {1, 0.5f};
    m.mainTextureOffset = {0, 0.5f};
    EXPECT_EQ(DrawnTexture(m), atlas);
    const Vector4 uv = DrawnUvScaleOffset(m);
    EXPECT_FLOAT_EQ(uv.y, 0.5f * 4.0f / 24.0f);
    EXPECT_FLOAT_EQ(uv.w, (2 * 8 + 2 + 0.5f * 4) / 24.0f);
    // An image changed after packing is drawn from itself again.
    members[2]->SetPixel(0, 0, {1, 1, 1, 1});
    members[2]->Apply();
    EXPECT_EQ(members[2]->atlas(), nullptr);
    EXPECT_EQ(DrawnTexture(m), members[2]);
    EXPECT_EQ(DrawnUvScaleOffset(m), Vector4(1, 0.5f, 0, 0.5f));
}

TEST(TextureAtlasTest, WhatCannotBePackedIsLeftAsItIs) {
    auto odd = std::make_shared<Texture>("Odd", 2, 3);
    odd->SetPixels(2, 3, std::vector<uint8_t>(24, 9));
    const std::vector<std::vector<TexturePtr>> cases = {
        {},                                                      // nothing
        {Rows("A", 0), std::make_shared<Texture>("Wide", 4, 4)}, // another size
        {odd, odd},                                              // not a power of two tall
        {Rows("B", 0), nullptr},                                 // a missing member
    };
    for (size_t i = 0; i < cases.size(); ++i) {
        EXPECT_EQ(TextureAtlas::Pack("Atlas", cases[i]), nullptr) << "case " << i;
        for (const TexturePtr& t : cases[i]) {
            if (t) {
                EXPECT_EQ(t->atlas(), nullptr) << "case " << i << " placed " << t->name();
            }
        }
    }
}
