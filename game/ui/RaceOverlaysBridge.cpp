/*
 * Passes the race's overlay requests on to the race scene's overlay loader. Each call first
 * resolves the weak handle, so a request that comes after the loader is gone does nothing.
 * Register gives the bridge to the race's slot and leaves the loader a plain pointer to it, which
 * Unregister uses to clear the slot.
 */
#include "ui/RaceOverlaysBridge.hpp"

#include "common/GameContext.hpp"
#include "common/RaceContext.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/gui/GUITexture.hpp"
#include "ui/GamingScenceUIMgr.hpp"
#include "ui/UiPlayerGaming.hpp"

RaceOverlaysBridge::RaceOverlaysBridge(GamingScenceUIMgr& mgr) : m_mgr(&mgr) {}

void RaceOverlaysBridge::ActiveWrongDirectionUI() {
    if (GamingScenceUIMgr* m = m_mgr.get()) m->ActiveWrongDirectionUI();
}

void RaceOverlaysBridge::ActiveEndUI() {
    if (GamingScenceUIMgr* m = m_mgr.get()) m->ActiveEndUI();
}

void RaceOverlaysBridge::InactiveSmallMapUI() {
    if (GamingScenceUIMgr* m = m_mgr.get()) m->InactiveSmallMapUI();
}

void RaceOverlaysBridge::InactiveOtherGamingUI() {
    if (GamingScenceUIMgr* m = m_mgr.get()) m->InactiveOtherGamingUI();
}

void RaceOverlaysBridge::ActivePauseUI() {
    if (GamingScenceUIMgr* m = m_mgr.get()) m->ActivePauseUI();
}

void RaceOverlaysBridge::ActiveJumpOtherAnimationUI() {
    if (GamingScenceUIMgr* m = m_mgr.get()) m->ActiveJumpOtherAnimationUI();
}

void RaceOverlaysBridge::InactiveJumpOtherAnimationUI() {
    // Hiding is passed on only if the overlay object exists, so a race without the skip overlay
    // may call this too.
    if (GamingScenceUIMgr* m = m_mgr.get())
        if (m->objJumpOtherAnimationUI) m->InactiveJumpOtherAnimationUI();
}

// The skip overlay's own full-screen rectangle is the darkening.
void RaceOverlaysBridge::SetIntroFade(float alpha) {
    // The loader, the overlay and its texture may each be missing; the fade is then dropped.
    GamingScenceUIMgr* m = m_mgr.get();
    eng::GameObject* overlay = m ? m->objJumpOtherAnimationUI.get() : nullptr;
    if (eng::GUITexture* t = overlay ? overlay->GetComponent<eng::GUITexture>() : nullptr) {
        // Only the alpha is replaced, so the texture keeps its own tint.
        eng::Vector4 c = t->color();
        c.w = alpha;
        t->SetColor(c);
    }
}

// The race display, the small map and the (hidden) booster indicators come up with the count-down.
void RaceOverlaysBridge::IntroOver() {
    GamingScenceUIMgr* m = m_mgr.get();
    if (!m) return;
    game::Race().bRefreshControl = true;
    m->ActiveGamingUI();
    m->ActiveSmallMapUI();
    // Showing and at once hiding builds the indicators, so they exist for the race controls but
    // stay out of sight. If they already exist, their visibility is left alone.
    if (!m->objOtherGamingUI) {
        m->ActiveOtherGamingUI();
        m->InactiveOtherGamingUI();
    }
}

void RaceOverlaysBridge::InactiveWrongDirectionUI() {
    if (GamingScenceUIMgr* m = m_mgr.get()) m->InactiveWrongDirectionUI();
}

void RaceOverlaysBridge::Register(GamingScenceUIMgr& mgr) {
    auto bridge = std::make_shared<RaceOverlaysBridge>(mgr);
    // The plain pointer must be taken before the move below, which leaves the local shared pointer
    // empty.
    mgr.m_overlaysBridge = bridge.get();
    IRaceOverlays::Slot().Fill(std::move(bridge));
}

void RaceOverlaysBridge::Unregister(GamingScenceUIMgr& mgr) {
    // Clear needs the pointer to tell whose bridge is in the slot, so it is forgotten only
    // afterwards; by then the bridge may be destroyed.
    IRaceOverlays::Slot().Clear(mgr.m_overlaysBridge);
    mgr.m_overlaysBridge = nullptr;
}
