#pragma once
// The loader a shared dialog belongs to: the menu scene's when it exists, else the race scene's.
#include "ui/CommonLoadUI.hpp"
#include "ui/DynamicLoadUI.hpp"
#include "ui/GamingScenceUIMgr.hpp"

inline CommonLoadUI* DialogLoader() {
    if (DynamicLoadUI::instance) return DynamicLoadUI::instance.get();
    if (GamingScenceUIMgr::instance) return GamingScenceUIMgr::instance.get();
    return nullptr;
}
