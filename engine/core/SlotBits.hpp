#pragma once
// One bit per slot of a list: which entries a per-frame pass must visit. Entries set and clear their own
// bit when they switch, so a pass costs the entries it visits plus one word per 64 slots, and it visits
// them in slot order, the order a pass over the whole list would take.
//
// A pass may switch entries while it runs: Next reads the words as they are then, so an entry switched
// on after the current one is visited in the same pass and one switched off is not, exactly as a pass
// over the whole list asking each entry in turn.
#include <algorithm>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <vector>

namespace eng {

class SlotBits {
public:
    static constexpr size_t npos = static_cast<size_t>(-1);

    // Makes room for `slots` slots (the new ones clear); the capacity is kept, so it allocates only
    // when the list grows past anything seen before.
    void Resize(size_t slots) { m_words.resize((slots + 63) / 64, 0); }
    void Reserve(size_t slots) { m_words.reserve((slots + 63) / 64); }
    void Clear() { std::fill(m_words.begin(), m_words.end(), 0); }

    void Set(size_t slot, bool on) {
        if (slot / 64 >= m_words.size()) {
            if (!on) return;
            Resize(slot + 1);
        }
        const uint64_t bit = uint64_t{1} << (slot % 64);
        if (on)
            m_words[slot / 64] |= bit;
        else
            m_words[slot / 64] &= ~bit;
    }
    bool Test(size_t slot) const {
        return slot / 64 < m_words.size() && (m_words[slot / 64] >> (slot % 64) & 1u) != 0;
    }

    // The first set slot at or after `from` and before `end`, or npos.
    size_t Next(size_t from, size_t end) const {
        size_t w = from / 64;
        if (w >= m_words.size() || from >= end) return npos;
        uint64_t bits = m_words[w] & (~uint64_t{0} << (from % 64));
        while (bits == 0) {
            if (++w >= m_words.size() || w * 64 >= end) return npos;
            bits = m_words[w];
        }
        const size_t slot = w * 64 + static_cast<size_t>(std::countr_zero(bits));
        return slot < end ? slot : npos;
    }

    // The first slot at or after `from` and before `end` set in `a` or in `b`, or npos.
    static size_t NextInEither(const SlotBits& a, const SlotBits& b, size_t from, size_t end) {
        const size_t words = std::max(a.m_words.size(), b.m_words.size());
        size_t w = from / 64;
        if (w >= words || from >= end) return npos;
        uint64_t bits = (a.Word(w) | b.Word(w)) & (~uint64_t{0} << (from % 64));
        while (bits == 0) {
            if (++w >= words || w * 64 >= end) return npos;
            bits = a.Word(w) | b.Word(w);
        }
        const size_t slot = w * 64 + static_cast<size_t>(std::countr_zero(bits));
        return slot < end ? slot : npos;
    }

private:
    uint64_t Word(size_t w) const { return w < m_words.size() ? m_words[w] : 0; }

    std::vector<uint64_t> m_words;
};

} // namespace eng
