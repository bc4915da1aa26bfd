#pragma once
// Makes the collider types nameable in prefab files:
//   "BoxCollider":     {"center": [x, y, z], "size": [x, y, z], "isTrigger": true, "enabled": true}
//   "SphereCollider":  {"center": [x, y, z], "radius": r, ...}
//   "CapsuleCollider": {"center": [x, y, z], "radius": r, "height": h, "direction": 0 | 1 | 2, ...}
// Sizes, radii and heights must be finite and not negative; an unknown field is an error.
namespace eng {
void RegisterPhysicsComponents();
}
