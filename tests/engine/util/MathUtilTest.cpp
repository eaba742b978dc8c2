#include "engine/util/MathUtil.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>

#include <glm/geometric.hpp>

#include "engine/core/Runtime.h"

namespace {

namespace M = Engine::MathUtil;

void ExpectNear(const glm::vec3& actual, const glm::vec3& expected, float tolerance = 1e-4f) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
    EXPECT_NEAR(actual.z, expected.z, tolerance);
}

// Two rotations are the same when they differ by an angle of (about) zero; q and -q are equal.
void ExpectSameRotation(const glm::quat& actual, const glm::quat& expected) {
    EXPECT_NEAR(std::fabs(glm::dot(actual, expected)), 1.0f, 1e-5f);
}

struct ScalarCase {
    const char* name;
    std::function<float()> compute;
    float expected;
};

class MathUtilScalar : public ::testing::TestWithParam<ScalarCase> {};

TEST_P(MathUtilScalar, Computes) {
    EXPECT_NEAR(GetParam().compute(), GetParam().expected, 1e-5f) << GetParam().name;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, MathUtilScalar,
    ::testing::Values(
        ScalarCase{"Clamp below", [] { return M::Clamp(-1.0f, 0.0f, 2.0f); }, 0.0f},
        ScalarCase{"Clamp above", [] { return M::Clamp(3.0f, 0.0f, 2.0f); }, 2.0f},
        ScalarCase{"Clamp int", [] { return static_cast<float>(M::Clamp(7, 1, 5)); }, 5.0f},
        ScalarCase{"Clamp01", [] { return M::Clamp01(1.5f); }, 1.0f},
        ScalarCase{"Lerp clamps", [] { return M::Lerp(2.0f, 4.0f, 1.5f); }, 4.0f},
        ScalarCase{"Lerp half", [] { return M::Lerp(2.0f, 4.0f, 0.5f); }, 3.0f},
        ScalarCase{"LerpUnclamped", [] { return M::LerpUnclamped(2.0f, 4.0f, 1.5f); }, 5.0f},
        ScalarCase{"InverseLerp", [] { return M::InverseLerp(2.0f, 4.0f, 3.5f); }, 0.75f},
        ScalarCase{"InverseLerp clamps", [] { return M::InverseLerp(2.0f, 4.0f, 9.0f); }, 1.0f},
        ScalarCase{"InverseLerp equal ends", [] { return M::InverseLerp(2.0f, 2.0f, 2.0f); }, 0.0f},
        ScalarCase{"Repeat", [] { return M::Repeat(7.5f, 3.0f); }, 1.5f},
        ScalarCase{"Repeat negative", [] { return M::Repeat(-1.0f, 3.0f); }, 2.0f},
        ScalarCase{"PingPong rising", [] { return M::PingPong(1.0f, 3.0f); }, 1.0f},
        ScalarCase{"PingPong falling", [] { return M::PingPong(4.0f, 3.0f); }, 2.0f},
        ScalarCase{"MoveTowards step", [] { return M::MoveTowards(0.0f, 10.0f, 3.0f); }, 3.0f},
        ScalarCase{"MoveTowards arrives", [] { return M::MoveTowards(9.0f, 10.0f, 3.0f); }, 10.0f},
        ScalarCase{"MoveTowards down", [] { return M::MoveTowards(0.0f, -10.0f, 3.0f); }, -3.0f},
        ScalarCase{"DeltaAngle wraps", [] { return M::DeltaAngle(350.0f, 10.0f); }, 20.0f},
        ScalarCase{"DeltaAngle back", [] { return M::DeltaAngle(10.0f, 350.0f); }, -20.0f},
        ScalarCase{"DeltaAngle half turn", [] { return M::DeltaAngle(0.0f, 180.0f); }, 180.0f},
        ScalarCase{"LerpAngle short way", [] { return M::LerpAngle(350.0f, 10.0f, 0.5f); }, 360.0f},
        ScalarCase{"SmoothDampAngle",
                   [] {
                       float v = 0.0f;
                       return M::SmoothDampAngle(350.0f, 10.0f, v, 0.1f, M::kInfinity, 0.1f);
                   },
                   350.0f + 20.0f * (1.0f - 3.0f / (1.0f + 2.0f + 1.92f + 1.88f))}));

