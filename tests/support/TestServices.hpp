#pragma once
// The long-lived services for one test: built afresh, bound for the test's lifetime, over a saved-game
// store of their own - a temporary SQLite file in a folder of its own, removed afterwards - so that no
// test sees another's progress, tables or bridge.
#include "services/GameServices.hpp"

#include <filesystem>
#include <memory>
#include <optional>

class TestServices {
public:
    TestServices();
    ~TestServices();
    TestServices(const TestServices&) = delete;
    TestServices& operator=(const TestServices&) = delete;

    GameServices& get() { return *m_services; }
    GameServices* operator->() { return m_services.get(); }

    // A later start of the game on the same store: fresh services (nothing loaded, no activity, empty
    // seams), the open store file reopened as a new process would.
    void Restart();

    const std::filesystem::path& StorePath() const { return m_storePath; }

private:
    void Build();

    std::filesystem::path m_dir;
    std::filesystem::path m_storePath;
    std::optional<game::ScopedServices> m_bind;
    std::unique_ptr<GameServices> m_services;
};
