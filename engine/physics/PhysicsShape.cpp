/*
 * Implements the geometry of boxes, spheres and capsules: containment, nearest points, overlaps,
 * ray and sphere casts, and bounds. Box tests move the query into the box's own frame, where it is
 * axis-aligned at the origin, and turn normals back afterwards. Capsules are treated as points
 * within a radius of a segment. A sphere cast becomes a ray cast against the shape grown by the
 * sphere's radius. Ray directions must have unit length, and a cast that starts inside the shape
 * reports no hit.
 */
#include "engine/physics/PhysicsShape.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include <glm/geometric.hpp>
#include <glm/mat3x3.hpp>

namespace Engine {
namespace {

// Compared with a direction component in the box test but with a squared length in the capsule
// test, where it stands for a perpendicular part of 1e-4.
constexpr float kParallelEpsilon = 1e-8f;

// Slab test of a ray against an axis-aligned box centred at the origin. Fails when the origin is inside.
bool RayBoxLocal(glm::vec3 o, glm::vec3 d, glm::vec3 h, float maxDistance, float& tOut, glm::vec3& normalOut) {
    if (std::fabs(o.x) <= h.x && std::fabs(o.y) <= h.y && std::fabs(o.z) <= h.z) {
        return false;
    }
    float tEnter = -std::numeric_limits<float>::infinity();
    float tExit = std::numeric_limits<float>::infinity();
    int enterAxis = -1;
    float enterSign = 0.0f;
    for (int i = 0; i < 3; ++i) {
        // A ray parallel to these two faces never crosses them: it misses if it starts outside the
        // slab, otherwise the axis sets no limit. Skipping it also avoids dividing by a value near
        // zero.
        if (std::fabs(d[i]) < kParallelEpsilon) {
            if (std::fabs(o[i]) > h[i]) {
                return false;
            }
            continue;
        }
        float inv = 1.0f / d[i];
        float t0 = (-h[i] - o[i]) * inv;
        float t1 = (h[i] - o[i]) * inv;
        float sign = -1.0f;  // entering through the -h face
        if (t0 > t1) {
            std::swap(t0, t1);
            sign = 1.0f;
        }
        // The ray is inside the box only once it has entered all slabs, so the latest entry counts
        // and names the face that was hit. On a tie, as at an edge, the lower axis keeps the
        // normal.
        if (t0 > tEnter) {
            tEnter = t0;
            enterAxis = i;
            enterSign = sign;
        }
        tExit = std::min(tExit, t1);
    }
    // A negative tEnter means the box lies behind the origin. From (-5, 0, 0) along +x with half
    // extents 1, the x slab gives 4 and 6, so the hit is at 4 with normal (-1, 0, 0).
    if (enterAxis < 0 || tEnter > tExit || tEnter < 0.0f || tEnter > maxDistance) {
        return false;
    }
    tOut = tEnter;
    normalOut = glm::vec3(0.0f);
    normalOut[enterAxis] = enterSign;
    return true;
}

// Entry of a ray into a sphere; fails when the origin is inside.
bool RaySphere(glm::vec3 o, glm::vec3 d, glm::vec3 c, float r, float maxDistance, float& tOut) {
    glm::vec3 m = o - c;
    // With d of unit length, the quadratic in t has leading coefficient 1 and its nearer root is
    // -b - sqrt(disc). Starting 5 from the centre of a unit sphere and heading for it: b = -5, cc
    // = 24, disc = 1, t = 4.
    float b = glm::dot(m, d);
    float cc = glm::dot(m, m) - r * r;
    // cc <= 0 puts the origin in or on the sphere; b > 0 means the ray is moving away from the
    // centre.
    if (cc <= 0.0f || b > 0.0f) {
        return false;
    }
    float disc = b * b - cc;
    if (disc < 0.0f) {
        return false;
    }
    // The root cannot be negative here except through rounding, which the clamp absorbs.
    float t = std::max(0.0f, -b - std::sqrt(disc));
    if (t > maxDistance) {
        return false;
    }
    tOut = t;
    return true;
}

// Projects p onto the segment and returns its place as a fraction, 0 at a and 1 at b. A segment of
// no length, as in a capsule that is really a sphere, gives 0 instead of dividing by zero.
float SegmentParam(glm::vec3 p, glm::vec3 a, glm::vec3 b) {
    glm::vec3 ab = b - a;
    float len2 = glm::dot(ab, ab);
    if (len2 <= 0.0f) {
        return 0.0f;
    }
    return std::clamp(glm::dot(p - a, ab) / len2, 0.0f, 1.0f);
}

glm::vec3 ClosestOnSegment(glm::vec3 p, glm::vec3 a, glm::vec3 b) { return a + (b - a) * SegmentParam(p, a, b); }

// Entry of a ray into a capsule (segment a-b, radius r); fails when the origin is inside.
bool RayCapsule(glm::vec3 o, glm::vec3 d, glm::vec3 a, glm::vec3 b, float r, float maxDistance, float& tOut) {
    glm::vec3 q = ClosestOnSegment(o, a, b);
    if (glm::dot(o - q, o - q) <= r * r) {
        return false;
    }
    bool found = false;
    // Shrinks with each hit and serves as the distance limit of the next test, so the nearest
    // entry among the side and the two end spheres remains.
    float best = maxDistance;
    glm::vec3 ab = b - a;
    float len2 = glm::dot(ab, ab);
    if (len2 > 0.0f) {
        // The side of the cylinder between the two end spheres.
        glm::vec3 m = o - a;
        // Removing the parts along the axis reduces the side to a ray against a circle. The
        // remaining direction is no longer of unit length, hence qa in the quadratic.
        glm::vec3 dPerp = d - ab * (glm::dot(d, ab) / len2);
        glm::vec3 mPerp = m - ab * (glm::dot(m, ab) / len2);
        float qa = glm::dot(dPerp, dPerp);
        float qb = glm::dot(mPerp, dPerp);
        float qc = glm::dot(mPerp, mPerp) - r * r;
        // A ray nearly parallel to the axis, or one starting within the endless cylinder, can
        // enter the capsule only through an end sphere, so the side is skipped.
        if (qa > kParallelEpsilon && qc > 0.0f) {
            float disc = qb * qb - qa * qc;
            if (disc >= 0.0f) {
                float t = (-qb - std::sqrt(disc)) / qa;
                if (t >= 0.0f && t <= best) {
                    float s = glm::dot(m + d * t, ab) / len2;
                    // The quadratic describes an endless cylinder; hits beyond either end of the
                    // segment are left to the end spheres.
                    if (s >= 0.0f && s <= 1.0f) {
                        best = t;
                        found = true;
                    }
                }
            }
        }
    }
    float t = 0.0f;
    if (RaySphere(o, d, a, r, best, t)) {
        best = t;
        found = true;
    }
    if (RaySphere(o, d, b, r, best, t)) {
        best = t;
        found = true;
    }
    if (found) {
        tOut = best;
    }
    return found;
}

glm::vec3 ClampToBox(glm::vec3 p, glm::vec3 h) { return glm::clamp(p, -h, h); }

glm::vec3 SafeNormal(glm::vec3 v, glm::vec3 fallback) {
    float len2 = glm::dot(v, v);
    // Keeps a hit point that coincides with the centre or segment from causing a division by zero.
    // The casts pass the reversed ray direction as the fallback.
    if (len2 <= 1e-20f) {
        return fallback;
    }
    return v / std::sqrt(len2);
}

// Squared distance from a segment to an axis-aligned box at the origin. The distance along the segment is
// convex, so a golden-section search converges on the minimum.
float SegmentBoxDistance2(glm::vec3 a, glm::vec3 b, glm::vec3 h) {
    auto dist2 = [&](float s) {
        glm::vec3 p = a + (b - a) * s;
        glm::vec3 c = ClampToBox(p, h);
        return glm::dot(p - c, p - c);
    };
    // With this ratio, one of the two inner points falls where the next, smaller interval needs
    // it, so each pass evaluates the distance only once.
    constexpr float kInvPhi = 0.6180339887f;
    float lo = 0.0f;
    float hi = 1.0f;
    float x1 = hi - kInvPhi * (hi - lo);
    float x2 = lo + kInvPhi * (hi - lo);
    float f1 = dist2(x1);
    float f2 = dist2(x2);
    // Each pass keeps about 0.618 of the interval; after 48 it is around 1e-10 of the segment.
    for (int i = 0; i < 48; ++i) {
        if (f1 <= f2) {
            hi = x2;
            x2 = x1;
            f2 = f1;
            x1 = hi - kInvPhi * (hi - lo);
            f1 = dist2(x1);
        } else {
            lo = x1;
            x1 = x2;
            f1 = f2;
            x2 = lo + kInvPhi * (hi - lo);
            f2 = dist2(x2);
        }
    }
    // The inner points only approach the ends of the segment, so the ends are measured directly in
    // case the minimum lies there.
    return std::min({dist2(0.0f), dist2(1.0f), f1, f2});
}

// Separating-axis test of two oriented boxes.
bool BoxesOverlap(glm::vec3 ca, const glm::mat3& ra, glm::vec3 ha, glm::vec3 cb, const glm::mat3& rb,
                  glm::vec3 hb) {
    glm::vec3 axesA[3] = {ra[0], ra[1], ra[2]};
    glm::vec3 axesB[3] = {rb[0], rb[1], rb[2]};
    glm::vec3 t = cb - ca;
    auto separated = [&](glm::vec3 axis) {
        float len2 = glm::dot(axis, axis);
        // The cross product of two parallel edges is nearly zero and gives no direction to test.
        // Treating it as not separating leaves the decision to the other axes.
        if (len2 < 1e-12f) {
            return false;
        }
        float projA = 0.0f;
        float projB = 0.0f;
        for (int i = 0; i < 3; ++i) {
            projA += ha[i] * std::fabs(glm::dot(axesA[i], axis));
            projB += hb[i] * std::fabs(glm::dot(axesB[i], axis));
        }
        // The tolerance grows with the axis because cross products are not of unit length.
        // Touching boxes count as overlapping: cubes with half extents 1 and centres 2 apart
        // compare 2 with slightly more than 2.
        return std::fabs(glm::dot(t, axis)) > projA + projB + 1e-6f * std::sqrt(len2);
    };
    for (int i = 0; i < 3; ++i) {
        if (separated(axesA[i]) || separated(axesB[i])) {
            return false;
        }
    }
    // The face axes alone miss boxes that are apart only edge to edge, so the nine pairs of edge
    // directions are tested as well.
    for (int i = 0; i < 3; ++i) {
        for (int j = 0; j < 3; ++j) {
            if (separated(glm::cross(axesA[i], axesB[j]))) {
                return false;
            }
        }
    }
    return true;
}

}  // namespace

PhysicsShape PhysicsShape::Box(glm::vec3 position, glm::quat rotation, glm::vec3 halfExtents) {
    PhysicsShape s;
    s.kind = Kind::Box;
    s.position = position;
    s.rotation = rotation;
    // Clamping and the slab tests need non-negative half extents.
    s.halfExtents = glm::abs(halfExtents);
    return s;
}

PhysicsShape PhysicsShape::Sphere(glm::vec3 position, float radius) {
    PhysicsShape s;
    s.kind = Kind::Sphere;
    s.position = position;
    s.radius = std::fabs(radius);
    return s;
}

PhysicsShape PhysicsShape::Capsule(glm::vec3 position, glm::quat rotation, float radius, float halfHeight,
                                   int axis) {
    PhysicsShape s;
    s.kind = Kind::Capsule;
    s.position = position;
    s.rotation = rotation;
    s.radius = std::fabs(radius);
    // Measured from the centre to the centre of an end sphere, so the whole length is 2 *
    // (halfHeight + radius). A negative value becomes 0 and leaves a sphere.
    s.halfHeight = std::max(0.0f, halfHeight);
    s.axis = std::clamp(axis, 0, 2);
    return s;
}

// Yields the world-space centres of the two end spheres; they coincide when halfHeight is 0.
void PhysicsShape::Segment(glm::vec3& a, glm::vec3& b) const {
    glm::vec3 local(0.0f);
    local[axis] = halfHeight;
    glm::vec3 offset = rotation * local;
    a = position - offset;
    b = position + offset;
}

bool PhysicsShape::Contains(glm::vec3 point) const {
    switch (kind) {
        case Kind::Box: {
            glm::vec3 p = glm::inverse(rotation) * (point - position);
            return std::fabs(p.x) <= halfExtents.x && std::fabs(p.y) <= halfExtents.y &&
                   std::fabs(p.z) <= halfExtents.z;
        }
        case Kind::Sphere:
            return glm::dot(point - position, point - position) <= radius * radius;
        case Kind::Capsule: {
            glm::vec3 a;
            glm::vec3 b;
            Segment(a, b);
            glm::vec3 q = ClosestOnSegment(point, a, b);
            return glm::dot(point - q, point - q) <= radius * radius;
        }
    }
    return false;
}

glm::vec3 PhysicsShape::ClosestPoint(glm::vec3 point) const {
    switch (kind) {
        case Kind::Box: {
            glm::vec3 p = glm::inverse(rotation) * (point - position);
            return position + rotation * ClampToBox(p, halfExtents);
        }
        case Kind::Sphere: {
            glm::vec3 v = point - position;
            // Returning here for inner points also keeps a zero vector from reaching normalize.
            if (glm::dot(v, v) <= radius * radius) {
                return point;
            }
            return position + glm::normalize(v) * radius;
        }
        case Kind::Capsule: {
            glm::vec3 a;
            glm::vec3 b;
            Segment(a, b);
            glm::vec3 q = ClosestOnSegment(point, a, b);
            glm::vec3 v = point - q;
            if (glm::dot(v, v) <= radius * radius) {
                return point;
            }
            return q + glm::normalize(v) * radius;
        }
    }
    return point;
}

// ClosestPoint gives back a centre that lies inside the shape, so the distance is then about zero
// and the test passes. Touching counts as overlap.
bool PhysicsShape::OverlapsSphere(glm::vec3 center, float sphereRadius) const {
    glm::vec3 c = ClosestPoint(center);
    return glm::dot(center - c, center - c) <= sphereRadius * sphereRadius;
}

bool PhysicsShape::OverlapsBox(glm::vec3 center, glm::quat boxRotation, glm::vec3 boxHalfExtents) const {
    glm::vec3 h = glm::abs(boxHalfExtents);
    switch (kind) {
        case Kind::Box:
            return BoxesOverlap(position, glm::mat3_cast(rotation), halfExtents, center,
                                glm::mat3_cast(boxRotation), h);
        case Kind::Sphere: {
            glm::vec3 p = glm::inverse(boxRotation) * (position - center);
            glm::vec3 c = ClampToBox(p, h);
            return glm::dot(p - c, p - c) <= radius * radius;
        }
        case Kind::Capsule: {
            glm::vec3 a;
            glm::vec3 b;
            Segment(a, b);
            glm::quat inv = glm::inverse(boxRotation);
            // Moving the segment into the box's frame preserves distances, so the radius can be
            // compared directly.
            return SegmentBoxDistance2(inv * (a - center), inv * (b - center), h) <= radius * radius;
        }
    }
    return false;
}

std::optional<ShapeHit> PhysicsShape::Raycast(glm::vec3 origin, glm::vec3 direction, float maxDistance) const {
    // Written as a negation so that NaN is refused along with negative distances.
    if (!(maxDistance >= 0.0f)) {
        return std::nullopt;
    }
    float t = 0.0f;
    switch (kind) {
        case Kind::Box: {
            glm::quat inv = glm::inverse(rotation);
            glm::vec3 normalLocal;
            if (!RayBoxLocal(inv * (origin - position), inv * direction, halfExtents, maxDistance, t,
                             normalLocal)) {
                return std::nullopt;
            }
            ShapeHit hit;
            hit.distance = t;
            hit.point = origin + direction * t;
            hit.normal = rotation * normalLocal;
            return hit;
        }
        case Kind::Sphere: {
            if (!RaySphere(origin, direction, position, radius, maxDistance, t)) {
                return std::nullopt;
            }
            ShapeHit hit;
            hit.distance = t;
            hit.point = origin + direction * t;
            hit.normal = SafeNormal(hit.point - position, -direction);
            return hit;
        }
        case Kind::Capsule: {
            glm::vec3 a;
            glm::vec3 b;
            Segment(a, b);
            if (!RayCapsule(origin, direction, a, b, radius, maxDistance, t)) {
                return std::nullopt;
            }
            ShapeHit hit;
            hit.distance = t;
            hit.point = origin + direction * t;
            // Measuring from the nearest point of the segment gives the right normal on both the
            // side and the rounded ends.
            hit.normal = SafeNormal(hit.point - ClosestOnSegment(hit.point, a, b), -direction);
            return hit;
        }
    }
    return std::nullopt;
}

std::optional<ShapeHit> PhysicsShape::SphereCast(glm::vec3 origin, float sphereRadius, glm::vec3 direction,
                                                 float maxDistance) const {
    // A sphere that already overlaps the shape at the start reports no hit, matching a ray that
    // starts inside.
    if (!(maxDistance >= 0.0f) || sphereRadius < 0.0f || OverlapsSphere(origin, sphereRadius)) {
        return std::nullopt;
    }
    float t = 0.0f;
    switch (kind) {
        case Kind::Sphere:
            // The spheres touch when their centres are the sum of the radii apart, so the moving
            // one can be reduced to a point.
            if (!RaySphere(origin, direction, position, radius + sphereRadius, maxDistance, t)) {
                return std::nullopt;
            }
            break;
        case Kind::Capsule: {
            glm::vec3 a;
            glm::vec3 b;
            Segment(a, b);
            if (!RayCapsule(origin, direction, a, b, radius + sphereRadius, maxDistance, t)) {
                return std::nullopt;
            }
            break;
        }
        case Kind::Box: {
            // The swept sphere's centre enters the box rounded by the sphere's radius: the union of the box
            // grown along each axis and a capsule around each of the twelve edges.
            glm::quat inv = glm::inverse(rotation);
            glm::vec3 o = inv * (origin - position);
            glm::vec3 d = inv * direction;
            glm::vec3 h = halfExtents;
            glm::vec3 ignoredNormal;
            float tGrown = 0.0f;
            // The fully grown box encloses the rounded one and serves as a quick rejection.
            // RayBoxLocal fails from inside, yet a start near a corner can be within this box and
            // still clear of the rounded one, so that case must go on.
            bool insideGrown = std::fabs(o.x) <= h.x + sphereRadius && std::fabs(o.y) <= h.y + sphereRadius &&
                               std::fabs(o.z) <= h.z + sphereRadius;
            if (!insideGrown && !RayBoxLocal(o, d, h + glm::vec3(sphereRadius), maxDistance, tGrown,
                                             ignoredNormal)) {
                return std::nullopt;
            }
            bool found = false;
            float best = maxDistance;
            // Each box is extended along one axis only and covers the flat faces; the rounded
            // edges and corners are left to the capsules below.
            for (int i = 0; i < 3; ++i) {
                glm::vec3 grown = h;
                grown[i] += sphereRadius;
                float ti = 0.0f;
                if (RayBoxLocal(o, d, grown, best, ti, ignoredNormal)) {
                    best = ti;
                    found = true;
                }
            }
            // k is the edge's direction, and the two bits of corner choose the signs on the other
            // axes. For k = 0, corner 2 is the edge at y = -h.y, z = +h.z.
            for (int k = 0; k < 3; ++k) {
                int i = (k + 1) % 3;
                int j = (k + 2) % 3;
                for (int corner = 0; corner < 4; ++corner) {
                    glm::vec3 a(0.0f);
                    a[i] = (corner & 1) ? h[i] : -h[i];
                    a[j] = (corner & 2) ? h[j] : -h[j];
                    glm::vec3 b = a;
                    a[k] = -h[k];
                    b[k] = h[k];
                    float ti = 0.0f;
                    if (RayCapsule(o, d, a, b, sphereRadius, best, ti)) {
                        best = ti;
                        found = true;
                    }
                }
            }
            if (!found) {
                return std::nullopt;
            }
            t = best;
            break;
        }
    }
    ShapeHit hit;
    hit.distance = t;
    // The distance is the travel of the sphere's centre, while the point lies on this shape. A
    // sphere of radius 0.5 moving along +x from x = -5 to a box with half extents 1 at the origin
    // gives distance 3.5, point (-1, 0, 0) and normal (-1, 0, 0).
    glm::vec3 centre = origin + direction * t;
    hit.point = ClosestPoint(centre);
    hit.normal = SafeNormal(centre - hit.point, -direction);
    return hit;
}

void PhysicsShape::Bounds(glm::vec3& min, glm::vec3& max) const {
    glm::vec3 extent(0.0f);
    switch (kind) {
        case Kind::Box: {
            glm::mat3 r = glm::mat3_cast(rotation);
            for (int row = 0; row < 3; ++row) {
                // Sums how far each box axis reaches along this world axis; glm indexes the column
                // first. A cube with half extents 1 turned 45 degrees about y reaches about 1.414
                // in x and z, and 1 in y.
                extent[row] = std::fabs(r[0][row]) * halfExtents.x + std::fabs(r[1][row]) * halfExtents.y +
                              std::fabs(r[2][row]) * halfExtents.z;
            }
            break;
        }
        case Kind::Sphere:
            extent = glm::vec3(radius);
            break;
        case Kind::Capsule: {
            glm::vec3 a;
            glm::vec3 b;
            Segment(a, b);
            // Half the segment's span plus the radius: an upright capsule with radius 0.5 and
            // halfHeight 0.5 gives (0.5, 1, 0.5).
            extent = glm::abs(b - a) * 0.5f + glm::vec3(radius);
            break;
        }
    }
    min = position - extent;
    max = position + extent;
}

}  // namespace Engine
