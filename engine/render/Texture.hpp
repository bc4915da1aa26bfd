#pragma once
// A 2D RGBA image that materials and GUI textures draw with.
//
// Design: the model keeps CPU pixels (row 0 at the bottom, so uv (0, 0) is the bottom-left corner) and
// a version; the GL backend uploads on first use and again when the version moves on. Textures read
// from PNG files keep only their path and size here: decoding needs the image library, which only the
// GL backend links, so pixels of a file texture appear when the backend (or a test) installs a decoder.
// Headless runs never pay for decoding.
#include "engine/math/Math.hpp"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace eng {

enum class TextureWrap { Repeat, Clamp };
enum class TextureFilter { Bilinear, Point };

class Texture {
public:
    Texture(std::string name, int width, int height);
    // A texture backed by an image file whose size is already known.
    static std::shared_ptr<Texture> FromFile(std::string name, std::string filePath, int width, int height);

    const std::string& name() const { return m_name; }
    int width() const { return m_width; }
    int height() const { return m_height; }
    const std::string& filePath() const { return m_filePath; }

    TextureWrap wrap = TextureWrap::Repeat;
    TextureFilter filter = TextureFilter::Bilinear;
    bool mipmaps = true;

    // RGBA8, width * height * 4 bytes, bottom row first. Empty for a file texture not yet decoded.
    const std::vector<uint8_t>& pixels() const { return m_pixels; }
    // Replaces the image (size may change) and asks for a new upload.
    void SetPixels(int width, int height, std::vector<uint8_t> rgba);
    void SetPixel(int x, int y, const Vector4& rgba); // 0..1 channels; no version change (call Apply)
    Vector4 GetPixel(int x, int y) const;
    void Apply() { ++m_version; }
    // Decodes a file texture through the installed decoder when its pixels are missing. False (and the
    // reason in `error`) when it cannot.
    bool EnsurePixels(std::string* error = nullptr);
    // Frees the decoded pixels of a file texture (its file still holds them; EnsurePixels decodes again)
    // without a version change, so what was uploaded from them stays current. Other textures keep theirs:
    // nothing could rebuild them.
    void DropFilePixels();

    uint64_t version() const { return m_version; }
    uint64_t id() const { return m_id; }

    // Where this image also lies in a shared atlas (TextureAtlas::Pack): the scene draws it from there,
    // its uv mapped into its region, so that objects differing only in such textures share one draw.
    // The texture keeps its own pixels for every other use. Null when not placed, or when the image
    // changed after it was packed (the atlas would show the old one).
    const std::shared_ptr<Texture>& atlas() const {
        static const std::shared_ptr<Texture> none;
        return m_atlas && m_atlasVersion == m_version ? m_atlas : none;
    }
    // The region as uv scale (xy) and offset (zw) within the atlas.
    const Vector4& atlasRegion() const { return m_atlasRegion; }
    void PlaceInAtlas(std::shared_ptr<Texture> atlas, const Vector4& region) {
        m_atlas = std::move(atlas);
        m_atlasRegion = region;
        m_atlasVersion = m_version;
    }

private:
    std::string m_name;
    std::string m_filePath;
    int m_width;
    int m_height;
    std::vector<uint8_t> m_pixels;
    uint64_t m_version = 1;
    uint64_t m_id;
    std::shared_ptr<Texture> m_atlas;
    Vector4 m_atlasRegion{1, 1, 0, 0};
    uint64_t m_atlasVersion = 0;
};

using TexturePtr = std::shared_ptr<Texture>;

// Decoded image: RGBA8, bottom row first.
struct DecodedImage {
    int width = 0;
    int height = 0;
    std::vector<uint8_t> rgba;
};
// Reads an image file. Returns false and sets `error` on failure.
using ImageDecoder = std::function<bool(const std::string& path, DecodedImage& out, std::string& error)>;

} // namespace eng
