#pragma once
// The autoplay bot on the player's controls: the race scene's bot (IRacerBot, the one a headless race,
// the content report and a watched race use) decides, and only the control record is filled, as a
// person's keys would fill it. No bot in the scene: the horse gets an idle record.
#include "horse/IRacerBot.hpp"
#include "player/IPlayerControlSource.hpp"

class CAutoplayControls : public IPlayerControlSource {
public:
    void Fill(RacerControls& c, const eng::Transform& horse, const CHorse& model) override {
        if (IRacerBot* bot = IRacerBot::Slot().TryGet()) c = bot->Decide(horse, model);
    }
};
