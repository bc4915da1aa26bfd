#pragma once
// The two looks of an AI horse: the renderer of the horse's body and the renderer of its rider, whose
// textures the line-up sets so that the field of horses tells apart.
//
// Design: the renderers are found by path below the object ("body", "rider" unless the prefab names
// others) when a texture is first set, so the component works whatever order the prefab builds its
// children in. A missing renderer is simply not textured.
#include "engine/core/Behaviour.hpp"
#include "engine/render/MeshRenderer.hpp"
#include "engine/render/Texture.hpp"

#include <string>

class HourseMaterial : public eng::Behaviour {
public:
    std::string strHorsePath = "body";
    std::string strPersonPath = "rider";

    void SetHorseTexture(const eng::TexturePtr& texture);
    void SetPersonTexture(const eng::TexturePtr& texture);

    eng::MeshRenderer* horseMaterial() const;
    eng::MeshRenderer* personMaterial() const;

    // Registers "HourseMaterial" with the prefab component registry: { ["horse": path], ["person": path] }.
    static void RegisterComponent();

private:
    eng::MeshRenderer* RendererAt(const std::string& path) const;
};
