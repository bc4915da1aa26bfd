#pragma once
// Which screen class drives which layout. The layouts are plain art (tools/uiart writes them); the class
// that reads and drives one is attached by the loader when the layout is built, from this table, so
// that a layout opened by any loader (the menu scene, the race scene, the screen preview) gets its
// real screen. A layout with no class here stays bare art.
#include "engine/core/GameObject.hpp"

#include <functional>
#include <string>

class ScreenClasses {
public:
    using Attach = std::function<void(eng::GameObject& root)>;
    // Registers the class of the layout at `path` ("UI/ShopWithToolUI"); a later call replaces it.
    static void Register(const std::string& path, Attach attach);
    template <typename T> static void Register(const std::string& path) {
        // A layout that names its class itself keeps the one it names.
        Register(path, [](eng::GameObject& root) {
            if (!root.GetComponent<T>()) root.AddComponent<T>();
        });
    }
    // Attaches the registered class, if any, to a freshly built layout. True when one was attached.
    static bool AttachTo(const std::string& path, eng::GameObject& root);
    static void Clear();
};
