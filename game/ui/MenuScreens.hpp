#pragma once
// The menu screens' classes by the names the screen tables give them, and their class-wide state.
void RegisterMenuScreens();
void ResetMenuScreensClassState();
