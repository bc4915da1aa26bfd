#pragma once
// Which of the game's screens the monkey has seen: every row of the menu loader, the two dialogs every
// loader shares and the race overlays, each seen when its object exists and is shown after an input.
// Read off the loaders' own slots, so that bare pictures (a badge, a glow) count as well as screens
// with a class.
#include <set>
#include <string>
#include <vector>

class MonkeyScreens {
public:
    // Every screen the loaders can open, by object name, in the loaders' order, each once.
    static const std::vector<std::string>& Known();

    // Notes what is shown now.
    void Look();
    const std::set<std::string>& Seen() const { return m_seen; }
    std::set<std::string> NotSeen() const;

private:
    std::set<std::string> m_seen;
};
