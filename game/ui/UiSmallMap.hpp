#pragma once
// The progress strip over a race: one icon per horse, moving from 0.2 to 0.8 of the screen width with
// its run length, and once per race the finish warning when the player is less than 100 units from
// the line (the finish shows, the warning sounds for 3 s).
#include "engine/core/GameObject.hpp"
#include "ui/UI_Logic.hpp"

#include <vector>

class UiSmallMap : public UI_Logic {
public:
    static constexpr float REFRESH_FACTOR = 0.5f;
    static constexpr float MAP_LEFT = 0.2f;
    static constexpr float MAP_SPAN = 0.6f;
    static constexpr float MAP_Y = 0.055f;
    static constexpr int WARNING_DISTANCE = 100;
    static constexpr float WARNING_SECONDS = 3.0f;
    static inline eng::Handle<UiSmallMap> instance;

    eng::Handle<eng::GameObject> objFlag;
    std::vector<eng::Handle<eng::GameObject>> arrHorseInMap; // by horse id, the player last
    bool bStopCheck = false;
    float fRefreshTime = REFRESH_FACTOR;

    UiSmallMap();
    void Awake() override;
    void OnDestroy() override;
    void Start() override;
    void Update() override;

    // The icon's x for a run length on a race of `matchLength`.
    static float IconX(int runLength, int matchLength);
    void Refresh();

private:
    void BuildIcons();
};