TEST(MathUtil, Approximately) {
    EXPECT_TRUE(M::Approximately(1.0f, 1.0f + 1e-7f));
    EXPECT_FALSE(M::Approximately(1.0f, 1.001f));
    EXPECT_TRUE(M::Approximately(0.0f, 0.0f));
    EXPECT_FALSE(M::Approximately(0.0f, 1e-30f));
}

TEST(MathUtil, SmoothDampFirstStepMatchesTheFormula) {
    // omega = 2, x = 0.2, exp = 1 / (1 + 0.2 + 0.48 * 0.04 + 0.235 * 0.008)
    float velocity = 0.0f;
    const float value = M::SmoothDamp(0.0f, 10.0f, velocity, 1.0f, M::kInfinity, 0.1f);
    const float exp = 1.0f / (1.0f + 0.2f + 0.0192f + 0.00188f);
    EXPECT_NEAR(value, 10.0f - 12.0f * exp, 1e-5f);
    EXPECT_NEAR(velocity, 4.0f * exp, 1e-5f);
}

TEST(MathUtil, SmoothDampApproachesWithoutOvershoot) {
    float value = 0.0f;
    float velocity = 0.0f;
    for (int frame = 0; frame < 600; ++frame) {
        value = M::SmoothDamp(value, 10.0f, velocity, 0.3f, M::kInfinity, 1.0f / 60.0f);
        ASSERT_LE(value, 10.0f);
    }
    EXPECT_NEAR(value, 10.0f, 1e-3f);
    // A velocity that would carry it past the target stops it exactly there, at rest.
    velocity = 1000.0f;
    EXPECT_EQ(M::SmoothDamp(0.0f, 1.0f, velocity, 1.0f, M::kInfinity, 0.1f), 1.0f);
    EXPECT_EQ(velocity, 0.0f);
}

TEST(MathUtil, SmoothDampLimitsSpeed) {
    float velocity = 0.0f;
    // maxSpeed 1 with smoothTime 1: the target seen is at most 1 away.
    const float value = M::SmoothDamp(0.0f, 100.0f, velocity, 1.0f, 1.0f, 0.1f);
    float reference = 0.0f;
    EXPECT_FLOAT_EQ(value, M::SmoothDamp(0.0f, 1.0f, reference, 1.0f, M::kInfinity, 0.1f));
}

TEST(MathUtil, SmoothDampWithoutTimeChangesNothing) {
    float velocity = 2.0f;
    EXPECT_EQ(M::SmoothDamp(5.0f, 5.0f, velocity, 0.2f, M::kInfinity, 0.0f), 5.0f);
    EXPECT_EQ(velocity, 2.0f);
    glm::vec3 velocity3(0.0f);
    ExpectNear(M::SmoothDamp(glm::vec3(1.0f), glm::vec3(1.0f), velocity3, 0.2f, M::kInfinity, 0.0f),
               glm::vec3(1.0f));
    EXPECT_FALSE(std::isnan(velocity3.x));
}

TEST(MathUtil, SmoothDampWithoutDeltaUsesTheFramesDeltaTime) {
    Engine::Runtime runtime;
    runtime.Step(0.05);
    float a = 0.0f;
    float b = 0.0f;
    EXPECT_EQ(M::SmoothDamp(0.0f, 10.0f, a, 0.5f), M::SmoothDamp(0.0f, 10.0f, b, 0.5f, M::kInfinity, 0.05f));
    glm::vec3 va(0.0f);
    glm::vec3 vb(0.0f);
    EXPECT_EQ(M::SmoothDamp(glm::vec3(0.0f), glm::vec3(1.0f), va, 0.5f, 2.0f),
              M::SmoothDamp(glm::vec3(0.0f), glm::vec3(1.0f), vb, 0.5f, 2.0f, 0.05f));
    EXPECT_EQ(M::SmoothDampAngle(0.0f, 90.0f, a, 0.5f),
              M::SmoothDampAngle(0.0f, 90.0f, b, 0.5f, M::kInfinity, 0.05f));
}

