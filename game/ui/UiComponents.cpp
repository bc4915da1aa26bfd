/*
 * Ties the type names used in layouts to the component classes they create, and clears the
 * interface's class-wide state. RegisterUiComponents covers the engine's GUI and animation types,
 * the design size and this program's screens; ResetUiClassState goes class by class through the
 * static members that outlive a single screen.
 */
#include "ui/UiComponents.hpp"
#include "ui/UiPlayerGaming.hpp"

#include "engine/anim/AnimComponents.hpp"

#include "common/CommonData.hpp"
#include "engine/gui/GuiComponents.hpp"
#include "engine/gui/GuiScale.hpp"
#include "ui/ButtonUpDownState.hpp"
#include "ui/DynamicLoadUI.hpp"
#include "ui/LoadingUi.hpp"
#include "ui/MenuScreens.hpp"
#include "ui/ScreenClasses.hpp"
#include "ui/ShiftToNextScence.hpp"
#include "ui/ShiftUiWithBackground.hpp"
#include "ui/ShopScreens.hpp"
#include "ui/UITurning.hpp"
#include "ui/UI_Logic.hpp"
#include "ui/UI_Scale.hpp"
#include "ui/UiFocus.hpp"
#include "ui/promptGeneralGreast.hpp"

void RegisterUiComponents() {
    eng::RegisterGuiComponents();
    // Screens play their own clips (titles, offers, glows), which their layouts carry.
    eng::RegisterAnimComponents();
    eng::GuiScale::SetDesignSize(CommonData::kDesignWidth, CommonData::kDesignHeight);
    RegisterScreen<ShiftUiWithBackground>("ShiftUiWithBackground");
    RegisterScreen<UI_Scale>("UI_Scale");
    RegisterScreen<LoadingUi>("LoadingUi");
    // The shipped fade layout is plain art: the fade behaviour that releases the lock is attached here.
    ScreenClasses::Register<ShiftUiWithBackground>("UI/BlackgroundUI");
    RegisterShopScreens();
    RegisterMenuScreens();
    RegisterScreen<UiPlayerGaming>("UiPlayerGaming");
    RegisterScreen<promptGeneralGreast>("promptGeneralGreast");
    // UITurning reads fields from its layout, so it needs a factory of its own: RegisterScreen
    // reads none and rejects unknown ones.
    eng::ComponentRegistry::Register("UITurning", [](eng::GameObject& o, const nlohmann::json& fields) {
        o.AddComponent<UITurning>().ReadFields(fields);
    });
}

// Each class clears its own statics. A class that gains static state needs a call here, or its
// values carry over the reset.
void ResetUiClassState() {
    ShiftUiWithBackground::ResetClassState();
    UI_Logic::ResetClassState();
    UiFocus::Reset();
    ButtonUpDownState::ResetClassState();
    DynamicLoadUI::ResetClassState();
    ResetShopClassState();
    ShiftToNextScence::g_euShiftNextScence = enum_next_null;
    ResetMenuScreensClassState();
}
