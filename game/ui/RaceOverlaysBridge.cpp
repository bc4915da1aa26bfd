#include "ui/RaceOverlaysBridge.hpp"

#include "ui/GamingScenceUIMgr.hpp"

RaceOverlaysBridge::RaceOverlaysBridge(GamingScenceUIMgr& mgr) : m_mgr(&mgr) {}

void RaceOverlaysBridge::ActiveWrongDirectionUI() {
    if (GamingScenceUIMgr* m = m_mgr.get()) m->ActiveWrongDirectionUI();
}

void RaceOverlaysBridge::InactiveWrongDirectionUI() {
    if (GamingScenceUIMgr* m = m_mgr.get()) m->InactiveWrongDirectionUI();
}

void RaceOverlaysBridge::Register(GamingScenceUIMgr& mgr) {
    IRaceOverlays::SetInstance(std::make_shared<RaceOverlaysBridge>(mgr));
}

void RaceOverlaysBridge::Unregister(GamingScenceUIMgr& mgr) {
    auto* current = dynamic_cast<RaceOverlaysBridge*>(&IRaceOverlays::GetInstance());
    if (current && current->manager() == &mgr) IRaceOverlays::Reset();
}
