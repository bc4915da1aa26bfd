/*
 * Collects screen names from the two loaders' static rows and, on each Look(), adds to m_seen the
 * names whose objects are active in the hierarchy at that moment. Names are never taken out again,
 * so NotSeen() is Known() minus what all earlier looks caught.
 */
#include "MonkeyScreens.hpp"

#include "engine/core/GameObject.hpp"
#include "ui/DynamicLoadUI.hpp"
#include "ui/GamingScenceUIMgr.hpp"

namespace {

template <class Rows> void AddNames(const Rows& rows, std::vector<std::string>& out) {
    for (const ScreenRow& row : rows)
        out.emplace_back(row.name);
}

bool Shown(const eng::GameObject* object) {
    return object && object->activeInHierarchy();
}

} // namespace

const std::vector<std::string>& MonkeyScreens::Known() {
    static const std::vector<std::string> names = [] {
        std::vector<std::string> out;
        AddNames(DynamicLoadUI::kScreens, out);
        AddNames(GamingScenceUIMgr::kOverlays, out);
        out.emplace_back(CommonLoadUI::kRewardConfirmUI.name);
        out.emplace_back(CommonLoadUI::kBuyToolConfirmUI.name);
        return out;
    }();
    return names;
}

void MonkeyScreens::Look() {
    // Both loaders carry these two dialogs; as m_seen is a set, one shown in the menu and later in
    // a race counts once.
    auto shared = [this](const CommonLoadUI& loader) {
        if (Shown(loader.objRewardUI.get())) m_seen.insert(CommonLoadUI::kRewardConfirmUI.name);
        if (Shown(loader.objBuyToolConfirmUI.get())) m_seen.insert(CommonLoadUI::kBuyToolConfirmUI.name);
    };
    if (DynamicLoadUI* menu = DynamicLoadUI::instance.get()) {
        // The same index picks the slot and the name, so kScreens has to keep the order of
        // EuMenuScreen.
        for (int i = 0; i < DynamicLoadUI::kScreenCount; ++i)
            if (Shown(menu->Object(static_cast<EuMenuScreen>(i))))
                m_seen.insert(DynamicLoadUI::kScreens[static_cast<size_t>(i)].name);
        shared(*menu);
    }
    if (GamingScenceUIMgr* race = GamingScenceUIMgr::instance.get()) {
        for (int i = 0; i < GamingScenceUIMgr::kOverlayCount; ++i)
            if (Shown(race->Object(static_cast<EuRaceOverlay>(i))))
                m_seen.insert(GamingScenceUIMgr::kOverlays[static_cast<size_t>(i)].name);
        shared(*race);
    }
}

std::set<std::string> MonkeyScreens::NotSeen() const {
    std::set<std::string> out;
    for (const std::string& name : Known())
        if (!m_seen.count(name)) out.insert(name);
    return out;
}
