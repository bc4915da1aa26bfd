#pragma once
// Scenes by name. There is one world (`Scene`); loading a scene clears it of everything that does not
// survive loads and runs the named builder to fill it again.
#include "engine/core/Scene.hpp"

#include <functional>
#include <string>
#include <vector>

namespace eng {

class SceneManager {
public:
    using Builder = std::function<void(Scene&)>;

    static Scene& Active();
    static void Register(const std::string& name, Builder builder);
    static bool IsRegistered(const std::string& name);
    // Every registered scene name, in name order.
    static std::vector<std::string> RegisteredNames();
    // Inside a frame the load happens once the frame has ended; outside a frame it happens now.
    // An unknown name throws std::invalid_argument.
    static void LoadScene(const std::string& name);
    static const std::string& ActiveName();
    // Runs one frame and any load it asked for.
    static void Step();
    // The application asked to end (the exit prompt's yes): the frame loops stop after this frame.
    static void RequestQuit() { s_quitRequested = true; }
    static bool QuitRequested() { return s_quitRequested; }
    static void ClearQuitRequest() { s_quitRequested = false; }
    // Runs before every load, ahead of the old scene's destruction (the program drains its saves there,
    // so a scene change is a point at which everything written so far is on disk). One; Reset clears it.
    static void SetBeforeLoad(std::function<void()> hook);
    // Fresh, empty world with no builders and no hook (tests).
    static void Reset();

private:
    static inline bool s_quitRequested = false;
    static void DoLoad(const std::string& requested);
};

} // namespace eng
