#pragma once
// Puts the level's sky on its own object's renderer before the first frame: sky `sIndexSky` of the
// scene's list when the index is in it, otherwise the renderer keeps what it wears. The list holds
// resource paths, so only the sky shown is ever loaded.
#include "engine/core/Behaviour.hpp"

#include <string>
#include <vector>

class CUpdateSkyTexture : public eng::Behaviour {
public:
    CUpdateSkyTexture(std::vector<std::string> skies, int sIndexSky)
        : arrTextureSky(std::move(skies)), m_sIndexSky(sIndexSky) {}

    std::vector<std::string> arrTextureSky;

    void Start() override;

private:
    int m_sIndexSky;
};
