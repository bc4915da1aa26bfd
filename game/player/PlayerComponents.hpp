#pragma once
// Registers the components of the player-and-camera subsystem that prefabs name ("CHorseAnimation",
// "CHorseLook", "AddSpeedEightSec") and the texture they use ("Texture/PlayerSilks").
void RegisterPlayerComponents();
