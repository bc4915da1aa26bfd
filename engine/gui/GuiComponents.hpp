#pragma once
namespace eng {
// Registers "GUITexture" and "GUIText" with the ComponentRegistry, for prefabs and layouts.
void RegisterGuiComponents();
} // namespace eng
