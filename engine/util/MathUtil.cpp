/*
 * Implements scalar, vector and quaternion helpers on top of glm, taking and returning angles in
 * degrees and converting to radians around the trigonometric calls. No state is kept here:
 * smoothing state lives in a velocity that the caller stores and passes back on the next call, and
 * the overloads without a time step read Time::DeltaTime(). Clamp01 bounds interpolation factors,
 * Repeat wraps angles and Normalised brings quaternions to unit length before they are used. Many
 * functions leave early on near-zero lengths, which have no direction to work with.
 */
#include "engine/util/MathUtil.h"

#include <cmath>

#include <glm/geometric.hpp>
#include <glm/mat3x3.hpp>

#include "engine/core/Time.h"

namespace Engine::MathUtil {
namespace {

// Below this squared length a vector has no usable direction.
constexpr float kSqrLengthEpsilon = 1e-15f;
// Rotations whose dot product is this close to 1 are treated as equal.
constexpr float kQuatDotEpsilon = 1e-6f;

// Zero counts as positive, so the result is never 0.
float Sign(float value) {
    return value >= 0.0f ? 1.0f : -1.0f;
}

float WrapDegrees(float degrees) {
    float wrapped = Repeat(degrees, 360.0f);
    // Repeat may return the full length through rounding: -1e-8 plus 360 is exactly 360 in float.
    // Folding that to 0 keeps the range half-open.
    if (wrapped >= 360.0f) {
        wrapped = 0.0f;
    }
    return wrapped;
}

glm::quat Normalised(const glm::quat& q) {
    const float length = std::sqrt(glm::dot(q, q));
    // A zero quaternion becomes the identity, and so does one with a NaN length, because the
    // comparison is false for both.
    return length > 0.0f ? q / length : kIdentity;
}

}  // namespace

float Clamp(float value, float min, float max) {
    // NaN fails both comparisons and comes back unchanged.
    if (value < min) {
        return min;
    }
    if (value > max) {
        return max;
    }
    return value;
}

int Clamp(int value, int min, int max) {
    if (value < min) {
        return min;
    }
    if (value > max) {
        return max;
    }
    return value;
}

float Clamp01(float value) {
    return Clamp(value, 0.0f, 1.0f);
}

float Lerp(float a, float b, float t) {
    return a + (b - a) * Clamp01(t);
}

float LerpUnclamped(float a, float b, float t) {
    return a + (b - a) * t;
}

float InverseLerp(float a, float b, float value) {
    // The bounds may be in descending order: InverseLerp(10, 0, 2.5) is -7.5 / -10 = 0.75.
    return a != b ? Clamp01((value - a) / (b - a)) : 0.0f;
}

float Repeat(float t, float length) {
    // Using floor instead of truncation wraps negative values upwards: Repeat(-30, 360) is -30 +
    // 360 = 330.
    return Clamp(t - std::floor(t / length) * length, 0.0f, length);
}

float PingPong(float t, float length) {
    // One full cycle is twice the length: PingPong(5, 3) wraps to 5 within 6, then gives 3 - |5 -
    // 3| = 1.
    t = Repeat(t, length * 2.0f);
    return length - std::fabs(t - length);
}

float MoveTowards(float current, float target, float maxDelta) {
    // A negative maxDelta never passes this test, so the value then moves away from the target
    // without limit.
    if (std::fabs(target - current) <= maxDelta) {
        return target;
    }
    return current + Sign(target - current) * maxDelta;
}

bool Approximately(float a, float b) {
    // The tolerance grows with the operands, to about 0.001 near 1000. Since the comparison is
    // strict, the denormal floor is what lets 0 equal 0.
    return std::fabs(b - a) < std::fmax(1e-6f * std::fmax(std::fabs(a), std::fabs(b)),
                                        std::numeric_limits<float>::denorm_min() * 8.0f);
}

float DeltaAngle(float current, float target) {
    // From 10 to 350 the wrapped difference is 340, which becomes -20; an exact half turn stays
    // +180.
    float delta = Repeat(target - current, 360.0f);
    if (delta > 180.0f) {
        delta -= 360.0f;
    }
    return delta;
}

float LerpAngle(float a, float b, float t) {
    // The result is not wrapped: halfway from 350 to 10 is 360, not 0.
    return a + DeltaAngle(a, b) * Clamp01(t);
}

float SmoothDamp(float current, float target, float& velocity, float smoothTime, float maxSpeed,
                 float deltaTime) {
    if (!(deltaTime > 0.0f)) {
        return current;  // no time passed: nothing moves (and no division by zero below)
    }
    // The lower bound keeps omega finite. It also keeps an infinite maxSpeed times smoothTime
    // infinite, where a zero smoothTime would give NaN.
    smoothTime = std::fmax(0.0001f, smoothTime);
    const float omega = 2.0f / smoothTime;
    const float x = omega * deltaTime;
    const float exp = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
    const float originalTarget = target;
    const float maxChange = maxSpeed * smoothTime;
    const float change = Clamp(current - target, -maxChange, maxChange);
    // Pulls the working target to within maxChange of current; the real one is kept for the
    // overshoot test.
    target = current - change;
    const float temp = (velocity + omega * change) * deltaTime;
    velocity = (velocity - omega * temp) * exp;
    float output = target + (change + temp) * exp;
    // Never overshoot the real target.
    if ((originalTarget - current > 0.0f) == (output > originalTarget)) {
        output = originalTarget;
        // Both values are equal by now, so this stops the motion.
        velocity = (output - originalTarget) / deltaTime;
    }
    return output;
}

glm::vec3 SmoothDamp(const glm::vec3& current, const glm::vec3& targetIn, glm::vec3& velocity,
                     float smoothTime, float maxSpeed, float deltaTime) {
    // Written as a negated test so that a NaN time step also returns here.
    if (!(deltaTime > 0.0f)) {
        return current;
    }
    smoothTime = std::fmax(0.0001f, smoothTime);
    const float omega = 2.0f / smoothTime;
    const float x = omega * deltaTime;
    const float exp = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
    glm::vec3 change = current - targetIn;
    const float maxChange = maxSpeed * smoothTime;
    const float sqrLength = glm::dot(change, change);
    // Limits the length of the change rather than each component, which preserves its direction.
    if (sqrLength > maxChange * maxChange) {
        change = change / std::sqrt(sqrLength) * maxChange;
    }
    const glm::vec3 target = current - change;
    const glm::vec3 temp = (velocity + omega * change) * deltaTime;
    velocity = (velocity - omega * temp) * exp;
    glm::vec3 output = target + (change + temp) * exp;
    // A positive dot product means the output lies beyond the target, seen from the starting
    // point.
    if (glm::dot(targetIn - current, output - targetIn) > 0.0f) {
        output = targetIn;
        velocity = glm::vec3(0.0f);
    }
    return output;
}

float SmoothDampAngle(float current, float target, float& velocity, float smoothTime, float maxSpeed,
                      float deltaTime) {
    // Replaces the target with its nearest equivalent: from 350 towards 10 it becomes 370, so
    // results may pass 360.
    target = current + DeltaAngle(current, target);
    return SmoothDamp(current, target, velocity, smoothTime, maxSpeed, deltaTime);
}

float SmoothDamp(float current, float target, float& velocity, float smoothTime, float maxSpeed) {
    return SmoothDamp(current, target, velocity, smoothTime, maxSpeed, Time::DeltaTime());
}

glm::vec3 SmoothDamp(const glm::vec3& current, const glm::vec3& target, glm::vec3& velocity, float smoothTime,
                     float maxSpeed) {
    return SmoothDamp(current, target, velocity, smoothTime, maxSpeed, Time::DeltaTime());
}

float SmoothDampAngle(float current, float target, float& velocity, float smoothTime, float maxSpeed) {
    return SmoothDampAngle(current, target, velocity, smoothTime, maxSpeed, Time::DeltaTime());
}

glm::vec3 Lerp(const glm::vec3& a, const glm::vec3& b, float t) {
    return a + (b - a) * Clamp01(t);
}

glm::vec3 LerpUnclamped(const glm::vec3& a, const glm::vec3& b, float t) {
    return a + (b - a) * t;
}

glm::vec3 Slerp(const glm::vec3& a, const glm::vec3& b, float t) {
    t = Clamp01(t);
    const float lengthA = glm::length(a);
    const float lengthB = glm::length(b);
    if (lengthA < 1e-6f || lengthB < 1e-6f) {
        return Lerp(a, b, t);
    }
    const glm::vec3 dirA = a / lengthA;
    const glm::vec3 dirB = b / lengthB;
    // Rounding can push the dot product of unit vectors slightly past 1, where acos would return
    // NaN.
    const float cosAngle = Clamp(glm::dot(dirA, dirB), -1.0f, 1.0f);
    const float angleDeg = std::acos(cosAngle) * kRad2Deg;
    // Nearly parallel directions give a cross product too short to serve as an axis.
    if (angleDeg < 1e-4f) {
        return Lerp(a, b, t);
    }
    glm::vec3 axis = glm::cross(dirA, dirB);
    if (glm::dot(axis, axis) < 1e-12f) {
        // Opposite directions: turn about any axis perpendicular to a.
        axis = glm::cross(dirA, std::fabs(dirA.y) < 0.99f ? kUp : kRight);
    }
    // AngleAxis normalises the axis itself. The length is blended separately, so going from length
    // 2 to length 4 passes through 3 halfway.
    const glm::vec3 direction = AngleAxis(angleDeg * t, axis) * dirA;
    return direction * LerpUnclamped(lengthA, lengthB, t);
}

glm::vec3 MoveTowards(const glm::vec3& current, const glm::vec3& target, float maxDistanceDelta) {
    const glm::vec3 toTarget = target - current;
    const float sqrDistance = glm::dot(toTarget, toTarget);
    // Testing for zero distance first keeps the division below away from zero, even when the step
    // is negative.
    if (sqrDistance == 0.0f ||
        (maxDistanceDelta >= 0.0f && sqrDistance <= maxDistanceDelta * maxDistanceDelta)) {
        return target;
    }
    return current + toTarget / std::sqrt(sqrDistance) * maxDistanceDelta;
}

glm::vec3 ProjectOnPlane(const glm::vec3& vector, const glm::vec3& planeNormal) {
    const float sqrLength = glm::dot(planeNormal, planeNormal);
    if (sqrLength < std::numeric_limits<float>::epsilon()) {
        return vector;
    }
    // Dividing by the squared length allows a normal of other than unit length: (1, 2, 3) with
    // normal (0, 2, 0) gives (1, 0, 3).
    return vector - planeNormal * (glm::dot(vector, planeNormal) / sqrLength);
}

glm::vec3 Reflect(const glm::vec3& direction, const glm::vec3& normal) {
    // The normal must have unit length, as it is not normalised here: (1, -1, 0) reflected by (0,
    // 1, 0) gives (1, 1, 0).
    return direction - 2.0f * glm::dot(normal, direction) * normal;
}

float Angle(const glm::vec3& from, const glm::vec3& to) {
    const float denominator = std::sqrt(glm::dot(from, from) * glm::dot(to, to));
    if (denominator < kSqrLengthEpsilon) {
        return 0.0f;
    }
    return std::acos(Clamp(glm::dot(from, to) / denominator, -1.0f, 1.0f)) * kRad2Deg;
}

float SignedAngle(const glm::vec3& from, const glm::vec3& to, const glm::vec3& axis) {
    // Only the side of the axis matters, not its length. Opposite vectors have a zero cross
    // product and so usually report +180.
    return Angle(from, to) * Sign(glm::dot(axis, glm::cross(from, to)));
}

glm::quat Euler(float xDegrees, float yDegrees, float zDegrees) {
    const glm::quat qx = glm::angleAxis(xDegrees * kDeg2Rad, kRight);
    const glm::quat qy = glm::angleAxis(yDegrees * kDeg2Rad, kUp);
    const glm::quat qz = glm::angleAxis(zDegrees * kDeg2Rad, kForward);
    // The rightmost factor acts on a vector first, so swapping factors changes the rotation.
    return qy * qx * qz;
}

glm::quat Euler(const glm::vec3& degrees) {
    return Euler(degrees.x, degrees.y, degrees.z);
}

glm::vec3 EulerAngles(const glm::quat& rotation) {
    // m = Ry * Rx * Rz; glm matrices are column-major: element (row i, column j) is m[j][i].
    const glm::mat3 m = glm::mat3_cast(Normalised(rotation));
    // With this rotation order, row 1, column 2 holds just -sin(x), so pitch can be read on its
    // own.
    const float sinX = Clamp(-m[2][1], -1.0f, 1.0f);
    const float x = std::asin(sinX);
    float y = 0.0f;
    float z = 0.0f;
    // The matrix elements used for yaw and roll both carry the factor cos(x). It cancels inside
    // atan2, but near 90 degrees it vanishes and leaves no usable ratio.
    if (std::fabs(sinX) < 0.999999f) {
        y = std::atan2(m[2][0], m[2][2]);
        z = std::atan2(m[0][1], m[1][1]);
    } else {
        // Looking straight up or down: roll and yaw share one axis; put it all in yaw.
        y = std::atan2(-m[0][2], m[0][0]);
    }
    return {WrapDegrees(x * kRad2Deg), WrapDegrees(y * kRad2Deg), WrapDegrees(z * kRad2Deg)};
}

glm::quat AngleAxis(float angleDegrees, const glm::vec3& axis) {
    const float length = glm::length(axis);
    if (length < 1e-6f) {
        return kIdentity;
    }
    return glm::angleAxis(angleDegrees * kDeg2Rad, axis / length);
}

glm::quat LookRotation(const glm::vec3& forward, const glm::vec3& up) {
    const float length = glm::length(forward);
    if (length < 1e-6f) {
        return kIdentity;
    }
    const glm::vec3 f = forward / length;
    // The operand order matters: up cross forward gives +x for the default axes, while the reverse
    // would point left.
    glm::vec3 right = glm::cross(up, f);
    const float rightLength = glm::length(right);
    if (rightLength < 1e-6f) {
        return FromToRotation(kForward, f);
    }
    right /= rightLength;
    // The caller's up need not be perpendicular to forward, so it is rebuilt here; the matrix
    // columns must be orthonormal to describe a rotation.
    const glm::vec3 trueUp = glm::cross(f, right);
    return Normalised(glm::quat_cast(glm::mat3(right, trueUp, f)));
}

glm::quat FromToRotation(const glm::vec3& from, const glm::vec3& to) {
    const float lengthFrom = glm::length(from);
    const float lengthTo = glm::length(to);
    if (lengthFrom < 1e-6f || lengthTo < 1e-6f) {
        return kIdentity;
    }
    const glm::vec3 a = from / lengthFrom;
    const glm::vec3 b = to / lengthTo;
    const float cosAngle = glm::dot(a, b);
    // Near a half turn both 1 + cos and the cross product approach zero, leaving the formula below
    // nothing reliable to normalise.
    if (cosAngle < -0.999999f) {
        // Opposite: half a turn about any axis perpendicular to `from`.
        glm::vec3 axis = glm::cross(kRight, a);
        // The first cross product vanishes when `from` lies along x, and then kUp is perpendicular
        // to it.
        if (glm::dot(axis, axis) < 1e-6f) {
            axis = glm::cross(kUp, a);
        }
        return glm::angleAxis(kPi, glm::normalize(axis));
    }
    // At 90 degrees cos is 0 and this axis has length 1, so normalising gives w = 0.7071, the
    // cosine of 45 degrees.
    const glm::vec3 axis = glm::cross(a, b);
    // Half-angle form: q = (1 + cos, sin * axis), normalised.
    return Normalised(glm::quat(1.0f + cosAngle, axis.x, axis.y, axis.z));
}

glm::quat SlerpUnclamped(const glm::quat& a, const glm::quat& b, float t) {
    // A t outside 0..1 extrapolates along the same arc, which RotateTowards relies on for negative
    // steps.
    return Normalised(glm::slerp(Normalised(a), Normalised(b), t));
}

glm::quat Slerp(const glm::quat& a, const glm::quat& b, float t) {
    return SlerpUnclamped(a, b, Clamp01(t));
}

glm::quat Lerp(const glm::quat& a, const glm::quat& b, float t) {
    t = Clamp01(t);
    // q and -q are the same rotation; flipping the sign selects the shorter arc.
    const glm::quat end = glm::dot(a, b) < 0.0f ? -b : b;
    return Normalised(a * (1.0f - t) + end * t);
}

glm::quat RotateTowards(const glm::quat& from, const glm::quat& to, float maxDegreesDelta) {
    const float angle = Angle(from, to);
    // Returning here avoids dividing by a zero angle and lands exactly on the target.
    if (angle == 0.0f) {
        return to;
    }
    // With 90 degrees between them and a step of 30, t is 1/3; the cap at 1 prevents overshooting.
    return SlerpUnclamped(from, to, std::fmin(1.0f, maxDegreesDelta / angle));
}

glm::quat Inverse(const glm::quat& rotation) {
    return glm::inverse(rotation);
}

float Angle(const glm::quat& a, const glm::quat& b) {
    // The absolute value treats q and -q as equal, and the upper bound keeps acos in its domain.
    const float dot = std::fmin(std::fabs(glm::dot(Normalised(a), Normalised(b))), 1.0f);
    // acos yields half the rotation angle, hence the doubling. The threshold makes differences
    // below roughly 0.16 degrees count as 0, so RotateTowards snaps to its target there.
    return dot > 1.0f - kQuatDotEpsilon ? 0.0f : std::acos(dot) * 2.0f * kRad2Deg;
}

}  // namespace Engine::MathUtil
