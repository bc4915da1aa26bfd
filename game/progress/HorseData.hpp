#pragma once
// One computer horse of a level, as the AI table lists it.
struct HorseData {
    float fSpeedLimit = 0.0f;
    float fStaminaLimit = 0.0f;
    float fInitStamina = 0.0f;
    float fInitSpeed = 0.0f;
    float fInitPower = 0.0f;
    float fStaminaAssign = 0.0f;
    float fSprintAssign = 0.0f;
    float fJumpProbability = 0.0f;

    HorseData() = default;
    // Note the argument order: it is the AI table's column order, not the field order.
    HorseData(float speedLimit, float staminaLimit, float power, float speed, float stamina,
              float staminaAssign, float sprintAssign, float jumpProbability)
        : fSpeedLimit(speedLimit), fStaminaLimit(staminaLimit), fInitStamina(stamina), fInitSpeed(speed),
          fInitPower(power), fStaminaAssign(staminaAssign), fSprintAssign(sprintAssign),
          fJumpProbability(jumpProbability) {}
};
