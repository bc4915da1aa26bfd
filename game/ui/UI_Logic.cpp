/*
 * Supplies what screens share: one-time setup, object lookup, button creation and binding, the
 * back key and the faded switch to another screen. Init leads to the screen's findTransform, which
 * calls MakeButton; that binds each button's delegates to the screen's virtual handlers. The back
 * key and ShiftUI both depend on class-wide state, so screens influence one another through it.
 */
#include "ui/UI_Logic.hpp"

#include "engine/core/GameObject.hpp"
#include "engine/core/Time.hpp"
#include "engine/gui/GUIElement.hpp"
#include "engine/input/Input.hpp"
#include "engine/resources/PrefabInstance.hpp"
#include "engine/resources/Resources.hpp"
#include "ui/ClickButton.hpp"
#include "ui/ShiftUiWithBackground.hpp"
#include "ui/UiFront.hpp"

bool UI_Logic::commonTouchButton(BaseButton&) {
    return true;
}
void UI_Logic::commonLeaveButton(BaseButton&) {}
void UI_Logic::commonClickButton(BaseButton&) {}
void UI_Logic::commonDragButton(BaseButton&) {}

void UI_Logic::Init() {
    if (m_initialised) return;
    // Set before findTransform runs, so a nested Init cannot make the buttons twice. If
    // findTransform throws, a later Init does not try again.
    m_initialised = true;
    findTransform();
}

void UI_Logic::commonClickBtnDelegateSet(BaseButton& button) {
    // Through the virtual operations, so the deriving screen's overrides are the ones called.
    button.clickDelegate = [this](BaseButton& b) { commonClickButton(b); };
    button.touchDelegate = [this](BaseButton& b) { return commonTouchButton(b); };
    button.dragDelegate = [this](BaseButton& b) { commonDragButton(b); };
    button.leaveDelegate = [this](BaseButton& b) { commonLeaveButton(b); };
    button.SetOwner(this);
}

bool UI_Logic::InputAndroidEscape() {
    if (!eng::Input::GetKeyUp(eng::KeyCode::Escape) || ShiftUiWithBackground::g_bLockUI) return false;
    const uint64_t frame = eng::Time::frameCount();
    // The frame is marked as taken only after the front check, so a screen behind cannot use up
    // the key by asking first.
    if (s_escapeTakenFrame == frame || UiFront::Front() != this) return false;
    s_escapeTakenFrame = frame;
    return true;
}

std::string UI_Logic::layoutPath() const {
    const auto* marker = gameObject().GetComponentInParent<eng::PrefabInstance>();
    return marker && marker->prefab() ? marker->prefab()->path() : std::string();
}

eng::GameObject& UI_Logic::FindObject(const std::string& path) const {
    if (eng::Transform* t = transform().Find(path)) return t->gameObject();
    const std::string layout = layoutPath();
    throw eng::ResourceError((layout.empty() ? gameObject().name() : layout) + ": object \"" +
                             gameObject().name() + "/" + path + "\" is missing");
}

ClickButton& UI_Logic::MakeButton(const std::string& path, int sign) {
    eng::GameObject& o = FindObject(path);
    // Checked before the ClickButton is attached, so a wrong layout fails with the object's path
    // in the message.
    if (!o.GetComponent<eng::GUIElement>())
        throw eng::ResourceError(layoutPath() + ": object \"" + gameObject().name() + "/" + path +
                                 "\": a button needs a GUITexture or a GUIText");
    return MakeButton(o, sign);
}

ClickButton& UI_Logic::MakeButton(eng::GameObject& object, int sign) {
    ClickButton& b = object.AddComponent<ClickButton>();
    b.m_iSign = sign;
    commonClickBtnDelegateSet(b);
    m_buttons.emplace_back(&b);
    return b;
}

std::vector<ClickButton*> UI_Logic::ShownButtons() const {
    std::vector<ClickButton*> out;
    // A handle whose button is gone yields null and is skipped, as is a button without a visible
    // element.
    for (const auto& h : m_buttons)
        if (ClickButton* b = h.get(); b && b->isActiveAndEnabled() && b->element() && b->element()->visible())
            out.push_back(b);
    return out;
}

void UI_Logic::ShiftUI(const std::string& operation) {
    if (!ShiftUiWithBackground::g_bEnableShift) return;
    ShiftUiWithBackground::fStartTime = eng::Time::time();
    ShiftUiWithBackground::g_bLockUI = true;
    ShiftUiWithBackground::ShowFade();
    Invoke(operation, kShiftDelay);
    // Makes a second call during the fade do nothing. Neither this flag nor the lock is restored
    // here; the code that finishes the switch must do it.
    ShiftUiWithBackground::g_bEnableShift = false;
}
