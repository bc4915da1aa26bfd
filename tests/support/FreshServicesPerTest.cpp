// Every game and scenario test starts with long-lived services of its own, bound for the test and
// dropped after it, over a saved-game store in a temporary folder. Game code reaches the saved state and
// the tables through the services from almost everywhere (a horse's animation reads the sound setting),
// so a test that does not care about them still must not share them with the test before it. A test
// that needs its own (a later start on the same store, two worlds side by side) builds a TestServices
// of its own, which binds over this one and restores it when done.
#include "support/TestServices.hpp"

#include <gtest/gtest.h>

#include <optional>

namespace {

class FreshServicesPerTest : public testing::EmptyTestEventListener {
public:
    void OnTestStart(const testing::TestInfo&) override { m_services.emplace(); }
    void OnTestEnd(const testing::TestInfo&) override { m_services.reset(); }

private:
    std::optional<TestServices> m_services;
};

const bool g_installed = [] {
    testing::UnitTest::GetInstance()->listeners().Append(new FreshServicesPerTest);
    return true;
}();

} // namespace
