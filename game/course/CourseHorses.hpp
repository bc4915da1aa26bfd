#pragma once
// How course objects find the horses that touch them: the player's horse model, a touching body's horse
// id and model, through the race's line-up and the controllers' interfaces.
namespace eng {
class GameObject;
}
class CHorse;
class ICourseRider;

namespace course_horses {

// The player's horse model (CPlayer.m_oInstance.m_objHorse), or none.
CHorse* PlayerHorse();
// True when `body` carries the player controller.
bool IsPlayer(const eng::GameObject& body);
// True when `body` carries an AI actor.
bool IsAiHorse(const eng::GameObject& body);
// The horse id of `body` in the race's line-up; the player's id when it carries the player controller
// and no line-up lists it; -1 for anything else.
int HorseIdOf(const eng::GameObject& body);
// The horse model that `body` carries: the player's, a rider's, or the line-up's entry; none otherwise.
CHorse* HorseOf(const eng::GameObject& body);
ICourseRider* RiderOf(const eng::GameObject& body);

} // namespace course_horses
