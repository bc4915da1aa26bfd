#pragma once
// What a behaviour is told about a physics contact of its object.
#include "engine/core/Object.hpp"
#include "engine/math/Math.hpp"

#include <array>
#include <string>

namespace eng {

class GameObject;
class Transform;
class Component;

struct ContactPoint {
    Vector3 point{0.0f};  // on the other collider's surface, world space
    Vector3 normal{0.0f}; // from the other object towards this one
    float separation = 0; // negative: penetration depth
};

// One report for one pair, seen from one of its two objects. Reports are filled without allocation:
// the other object's name is read through `other`, and contact points are a small fixed array.
struct Contact {
    static constexpr int kMaxPoints = 4;

    GameObject* other = nullptr;        // valid during the callback
    Component* otherCollider = nullptr; // the other side's collider
    Component* thisCollider = nullptr;  // this side's collider
    bool isTrigger = false;             // either side is a trigger
    std::array<ContactPoint, kMaxPoints> points{};
    int pointCount = 0;

    const std::string& otherName() const;
    int otherLayer() const;
    Transform& otherTransform() const;
    Transform* otherParent() const;
};

} // namespace eng
