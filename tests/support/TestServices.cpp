#include "support/TestServices.hpp"

#include "engine/store/Prefs.hpp"

#include <atomic>
#include <string>
#include <unistd.h>

namespace {

std::filesystem::path FreshFolder() {
    static std::atomic<int> counter{0};
    auto dir = std::filesystem::temp_directory_path() /
               ("trotvale-services-" + std::to_string(getpid()) + "-" + std::to_string(counter++));
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    return dir;
}

} // namespace

TestServices::TestServices() : m_dir(FreshFolder()), m_storePath(m_dir / "save.db") {
    eng::Prefs::Open(m_storePath.string());
    Build();
}

TestServices::~TestServices() {
    m_bind.reset();
    m_services.reset();
    eng::Prefs::OpenInMemory();
    std::error_code ec;
    std::filesystem::remove_all(m_dir, ec);
}

// Reopens whatever file is open now (a test may have opened one of its own), so only what was flushed
// survives, as after a killed process.
void TestServices::Restart() {
    const std::string path = eng::Prefs::Path();
    if (!path.empty()) eng::Prefs::Open(path);
    Build();
}

void TestServices::Build() {
    m_bind.reset();
    m_services = std::make_unique<GameServices>();
    m_bind.emplace(*m_services);
}
