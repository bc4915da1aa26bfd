#pragma once
// `--screen NAME`: one interface screen built from its layout and shown alone, in the window or in a
// screenshot, so that each screen can be looked at by itself.
//
// NAME is a layout path ("UI/MainUI", "TutorialUI/PushChapter") or a screen name ("MainUI"), which is
// looked for under "UI/" and then "TutorialUI/".
#include <string>
#include <vector>

// Removes --screen NAME from `args`; false (and the reason) when NAME is missing.
bool TakeScreenOption(std::vector<std::string>& args, std::string& screen, std::string* error);
const char* ScreenOptionHelp();

// The layout path NAME stands for, or "" (and the reason) when there is no such layout.
std::string ResolveScreenLayout(const std::string& name, std::string* error);

// Registers "ScreenPreview", which builds the layout at `layoutPath` under a screen loader. Returns the
// scene name.
std::string PrepareScreenPreview(const std::string& layoutPath);
