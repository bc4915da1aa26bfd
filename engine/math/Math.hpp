#pragma once
// Vectors and rotations of the engine, on GLM.
//
// Conventions (fixed for every part of the game):
// - left-handed, +y up, +z forward, +x right;
// - Euler angles in degrees, applied z first, then x, then y, about the parent's axes
//   (rotation = Ry * Rx * Rz), so yaw 0 faces +z and yaw 90 faces +x;
// - Euler angles read back lie in [0, 360).
// The rotation matrices themselves are the usual ones; only the renderer's view matrix converts to GL's
// right-handed space.
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

namespace eng {

using Vector2 = glm::vec2;
using Vector3 = glm::vec3;
using Vector4 = glm::vec4;
using Quaternion = glm::quat;
using Matrix4 = glm::mat4;

namespace math {

constexpr float kPi = 3.14159265358979323846f;
constexpr float kDeg2Rad = kPi / 180.0f;
constexpr float kRad2Deg = 180.0f / kPi;

inline const Vector3 kForward{0, 0, 1};
inline const Vector3 kUp{0, 1, 0};
inline const Vector3 kRight{1, 0, 0};

float Clamp01(float t);
float Clamp(float v, float lo, float hi);
float Lerp(float a, float b, float t); // t clamped to [0, 1]
// Angle in [0, 360).
float Repeat360(float degrees);
// Signed smallest difference b - a in (-180, 180].
float DeltaAngle(float a, float b);

float Magnitude(const Vector3& v);
float SqrMagnitude(const Vector3& v);
float Distance(const Vector3& a, const Vector3& b);
Vector3 Normalized(const Vector3& v); // zero stays zero
// Unsigned angle between two vectors in degrees; 0 when either is zero.
float Angle(const Vector3& a, const Vector3& b);
Vector3 Lerp(const Vector3& a, const Vector3& b, float t); // t clamped
Vector3 MoveTowards(const Vector3& current, const Vector3& target, float maxDelta);

Quaternion Identity();
// Rotation Ry(y) * Rx(x) * Rz(z), angles in degrees.
Quaternion Euler(float x, float y, float z);
Quaternion Euler(const Vector3& degrees);
// Euler angles in degrees, each in [0, 360), of a rotation built as Ry * Rx * Rz.
Vector3 EulerAngles(const Quaternion& q);
Quaternion AngleAxis(float degrees, const Vector3& axis);
// Rotation whose forward (+z) is `forward` and whose up is as close to `up` as possible.
Quaternion LookRotation(const Vector3& forward, const Vector3& up = kUp);
// Normalised linear blend, t clamped to [0, 1]; takes the short way round.
Quaternion Lerp(const Quaternion& a, const Quaternion& b, float t);
// Spherical blend, t clamped to [0, 1]; takes the short way round.
Quaternion Slerp(const Quaternion& a, const Quaternion& b, float t);
// Angle in degrees between two rotations.
float Angle(const Quaternion& a, const Quaternion& b);
Quaternion RotateTowards(const Quaternion& from, const Quaternion& to, float maxDegrees);

} // namespace math
} // namespace eng
