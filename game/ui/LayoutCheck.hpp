#pragma once
// Checks of a freshly built layout that the prefab reader cannot make alone.
#include <string>

namespace eng {
class GameObject;
}

class LayoutCheck {
public:
    // Every GUITexture of the tree names a texture that exists; throws eng::ResourceError naming the
    // layout, the object and the field otherwise.
    static void Textures(const eng::GameObject& root, const std::string& layout);
    // "Root/child/leaf" of an object below (or at) `root`, as the layout file names it.
    static std::string PathOf(const eng::GameObject& object, const eng::GameObject& root);
};
