/*
 * Moves one icon per horse along a strip and starts the finish warning once. Start builds the icon
 * list, Update counts a timer down and calls Refresh at intervals, and Refresh reads the run
 * lengths from the race's line-up. The list index doubles as the horse id, so icons must be added
 * in line-up order.
 */
#include "ui/UiSmallMap.hpp"

#include "audio/CGameScenceAudio.hpp"
#include "common/RaceContext.hpp"
#include "engine/core/Time.hpp"
#include "engine/resources/Assets.hpp"
#include "horse/CHorse.hpp"
#include "horse/CHorseLineUp.hpp"
#include "race/MatchDestination.hpp"
#include "services/GameServices.hpp"

#include <algorithm>

namespace {

// Gives 0 when the chosen level is outside the level table; IconX then keeps each icon at the left
// end instead of dividing by zero.
int MatchLength() {
    const int n = game::Services().chooseLevel.m_iLevelNum;
    const auto& levels = game::Services().levelInformation.arrLevel;
    if (n < 0 || n >= static_cast<int>(levels.size())) return 0;
    return levels[static_cast<size_t>(n)].sMatchLength;
}

void Sound(EuAudioType type, bool play) {
    CGameScenceAudio* a = CGameScenceAudio::m_oInstance.get();
    if (!a) return;
    if (play)
        a->PlaySound(type);
    else
        a->StopSound(type);
}

} // namespace

UiSmallMap::UiSmallMap() {
    m_bTakesFront = false;
    // Registered by name because Refresh schedules it with Invoke when the warning starts.
    RegisterMethod("StopWarningSoundAfterFiveSec", [] { Sound(EuAudioType::enum_type_warning_time, false); });
}

void UiSmallMap::Awake() {
    instance = this;
}

void UiSmallMap::OnDestroy() {
    // Clears the handle only if it still points here, so a newer map is not lost.
    if (instance.get() == this) instance.reset();
}

void UiSmallMap::Start() {
    UI_Logic::Start();
    BuildIcons();
}

void UiSmallMap::BuildIcons() {
    const int ai = game::Race().m_AiCount;
    arrHorseInMap.clear();
    for (int id = 0; id < ai; ++id) {
        eng::GameObject& icon = eng::Assets::Instantiate("UI/aiHorseInMap", &transform());
        icon.transform().SetLocalPosition({MAP_LEFT, MAP_Y, 1.0f});
        arrHorseInMap.emplace_back(&icon);
    }
    // Added after the loop, so the player's index equals m_AiCount, the id Refresh uses for the
    // player.
    eng::GameObject& player = FindObject("player");
    player.transform().SetLocalPosition({MAP_LEFT, MAP_Y, 2.0f});
    arrHorseInMap.emplace_back(&player);
    objFlag = &FindObject("vectoryflag");
}

float UiSmallMap::IconX(int runLength, int matchLength) {
    if (matchLength <= 0) return MAP_LEFT;
    // With a match of 2000 and a run of 500 the share is 0.6 * 500 / 2000 = 0.15, so x is 0.35. A
    // run past the finish stays at 0.8.
    const float share = MAP_SPAN * static_cast<float>(runLength) / static_cast<float>(matchLength);
    return MAP_LEFT + std::clamp(share, 0.0f, MAP_SPAN);
}

void UiSmallMap::Update() {
    fRefreshTime -= eng::Time::deltaTime();
    if (fRefreshTime > 0.0f) return;
    fRefreshTime = REFRESH_FACTOR;
    Refresh();
}

void UiSmallMap::Refresh() {
    const CHorseLineUp* lineUp = game::Race().m_pInstanHorse;
    const int length = MatchLength();
    if (!lineUp) return;
    for (size_t id = 0; id < arrHorseInMap.size(); ++id) {
        const CHorse* h = lineUp->Horse(static_cast<int>(id));
        eng::GameObject* icon = arrHorseInMap[id].get();
        if (!h || !icon) continue;
        eng::Vector3 p = icon->transform().localPosition();
        p.x = IconX(h->m_fTotalRunLength, length);
        icon->transform().SetLocalPosition(p);
    }
    const CHorse* player = lineUp->Horse(game::Race().m_AiCount);
    // At exactly 100 units left nothing happens yet; 99 starts the warning. bStopCheck then blocks
    // repeats.
    if (bStopCheck || !player || length - player->m_fTotalRunLength >= WARNING_DISTANCE) return;
    bStopCheck = true;
    if (MatchDestination* finish = MatchDestination::instance.get()) finish->ShowDestinationLine();
    Sound(EuAudioType::enum_type_warning_time, true);
    Invoke("StopWarningSoundAfterFiveSec", WARNING_SECONDS);
}
