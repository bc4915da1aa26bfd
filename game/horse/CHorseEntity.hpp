#pragma once
#include "common/RaceContext.hpp"
// The stats record of one horse in a race: its base values from the horse tables and the two values the
// race moves (target speed and true stamina). The horse's motion model (CHorse) holds one.

class HorseInformation;
struct HorseData;

class CHorseEntity {
public:
    int m_iId = 0;                // index in the line-up: AI horses 0 .. m_AiCount - 1, the player m_AiCount
    float m_fInitialSpeed = 0.0f; // base speed S
    float m_fInitialStamina = 0.0f; // stamina recovery coefficient N
    float m_fInitialPower = 0.0f;   // power P, the size of a push
    float m_fMaxSpeed = 0.0f;       // top speed; 2 x S when created, the AI pacing moves it
    float m_fMaxStamina = 0.0f;     // stamina capacity
    // AI tuning from the AI table (0 for the player's horse).
    float m_fNormalAssignRate = 0.0f;
    float m_fSprintAssignRate = 0.0f;
    float m_fJumpProbability = 0.0f;
    float m_fCurSpeed = 0.0f;   // target speed T
    float m_fCurPower = 0.0f;   // not changed during the race
    float m_fCurStamina = 0.0f; // true stamina E

    CHorseEntity() = default;
    // A horse of base speed `speed` (top speed 2 x speed), full stamina and the given AI tuning.
    CHorseEntity(int id, float speed, float power, float staminaCoefficient, float maxStamina,
                 float normalAssignRate = 0.0f, float sprintAssignRate = 0.0f, float jumpProbability = 0.0f);

    // The player's horse (id = game::Race().m_AiCount, its place in the line-up), from its horse-table record
    // with the equipment bonuses already added in. The table's own top speed is not used in a race: every
    // horse tops out at twice its base speed, and it starts with full stamina.
    static CHorseEntity ForPlayer(const HorseInformation& horse);
    // AI horse k of the level, from record k of the level's AI list; its speed limit is not used either
    // (the pacing of the AI actor moves the top speed during the race).
    static CHorseEntity ForAi(int k, const HorseData& horse);
};
