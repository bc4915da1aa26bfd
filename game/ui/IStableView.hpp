#pragma once
// What the menu screens ask of the stable's horses, which the scenery builds: re-skin the stalls after
// ownership changed, and hide or show a stall's horse (the stalls not owned during the flight in). The
// stable's horse cloner registers itself here while it lives; without a stable there is nothing to do.
class IStableView {
public:
    virtual ~IStableView() = default;
    virtual void MoveUnlockHorseDataToTop() = 0;
    virtual void ShowStallHorse(int stall, bool show) = 0;

    static inline IStableView* instance = nullptr;
};
