#pragma once
// Plays a page-turn clip on its object once, as the four flags set in the layout ask: "NextOpDisplay"
// or "NextOpDisappear" when bNext, else "ProOpDisplay" or "ProOpDisappear" when bPrevious.
#include "engine/core/Behaviour.hpp"

#include <nlohmann/json_fwd.hpp>

class UITurning : public eng::Behaviour {
public:
    bool bDisplay = false;
    bool bDisappear = false;
    bool bNext = false;
    bool bPrevious = false;

    void Update() override;
    void ReadFields(const nlohmann::json& fields);

private:
    void PlayOnce(const char* display, const char* disappear);
};
