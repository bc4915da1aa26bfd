/*
 * Polls the race's skip flag every frame; once it is set, stops the object's animation before
 * restoring the position, and disables itself one Update later.
 */
#include "player/CSetPlayerPos.hpp"

#include "common/RaceContext.hpp"
#include "engine/anim/Animation.hpp"
#include "engine/core/GameObject.hpp"

void CSetPlayerPos::Start() {
    vtPos = transform().position();
}

void CSetPlayerPos::Update() {
    if (bDone) {
        SetEnabled(false);
        return;
    }
    if (!game::Race().bJumpToStarAnimation) return;
    if (eng::Animation* anim = gameObject().GetComponent<eng::Animation>()) anim->Stop();
    transform().SetPosition(vtPos);
    bDone = true;
}
