#pragma once
// The order in which one horse has visited the four parts of the ring track since its last lap, so that
// laps and distances count only when the horse runs the track the right way round.
#include <array>

class CheckLapCount {
public:
    // Room for every part of the ring (1..4); a larger capacity is clamped to it.
    static constexpr int kMaxLen = 4;

    explicit CheckLapCount(int len = kMaxLen);

    // Records part p unless it has already been visited since the last Clear().
    void Push(int part);
    void Clear();

    // Exactly 1, 2, 3, 4: a whole lap in order.
    bool IsAddLap() const;
    // The lap began 1, 2 (both names ask the same).
    bool IsAddPart1() const;
    bool IsAddPart2() const;
    // The lap began 1, 2, 3.
    bool IsAddPart3() const;
    // Exactly 1, 4, 3, 2: the horse ran the ring backwards.
    bool IsNotNormalRunInPart1() const;

    int nLen;
    std::array<int, kMaxLen> arrSet{};
    int curCount = 0;

private:
    bool BeginsWith(std::initializer_list<int> parts) const;
    bool Is(std::initializer_list<int> parts) const;
};
