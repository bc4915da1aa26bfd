#pragma once
// Typed reads and writes of saved-game keys, with the repair of corrupt values.
//
// A stored value the game can never have written (a level count of 0, an equipment level of 9, a tick
// text that is not a number) would otherwise index past arrays or show nonsense for ever. Reads that
// know their valid range repair such a value to the key's default and write the default back; the
// loader flushes once at the end when anything was repaired. The saved state owns one SavedValue,
// which remembers whether anything was repaired since the loader last asked; the writes hold no state.
#include <cstdint>
#include <string>

class SavedValue {
public:
    bool Flag(const std::string& key, bool def);
    int Int(const std::string& key, int def);
    // A value outside [lo, hi] is repaired to def and rewritten.
    int IntInRange(const std::string& key, int def, int lo, int hi);
    // Finite float; anything else is repaired to def and rewritten.
    float Float(const std::string& key, float def);
    // A signed 64-bit count kept as decimal text. Absent gives `absent` and writes nothing; a text that
    // is not a number (or a value stored with another type) is repaired to `repair` and rewritten.
    int64_t Int64Text(const std::string& key, int64_t absent, int64_t repair);

    // Writes a repaired value and notes that the loader must flush.
    void RepairInt(const std::string& key, int value);

    static void WriteFlag(const std::string& key, bool value);
    static void WriteInt(const std::string& key, int value);
    static void WriteInt64Text(const std::string& key, int64_t value);

    // Whether anything was repaired since the last call.
    bool TakeRepaired();
    // Adds without overflowing: saved counters and balances stop at the int range.
    static int AddSaturated(int a, int b);

private:
    bool m_repaired = false;
};
