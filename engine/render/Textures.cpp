/*
 * Resolves texture names through one process-wide registry: the cache first, then a generator,
 * then a PNG file of which only the header is read. What a lookup makes is cached under the name
 * exactly as it was asked for, so later lookups return the same object. Textures registered by
 * hand are also pinned, which keeps UnloadUnused from dropping them.
 */
#include "engine/render/Textures.hpp"

#include "engine/render/ProceduralTexture.hpp"
#include "engine/resources/Resources.hpp"

#include <array>
#include <fstream>
#include <map>

namespace eng {
namespace {

struct Registry {
    std::map<std::string, TexturePtr> cache;
    std::map<std::string, Textures::Generator> generators;
    std::map<std::string, bool> pinned; // registered by hand: nothing could rebuild them
    TexturePtr white;
    ImageDecoder decoder;
};
// Textures every scene may name without registering them.
void AddBuiltins(Registry& r) {
    r.generators["Particle/Default"] = [](const std::string& name) { return procedural::SoftDisc(name, 64); };
}

// Built on the first call, so the registry is ready, built-ins included, even for callers that run
// during static initialisation.
Registry& Reg() {
    static Registry r = [] {
        Registry fresh;
        AddBuiltins(fresh);
        return fresh;
    }();
    return r;
}

// PNG stores its integers most significant byte first; shifting gives the same value on any host,
// so 00 00 01 00 reads as 256.
uint32_t BigEndian32(const unsigned char* p) {
    return (uint32_t(p[0]) << 24) | (uint32_t(p[1]) << 16) | (uint32_t(p[2]) << 8) | uint32_t(p[3]);
}

// Reads the size from a PNG header, so a bad file fails at load and headless runs know the size
// without decoding. Throws ResourceError naming the resource path.
TexturePtr OpenPng(const std::string& path, const std::string& file) {
    std::ifstream in(file, std::ios::binary);
    // 24 bytes reach just far enough: 8 of signature, 4 of chunk length, 4 of chunk type, then the
    // width at 16 and the height at 20.
    std::array<unsigned char, 24> head{};
    in.read(reinterpret_cast<char*>(head.data()), head.size());
    static constexpr unsigned char kSignature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
    // A file that did not open or is too short fails here too, because gcount stays below 24.
    if (in.gcount() != static_cast<std::streamsize>(head.size()) ||
        !std::equal(kSignature, kSignature + 8, head.begin()) ||
        !std::equal(head.begin() + 12, head.begin() + 16, "IHDR"))
        throw ResourceError("texture " + path + ": " + file + " is not a PNG image");
    uint32_t w = BigEndian32(&head[16]), h = BigEndian32(&head[20]);
    constexpr uint32_t kMaxSide = 16384;
    // Tested while still unsigned, so a huge value cannot turn negative in the casts below.
    if (w == 0 || h == 0 || w > kMaxSide || h > kMaxSide)
        throw ResourceError("texture " + path + ": " + file + " has an invalid size");
    return Texture::FromFile(path, file, static_cast<int>(w), static_cast<int>(h));
}

std::string PngPath(const std::string& path) {
    // The match is case-sensitive and needs a character before the dot: "a.png" is kept, while
    // "a.PNG" becomes "a.PNG.png".
    const bool hasExt = path.size() > 4 && path.compare(path.size() - 4, 4, ".png") == 0;
    return Resources::FullPath(hasExt ? path : path + ".png");
}

} // namespace

TexturePtr Textures::TryLoad(const std::string& path) {
    Registry& r = Reg();
    if (auto it = r.cache.find(path); it != r.cache.end()) return it->second;
    TexturePtr t;
    if (auto g = r.generators.find(path); g != r.generators.end()) {
        t = g->second(path);
    } else {
        std::string file = PngPath(path);
        if (!std::ifstream(file, std::ios::binary)) return nullptr;
        t = OpenPng(path, file);
    }
    // A null from a generator is not cached, so the generator runs again at the next request.
    if (t) r.cache[path] = t;
    return t;
}

TexturePtr Textures::Load(const std::string& path) {
    TexturePtr t = TryLoad(path);
    if (!t) throw ResourceError("texture " + path + " not found (no generator and no " + PngPath(path) + ")");
    return t;
}

void Textures::Register(const std::string& name, TexturePtr texture) {
    if (texture) {
        Reg().cache[name] = std::move(texture);
        Reg().pinned[name] = true;
    } else {
        Reg().cache.erase(name);
        Reg().pinned.erase(name);
    }
}

void Textures::RegisterGenerator(const std::string& name, Generator generator) {
    // A texture already cached under this name is still returned; the new generator runs only once
    // that entry is gone.
    Reg().generators[name] = std::move(generator);
}

bool Textures::IsCached(const std::string& name) {
    return Reg().cache.count(name) != 0;
}

TexturePtr Textures::White() {
    Registry& r = Reg();
    if (!r.white) r.white = std::make_shared<Texture>("white", 4, 4);
    return r.white;
}

void Textures::SetDecoder(ImageDecoder decoder) {
    Reg().decoder = std::move(decoder);
}

const ImageDecoder& Textures::Decoder() {
    return Reg().decoder;
}

size_t Textures::UnloadUnused() {
    Registry& r = Reg();
    // A use count of 1 means that the cache holds the last pointer.
    return std::erase_if(
        r.cache, [&](const auto& kv) { return kv.second.use_count() == 1 && !r.pinned.count(kv.first); });
}

size_t Textures::cachedCount() {
    return Reg().cache.size();
}

void Textures::Reset() {
    Registry& r = Reg();
    // Textures still held elsewhere live on through their shared pointers; only the registry's own
    // references go.
    r.cache.clear();
    r.generators.clear();
    r.pinned.clear();
    r.white.reset();
    AddBuiltins(r);
}

} // namespace eng
