#include "ui/RaceOverlaysBridge.hpp"

#include "ui/GamingScenceUIMgr.hpp"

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

void RaceOverlaysBridge::InactiveWrongDirectionUI() {
    if (GamingScenceUIMgr* m = m_mgr.get()) m->InactiveWrongDirectionUI();
}

void RaceOverlaysBridge::Register(GamingScenceUIMgr& mgr) {
    auto bridge = std::make_shared<RaceOverlaysBridge>(mgr);
    mgr.m_overlaysBridge = bridge.get();
    IRaceOverlays::Slot().Fill(std::move(bridge));
}

void RaceOverlaysBridge::Unregister(GamingScenceUIMgr& mgr) {
    IRaceOverlays::Slot().Clear(mgr.m_overlaysBridge);
    mgr.m_overlaysBridge = nullptr;
}
