#pragma once

// Readiness bits of a shot: the first-person camera has blended in, and the bow's draw animation is done.
enum class ShotState : int {
    ShotisNotReady = 0,
    FpsisReady = 1,
    ShotAnimisReady = 2,
    ShotisReady = 3,
};

constexpr ShotState operator|(ShotState a, ShotState b) {
    return static_cast<ShotState>(static_cast<int>(a) | static_cast<int>(b));
}
constexpr ShotState operator&(ShotState a, ShotState b) {
    return static_cast<ShotState>(static_cast<int>(a) & static_cast<int>(b));
}
constexpr ShotState& operator|=(ShotState& a, ShotState b) { return a = a | b; }
// Every bit of `bits` is set in `state`.
constexpr bool HasShotBits(ShotState state, ShotState bits) { return (state & bits) == bits; }

// Where the rig is on its path.
enum class PlayerState : int {
    Idle = 0,
    Walk = 1,
};
