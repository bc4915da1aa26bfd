#pragma once
// Makes the course's component types nameable in prefab files, registers the course textures, and
// installs the course pool as the race loop's pool (ICoursePool) unless some other pool than the empty
// stand-in is installed already (CManagerPool::Install() always installs it):
//   "AddForceToBarByCollision": {}     "AddForceToCrossBarByCollision": {}     "CWoodWall": {}
//   "CCoin": {}  "CStaminaIncrease": {}  "CSpeedIncrease": {}  "CShield": {}  "CAutoJump": {}
//   "CMagnet": {}  "CloneToolParticleEffect": {}
// together with the engine's physics, render and animation components the templates use. Calling it
// again is harmless.
void RegisterCourseComponents();

// Registers the component types and textures when that has not happened yet (the pool's InitData
// calls it, so a race lays out its course whatever the start-up code registered).
void EnsureCourseComponents();
