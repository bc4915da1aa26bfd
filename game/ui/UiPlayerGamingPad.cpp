// The race controls' gamepad buttons: each action the settings give a pad button (push, brake, jump,
// the three boosters, pause) reads that button; held push repeats as it does on the keyboard.
#include "ui/UiPlayerGaming.hpp"

#include "engine/input/Input.hpp"
#include "progress/ControlSettings.hpp"
#include "services/GameServices.hpp"

void UiPlayerGaming::PadControls() {
    using eng::Input;
    using A = EuPadAction;
    const ControlSettings& c = game::Services().controls;
    const eng::KeyCode push = c.PadOf(A::push), brake = c.PadOf(A::brake);
    if (Input::GetKeyDown(push) || (c.bHoldPush && Input::GetKey(push))) PushButtonDown();
    if (Input::GetKeyDown(brake)) EasyButtonDown();
    if (Input::GetKeyUp(brake)) EasyButtonUp();
    if (Input::GetKeyDown(c.PadOf(A::jump))) StartJump();
    if (Input::GetKeyDown(c.PadOf(A::speed))) UseBooster(EuBooster::speed);
    if (Input::GetKeyDown(c.PadOf(A::shield))) UseBooster(EuBooster::shield);
    if (Input::GetKeyDown(c.PadOf(A::autoJump))) UseBooster(EuBooster::autoJump);
    if (Input::GetKeyDown(c.PadOf(A::pause))) OnDealPause();
}