TEST(MathUtil, SmoothDampVectorClampsTheWholeChange) {
    glm::vec3 velocity(0.0f);
    glm::vec3 value(0.0f);
    for (int frame = 0; frame < 1000; ++frame) {
        value = M::SmoothDamp(value, glm::vec3(3.0f, 4.0f, 0.0f), velocity, 0.2f, M::kInfinity, 1.0f / 60.0f);
    }
    ExpectNear(value, glm::vec3(3.0f, 4.0f, 0.0f), 1e-3f);
    velocity = glm::vec3(0.0f);
    const glm::vec3 step =
        M::SmoothDamp(glm::vec3(0.0f), glm::vec3(300.0f, 400.0f, 0.0f), velocity, 1.0f, 5.0f, 0.1f);
    glm::vec3 reference(0.0f);
    ExpectNear(step, M::SmoothDamp(glm::vec3(0.0f), glm::vec3(3.0f, 4.0f, 0.0f), reference, 1.0f,
                                   M::kInfinity, 0.1f));
}

TEST(MathUtil, EulerAxesFollowTheConvention) {
    ExpectNear(M::Euler(0.0f, 90.0f, 0.0f) * M::kForward, M::kRight);
    ExpectNear(M::Euler(90.0f, 0.0f, 0.0f) * M::kForward, M::kDown);
    ExpectNear(M::Euler(0.0f, 0.0f, 90.0f) * M::kRight, M::kUp);
    // Roll first, then yaw: up rolls to left, the yaw turns left to forward.
    ExpectNear(M::Euler(0.0f, 90.0f, 90.0f) * M::kUp, M::kForward);
    ExpectSameRotation(
        M::Euler(glm::vec3(10.0f, 20.0f, 30.0f)),
        M::AngleAxis(20.0f, M::kUp) * M::AngleAxis(10.0f, M::kRight) * M::AngleAxis(30.0f, M::kForward));
}

class MathUtilEulerRoundTrip : public ::testing::TestWithParam<glm::vec3> {};

TEST_P(MathUtilEulerRoundTrip, ReadsBackInZeroTo360) {
    const glm::vec3 angles = GetParam();
    const glm::vec3 back = M::EulerAngles(M::Euler(angles));
    const glm::vec3 expected(M::Repeat(angles.x, 360.0f), M::Repeat(angles.y, 360.0f),
                             M::Repeat(angles.z, 360.0f));
    ExpectNear(back, expected, 1e-2f);
}

INSTANTIATE_TEST_SUITE_P(Angles, MathUtilEulerRoundTrip,
                         ::testing::Values(glm::vec3(0.0f), glm::vec3(30.0f, 45.0f, 60.0f),
                                           glm::vec3(-10.0f, 0.0f, 0.0f), glm::vec3(350.0f, 10.0f, 20.0f),
                                           glm::vec3(0.0f, 270.0f, 0.0f), glm::vec3(80.0f, 200.0f, 300.0f),
                                           glm::vec3(0.0f, -27.0f, 0.0f)));

TEST(MathUtil, EulerAnglesStraightDownKeepsTheRotation) {
    const glm::quat q = M::Euler(90.0f, 30.0f, 20.0f);
    const glm::vec3 angles = M::EulerAngles(q);
    EXPECT_NEAR(angles.x, 90.0f, 1e-2f);
    EXPECT_NEAR(angles.z, 0.0f, 1e-2f);
    ExpectSameRotation(M::Euler(angles), q);
}

TEST(MathUtil, LookRotation) {
    ExpectSameRotation(M::LookRotation(M::kForward), M::kIdentity);
    ExpectNear(M::LookRotation(M::kRight) * M::kForward, M::kRight);
    ExpectNear(M::LookRotation(glm::vec3(0.0f, 0.0f, -5.0f)) * M::kUp, M::kUp);
    // Parallel to up: still faces the direction.
    ExpectNear(M::LookRotation(M::kUp) * M::kForward, M::kUp);
    ExpectSameRotation(M::LookRotation(glm::vec3(0.0f)), M::kIdentity);
    const glm::quat tilted = M::LookRotation(M::kForward, M::kRight);
    ExpectNear(tilted * M::kUp, M::kRight);
}

TEST(MathUtil, FromToRotation) {
    ExpectNear(M::FromToRotation(M::kForward, M::kRight) * M::kForward, M::kRight);
    ExpectNear(M::FromToRotation(M::kForward, M::kBack) * M::kForward, M::kBack);
    ExpectNear(M::FromToRotation(M::kRight, M::kLeft * 3.0f) * M::kRight, M::kLeft);
    ExpectSameRotation(M::FromToRotation(glm::vec3(0.0f), M::kUp), M::kIdentity);
}

