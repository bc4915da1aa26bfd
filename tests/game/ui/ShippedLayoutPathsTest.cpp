// Every layout the two loaders name is shipped, readable JSON, with its root named as the loader
// names the object it builds. Until the shipped interface folder exists there is nothing to check.
#include "engine/resources/JsonResource.hpp"
#include "engine/resources/Resources.hpp"
#include "ui/CommonLoadUI.hpp"
#include "ui/DynamicLoadUI.hpp"
#include "ui/GamingScenceUIMgr.hpp"

#include <gtest/gtest.h>

#include <filesystem>
#include <vector>

namespace {

std::vector<ScreenRow> AllRows() {
    std::vector<ScreenRow> rows(DynamicLoadUI::kScreens.begin(), DynamicLoadUI::kScreens.end());
    rows.insert(rows.end(), GamingScenceUIMgr::kOverlays.begin(), GamingScenceUIMgr::kOverlays.end());
    rows.push_back(GamingScenceUIMgr::kTouchArea);
    rows.push_back(CommonLoadUI::kRewardConfirmUI);
    rows.push_back(CommonLoadUI::kBuyToolConfirmUI);
    return rows;
}

TEST(ShippedLayoutPaths, EveryLayoutALoaderNamesIsShipped) {
    if (!std::filesystem::is_directory(std::filesystem::path(eng::Resources::Root()) / "UI"))
        GTEST_SKIP() << "no shipped interface layouts yet under " << eng::Resources::Root();
    for (const ScreenRow& row : AllRows()) {
        SCOPED_TRACE(row.path);
        nlohmann::json doc;
        try {
            doc = eng::LoadJsonResource(row.path);
        } catch (const eng::ResourceError& e) {
            ADD_FAILURE() << e.what(); // every missing one is listed, not just the first
            continue;
        }
        EXPECT_TRUE(doc.is_object());
        // The loader renames the root; the layout's own root name is what the badge copy shares.
        if (std::string(row.name) != "DailyTaskWakeUI") {
            EXPECT_EQ(doc.value("name", std::filesystem::path(row.path).filename().string()), row.name);
        }
    }
}

} // namespace
