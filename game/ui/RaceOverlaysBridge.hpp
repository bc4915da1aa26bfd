#pragma once
// The race code's IRaceOverlays, answered by the race scene's overlay loader.
//
// Design: the race reaches its overlays through an interface it owns (race/IRaceOverlays.hpp); the
// loader is a scene object, so a small bridge holds a weak handle to it and is what the race holds.
// Registering happens here only, so the way such interfaces are registered can change in one place.
#include "engine/core/Object.hpp"
#include "race/IRaceOverlays.hpp"

class GamingScenceUIMgr;

class RaceOverlaysBridge : public IRaceOverlays {
public:
    explicit RaceOverlaysBridge(GamingScenceUIMgr& mgr);
    void ActiveWrongDirectionUI() override;
    void InactiveWrongDirectionUI() override;
    void ActiveEndUI() override;
    void InactiveSmallMapUI() override;
    void InactiveOtherGamingUI() override;
    void ActivePauseUI() override;
    void ActiveJumpOtherAnimationUI() override;
    void InactiveJumpOtherAnimationUI() override;
    void SetIntroFade(float alpha) override;
    void IntroOver() override;
    GamingScenceUIMgr* manager() const { return m_mgr.get(); }

    static void Register(GamingScenceUIMgr& mgr);
    // Clears the race's overlays only if they are still this loader's.
    static void Unregister(GamingScenceUIMgr& mgr);

private:
    eng::Handle<GamingScenceUIMgr> m_mgr;
};
