#include "horse/CheckLapCount.hpp"

#include <algorithm>

CheckLapCount::CheckLapCount(int len) : nLen(std::clamp(len, 0, kMaxLen)) {}

void CheckLapCount::Push(int part) {
    if (nLen == 0) return;
    for (int i = 0; i < curCount; ++i)
        if (arrSet[i] == part) return;
    // A full list holds every part of the ring, so with parts 1..4 this never overwrites; a stray part
    // number only ever replaces the last entry.
    arrSet[std::min(curCount, nLen - 1)] = part;
    curCount = std::min(nLen, curCount + 1);
}

void CheckLapCount::Clear() {
    arrSet.fill(0);
    curCount = 0;
}

bool CheckLapCount::BeginsWith(std::initializer_list<int> parts) const {
    if (static_cast<int>(parts.size()) > nLen) return false;
    int i = 0;
    for (int p : parts)
        if (arrSet[i++] != p) return false;
    return true;
}

bool CheckLapCount::Is(std::initializer_list<int> parts) const {
    return static_cast<int>(parts.size()) == nLen && BeginsWith(parts);
}

bool CheckLapCount::IsAddLap() const {
    return Is({1, 2, 3, 4});
}
bool CheckLapCount::IsAddPart1() const {
    return BeginsWith({1, 2});
}
bool CheckLapCount::IsAddPart2() const {
    return BeginsWith({1, 2});
}
bool CheckLapCount::IsAddPart3() const {
    return BeginsWith({1, 2, 3});
}
bool CheckLapCount::IsNotNormalRunInPart1() const {
    return Is({1, 4, 3, 2});
}
