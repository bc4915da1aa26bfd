#pragma once
// One of the straight track's four segments: it knows which of its parts wear which of the scenery
// set's seven textures, and it drops its decoration on small phones.
//
// When created: on a small phone every object of `arrHide` is hidden, destroyed and forgotten and the
// assets nothing uses any more are freed; then the descendants named in the part table are collected
// with their texture index. ChangeTexture puts each one's texture on its shared material.
#include "engine/core/Behaviour.hpp"
#include "engine/core/Object.hpp"
#include "engine/render/Texture.hpp"

#include <string_view>
#include <vector>

namespace eng {
class GameObject;
}

class CDirectFarmRender : public eng::Behaviour {
public:
    struct RenderNode {
        eng::Handle<eng::GameObject> gameObject;
        int sTextureId = 0;
    };
    struct Part {
        std::string_view name;
        int sTextureId;
    };
    // Part names and the set texture each wears.
    static const std::vector<Part>& PartTable();

    CDirectFarmRender(bool smallPhone, std::vector<eng::Handle<eng::GameObject>> hide)
        : m_bSmallPhone(smallPhone), arrHide(std::move(hide)) {}

    void Awake() override;
    void ChangeTexture(const std::vector<eng::TexturePtr>& arrTexture);

    std::vector<RenderNode> listRender;

private:
    void Collect(eng::Transform& t);

    bool m_bSmallPhone;
    std::vector<eng::Handle<eng::GameObject>> arrHide;
};
