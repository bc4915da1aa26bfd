#pragma once
// One look per horse: every part of the horse drawn in its coat material shares the body's material,
// and every part of the rider and the saddle cloth drawn in the silks material shares the torso's, so
// that when the line-up (or the player's controller) gives the body a coat texture and the torso a silks
// texture, the whole horse and the whole rider take them at once.
//
// Design: the shared material is made private to this horse at Awake, before anything textures it, so
// that no two horses share a look. It runs before HourseMaterial in the prefab, which then textures the
// same private material.
#include "engine/core/Behaviour.hpp"

#include <string>

class CHorseLook : public eng::Behaviour {
public:
    std::string strCoatMaterial;
    std::string strSilksMaterial;
    std::string strBodyPath = "Rig/Horse/body";
    std::string strTorsoPath = "Rig/Horse/Rider/torso";

    void Awake() override;

    // Registers "CHorseLook": { "coat": material, "silks": material, ["body": path], ["torso": path] }.
    static void RegisterComponent();

private:
    void ShareLook(const std::string& path, const std::string& material);
};
