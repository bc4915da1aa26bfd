#pragma once
// Start-up wiring of the engine modules: every prefab component type, and the links between modules
// that may not include each other (particles asking physics for collisions).
namespace eng {

// Registers the component types of gui, render, physics, audio and animation with the
// ComponentRegistry, lets particle systems collide with physics colliders, and drains the saves before
// every scene load. Safe to call again.
void RegisterEngineModules();

// Particle systems with `collision` on ask the scene's PhysicsWorld for hits along each step.
void InstallParticleCollisions();

} // namespace eng
