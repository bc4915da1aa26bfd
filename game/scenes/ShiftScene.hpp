#pragma once
// "ShiftScence", the loading scene every scene change passes through: a black screen with "Loading",
// and the ShiftToNextScence object that loads the chosen scene.
namespace eng {
class Scene;
}

namespace shift_scene {
void Build(eng::Scene& scene);
}
