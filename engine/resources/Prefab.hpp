#pragma once
// A parsed prefab: a template hierarchy of named objects that Assets::Instantiate turns into scene
// objects.
//
// File format ("<assets>/Tool/ObstacleHorizon.json"; // comments allowed). The file is the root object:
//   {
//     "name": "ObstacleHorizon",        // optional for the root (default: the file name), required below
//     "position": [0, 0, 0],            // local position             (default 0, 0, 0)
//     "euler": [0, 90, 0],              // local Euler angles, degrees (default 0, 0, 0)
//     "scale": [1, 1, 1],               // local scale                (default 1, 1, 1)
//     "layer": 16,                      // 0..31                      (default 0)
//     "active": true,                   // activeSelf                 (default true)
//     "tag": "Obstacle",                //                            (default "")
//     "components": [                   // added in this order, by type name through ComponentRegistry
//       { "type": "GUITexture", "texture": "Texture/bar", "rect": [-50, -10, 100, 20] },
//       { "type": "Animation", "clips": ["Anim/BarShake"] }
//     ],
//     "children": [ { "name": "bar", ... } ]
//   }
// Every other key is an error, so a misspelt field never passes silently. A component's own fields are
// checked by its factory when the prefab is instantiated; its type name is checked at load.
#include "engine/math/Math.hpp"

#include <nlohmann/json.hpp>

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace eng {

struct PrefabComponent {
    std::string type;
    nlohmann::json fields; // the component's JSON object without "type"
};

struct PrefabNode {
    std::string name;
    Vector3 position{0.0f};
    Vector3 euler{0.0f};
    Vector3 scale{1.0f};
    int layer = 0;
    bool active = true;
    std::string tag;
    std::vector<PrefabComponent> components;
    std::vector<PrefabNode> children;

    // A descendant by path "a/b" (direct child names, in order); "" is this node. nullptr when absent.
    const PrefabNode* Find(std::string_view path) const;
    size_t CountNodes() const;
};

class Prefab {
public:
    // Builds from parsed JSON; `path` names the source in errors ("Tool/ObstacleHorizon.json").
    // Throws ResourceError naming the path, the object path and the field or component type.
    static std::shared_ptr<const Prefab> FromJson(const nlohmann::json& doc, const std::string& path);
    // Parses text (syntax errors name the line), then as FromJson.
    static std::shared_ptr<const Prefab> Parse(const std::string& text, const std::string& path);

    const std::string& path() const { return m_path; }
    const PrefabNode& root() const { return m_root; }

private:
    std::string m_path;
    PrefabNode m_root;
};

} // namespace eng