TEST(MathUtil, QuaternionAngleSlerpAndRotateTowards) {
    const glm::quat yaw90 = M::Euler(0.0f, 90.0f, 0.0f);
    EXPECT_NEAR(M::Angle(M::kIdentity, yaw90), 90.0f, 1e-3f);
    EXPECT_EQ(M::Angle(yaw90, yaw90), 0.0f);
    ExpectSameRotation(M::Slerp(M::kIdentity, yaw90, 0.5f), M::Euler(0.0f, 45.0f, 0.0f));
    ExpectSameRotation(M::Slerp(M::kIdentity, yaw90, 3.0f), yaw90);
    ExpectSameRotation(M::SlerpUnclamped(M::kIdentity, yaw90, 2.0f), M::Euler(0.0f, 180.0f, 0.0f));
    ExpectSameRotation(M::Lerp(M::kIdentity, yaw90, 1.0f), yaw90);
    EXPECT_NEAR(M::Angle(M::RotateTowards(M::kIdentity, yaw90, 30.0f), M::kIdentity), 30.0f, 1e-2f);
    ExpectSameRotation(M::RotateTowards(M::kIdentity, yaw90, 200.0f), yaw90);
    ExpectSameRotation(M::Inverse(yaw90) * yaw90, M::kIdentity);
    ExpectSameRotation(M::AngleAxis(45.0f, glm::vec3(0.0f)), M::kIdentity);
}

TEST(MathUtil, VectorAngles) {
    EXPECT_NEAR(M::Angle(M::kForward, M::kRight), 90.0f, 1e-4f);
    EXPECT_NEAR(M::Angle(M::kForward, M::kBack * 2.0f), 180.0f, 1e-3f);
    EXPECT_EQ(M::Angle(glm::vec3(0.0f), M::kRight), 0.0f);
    EXPECT_NEAR(M::SignedAngle(M::kForward, M::kRight, M::kUp), 90.0f, 1e-4f);
    EXPECT_NEAR(M::SignedAngle(M::kForward, M::kLeft, M::kUp), -90.0f, 1e-4f);
}

TEST(MathUtil, VectorHelpers) {
    ExpectNear(M::Lerp(glm::vec3(0.0f), glm::vec3(2.0f), 0.25f), glm::vec3(0.5f));
    ExpectNear(M::Lerp(glm::vec3(0.0f), glm::vec3(2.0f), 4.0f), glm::vec3(2.0f));
    ExpectNear(M::LerpUnclamped(glm::vec3(0.0f), glm::vec3(2.0f), 2.0f), glm::vec3(4.0f));
    ExpectNear(M::MoveTowards(glm::vec3(0.0f), glm::vec3(10.0f, 0.0f, 0.0f), 3.0f),
               glm::vec3(3.0f, 0.0f, 0.0f));
    ExpectNear(M::MoveTowards(glm::vec3(0.0f), glm::vec3(10.0f, 0.0f, 0.0f), 30.0f),
               glm::vec3(10.0f, 0.0f, 0.0f));
    ExpectNear(M::ProjectOnPlane(glm::vec3(1.0f, 1.0f, 0.0f), M::kUp * 2.0f), glm::vec3(1.0f, 0.0f, 0.0f));
    ExpectNear(M::ProjectOnPlane(glm::vec3(1.0f, 1.0f, 0.0f), glm::vec3(0.0f)), glm::vec3(1.0f, 1.0f, 0.0f));
    ExpectNear(M::Reflect(glm::vec3(1.0f, -1.0f, 0.0f), M::kUp), glm::vec3(1.0f, 1.0f, 0.0f));
    const glm::vec3 half = M::Slerp(M::kRight * 2.0f, M::kForward * 4.0f, 0.5f);
    EXPECT_NEAR(glm::length(half), 3.0f, 1e-4f);
    ExpectNear(glm::normalize(half), glm::normalize(glm::vec3(1.0f, 0.0f, 1.0f)));
    const glm::vec3 opposite = M::Slerp(M::kRight, M::kLeft, 0.5f);
    EXPECT_NEAR(glm::length(opposite), 1.0f, 1e-4f);
    EXPECT_NEAR(glm::dot(opposite, M::kRight), 0.0f, 1e-4f);
}

}  // namespace
