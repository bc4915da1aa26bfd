#pragma once
// The texture registry: procedural images by name and PNG files under the assets folder.
//
// `Load("Texture/grass")` returns, in this order: a texture registered under that name, the image a
// registered generator makes for it, or "<assets>/Texture/grass.png". The result is cached, so every
// material that loads a name shares one texture. A missing or malformed file throws ResourceError
// naming the path. "Particle/Default" (a soft white disc) is always there.
#include "engine/render/Texture.hpp"

#include <functional>
#include <string>

namespace eng {

class Textures {
public:
    using Generator = std::function<TexturePtr(const std::string& name)>;

    static TexturePtr Load(const std::string& path);
    // Null when the name is neither registered, generated nor a file.
    static TexturePtr TryLoad(const std::string& path);
    // Registered textures stay until replaced (UnloadUnused keeps them: nothing could rebuild them).
    static void Register(const std::string& name, TexturePtr texture);
    // A generator runs on the first Load of its name; its texture is cached like a file's.
    static void RegisterGenerator(const std::string& name, Generator generator);
    static bool IsCached(const std::string& name);

    // A plain white 4x4 texture, for untextured draws.
    static TexturePtr White();

    // Image file decoding, installed by the GL backend. Without one, file textures keep no pixels.
    static void SetDecoder(ImageDecoder decoder);
    static const ImageDecoder& Decoder();

    // Drops cached file and generated textures that nothing else holds (a later Load rebuilds them).
    static size_t UnloadUnused();
    static size_t cachedCount();
    // Forgets every cached texture and registered generator; the built-ins come back and the decoder
    // stays (it belongs to the backend).
    static void Reset();
};

} // namespace eng
