/*
 * Keeps one live scene and a table of named builders that fill it. A load empties the current
 * scene except for its survivors and runs the builder on that same Scene object, so references to
 * it stay valid across loads; Reset replaces it. Loads requested during a frame wait until Step
 * has finished that frame.
 */
#include "engine/core/SceneManager.hpp"

#include "engine/core/Time.hpp"

#include <map>
#include <memory>
#include <stdexcept>

namespace eng {
namespace {

struct State {
    std::unique_ptr<Scene> scene = std::make_unique<Scene>();
    std::map<std::string, SceneManager::Builder> builders;
    std::string activeName;
    std::string pendingLoad;
    std::function<void()> beforeLoad;
};

State& S() {
    static State s;
    return s;
}

} // namespace

Scene& SceneManager::Active() {
    return *S().scene;
}

void SceneManager::Register(const std::string& name, Builder builder) {
    S().builders[name] = std::move(builder);
}

std::vector<std::string> SceneManager::RegisteredNames() {
    std::vector<std::string> names;
    for (const auto& [name, builder] : S().builders)
        names.push_back(name);
    return names;
}

bool SceneManager::IsRegistered(const std::string& name) {
    return S().builders.count(name) != 0;
}

const std::string& SceneManager::ActiveName() {
    return S().activeName;
}

void SceneManager::LoadScene(const std::string& name) {
    if (!IsRegistered(name)) throw std::invalid_argument("unknown scene \"" + name + "\"");
    // Loading deletes objects whose callbacks may still be running, so mid-frame only the name is
    // kept; a later request in the same frame replaces it.
    if (S().scene->inFrame())
        S().pendingLoad = name;
    else
        DoLoad(name);
}

void SceneManager::DoLoad(const std::string& requested) {
    State& s = S();
    const std::string name = requested; // may refer to pendingLoad, cleared below
    s.pendingLoad.clear();
    // The hook runs while the old objects still exist and ActiveName still gives the old name.
    if (s.beforeLoad) s.beforeLoad();
    s.scene->DestroyAllExceptSurvivors();
    s.activeName = name;
    Builder builder = s.builders.at(name); // a builder may register scenes; keep our own copy
    // Holds back Awake until the builder has created everything.
    s.scene->BeginBuild();
    builder(*s.scene);
    s.scene->EndBuild();
}

void SceneManager::Step() {
    S().scene->Step();
    if (!S().pendingLoad.empty()) DoLoad(S().pendingLoad);
}

void SceneManager::SetBeforeLoad(std::function<void()> hook) {
    S().beforeLoad = std::move(hook);
}

void SceneManager::Reset() {
    State& s = S();
    s_quitRequested = false;
    s.beforeLoad = nullptr;
    // Destroyed while still installed, so an OnDestroy that calls Active() reaches this scene.
    s.scene->DestroyAll();
    s.scene = std::make_unique<Scene>();
    s.builders.clear();
    s.activeName.clear();
    s.pendingLoad.clear();
}

} // namespace eng
