#pragma once
// Registers the components of the player-and-camera subsystem that prefabs name ("CHorseAnimation",
// "CHorseLook") and the textures they use ("Texture/PlayerSilks").
void RegisterPlayerComponents();
