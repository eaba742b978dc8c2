#pragma once

#include <limits>

#include <glm/gtc/quaternion.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

// Math helpers with the engine's conventions.
//
// Axes: y is up, +z is forward, +x is right (-x left). Angles are in degrees.
// Euler angles (x = pitch, y = yaw, z = roll) apply roll about z first, then pitch about x, then yaw
// about y, all about the fixed axes: q = qY * qX * qZ. Positive yaw turns forward towards right, positive
// pitch tilts forward down, positive roll turns right towards up. EulerAngles() returns angles in [0, 360).
namespace Engine::MathUtil {

inline constexpr float kPi = 3.14159265358979323846f;
inline constexpr float kDeg2Rad = kPi / 180.0f;
inline constexpr float kRad2Deg = 180.0f / kPi;
inline constexpr float kInfinity = std::numeric_limits<float>::infinity();

inline constexpr glm::vec3 kForward{0.0f, 0.0f, 1.0f};
inline constexpr glm::vec3 kBack{0.0f, 0.0f, -1.0f};
inline constexpr glm::vec3 kUp{0.0f, 1.0f, 0.0f};
inline constexpr glm::vec3 kDown{0.0f, -1.0f, 0.0f};
inline constexpr glm::vec3 kRight{1.0f, 0.0f, 0.0f};
inline constexpr glm::vec3 kLeft{-1.0f, 0.0f, 0.0f};
inline constexpr glm::quat kIdentity{1.0f, 0.0f, 0.0f, 0.0f};

// ---- scalars ----
float Clamp(float value, float min, float max);
int Clamp(int value, int min, int max);
float Clamp01(float value);
float Lerp(float a, float b, float t);  // t clamped to 0..1
float LerpUnclamped(float a, float b, float t);
// Where `value` lies between a and b, clamped to 0..1; 0 when a == b.
float InverseLerp(float a, float b, float value);
// Wraps t into [0, length).
float Repeat(float t, float length);
// Moves t back and forth between 0 and length.
float PingPong(float t, float length);
float MoveTowards(float current, float target, float maxDelta);
// Equal within a relative tolerance of 1e-6 (or a few denormal steps near zero).
bool Approximately(float a, float b);
// Shortest signed difference from `current` to `target` in degrees, in (-180, 180].
float DeltaAngle(float current, float target);
// Lerp between angles along the shorter way round.
float LerpAngle(float a, float b, float t);

// Critically damped smoothing towards `target` (the common engine's SmoothDamp): `velocity` carries
// state between calls; the change per call is limited to maxSpeed * smoothTime and the result never
// overshoots the target. A deltaTime of 0 or less leaves value and velocity as they are.
float SmoothDamp(float current, float target, float& velocity, float smoothTime, float maxSpeed,
                 float deltaTime);
glm::vec3 SmoothDamp(const glm::vec3& current, const glm::vec3& target, glm::vec3& velocity, float smoothTime,
                     float maxSpeed, float deltaTime);
// SmoothDamp of an angle in degrees, taking the shorter way round.
float SmoothDampAngle(float current, float target, float& velocity, float smoothTime, float maxSpeed,
                      float deltaTime);
// The same over this frame's Time::DeltaTime().
float SmoothDamp(float current, float target, float& velocity, float smoothTime, float maxSpeed = kInfinity);
glm::vec3 SmoothDamp(const glm::vec3& current, const glm::vec3& target, glm::vec3& velocity, float smoothTime,
                     float maxSpeed = kInfinity);
float SmoothDampAngle(float current, float target, float& velocity, float smoothTime,
                      float maxSpeed = kInfinity);

// ---- vectors ----
glm::vec3 Lerp(const glm::vec3& a, const glm::vec3& b, float t);  // t clamped to 0..1
glm::vec3 LerpUnclamped(const glm::vec3& a, const glm::vec3& b, float t);
// Rotates the direction of a towards b and interpolates the length (t clamped to 0..1).
glm::vec3 Slerp(const glm::vec3& a, const glm::vec3& b, float t);
glm::vec3 MoveTowards(const glm::vec3& current, const glm::vec3& target, float maxDistanceDelta);
glm::vec3 ProjectOnPlane(const glm::vec3& vector, const glm::vec3& planeNormal);
glm::vec3 Reflect(const glm::vec3& direction, const glm::vec3& normal);
// Unsigned angle in degrees (0..180); 0 when either vector is (almost) zero.
float Angle(const glm::vec3& from, const glm::vec3& to);
// Angle in degrees (-180..180), positive when turning `from` onto `to` is a positive rotation about
// `axis`: SignedAngle(kForward, kRight, kUp) == 90.
float SignedAngle(const glm::vec3& from, const glm::vec3& to, const glm::vec3& axis);

// ---- rotations ----
glm::quat Euler(float xDegrees, float yDegrees, float zDegrees);
glm::quat Euler(const glm::vec3& degrees);
glm::vec3 EulerAngles(const glm::quat& rotation);
// Rotation by angle degrees about axis (normalised here); identity for a zero axis.
glm::quat AngleAxis(float angleDegrees, const glm::vec3& axis);
// Rotation whose forward (+z) is `forward` and whose up is as close to `up` as possible. Identity for a
// zero forward; when forward is parallel to up the shortest rotation from +z to forward is used.
glm::quat LookRotation(const glm::vec3& forward, const glm::vec3& up = kUp);
// Shortest rotation turning `from` onto `to`; identity when either is zero.
glm::quat FromToRotation(const glm::vec3& from, const glm::vec3& to);
glm::quat Slerp(const glm::quat& a, const glm::quat& b, float t);  // t clamped to 0..1
glm::quat SlerpUnclamped(const glm::quat& a, const glm::quat& b, float t);
// Normalised linear interpolation along the shorter arc (t clamped to 0..1).
glm::quat Lerp(const glm::quat& a, const glm::quat& b, float t);
// Turns `from` towards `to` by at most maxDegreesDelta (a negative step turns away).
glm::quat RotateTowards(const glm::quat& from, const glm::quat& to, float maxDegreesDelta);
glm::quat Inverse(const glm::quat& rotation);
// Angle in degrees between two rotations (0..180).
float Angle(const glm::quat& a, const glm::quat& b);

}  // namespace Engine::MathUtil
