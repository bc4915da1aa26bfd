#pragma once
// Registers the AI components by the names the horse template and the race scene use:
//   "AiHorse": {}  the actor of the "horseAiLatest" template
void RegisterAiComponents();
