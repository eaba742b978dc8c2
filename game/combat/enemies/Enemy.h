#pragma once

#include <glm/vec3.hpp>

#include "engine/animation/Animation.h"
#include "engine/assets/FieldTableBuilder.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"

// A wandering enemy. Every AiDelayMin to AiDelayMax seconds of game time it picks a random patrol point
// within PatolDistance of where it started, runs there (legacy clip "Run") and idles once it has arrived
// (clip "Idle"). It falls under the physics gravity until something is below its feet.
class Enemy : public Engine::Behaviour {
    ENGINE_COMPONENT(Enemy)

public:
    static constexpr const char* kRunClip = "Run";
    static constexpr const char* kIdleClip = "Idle";

    // Radius of the patrol area around the starting point.
    float PatolDistance = 10.0f;
    // The next patrol point is chosen after a random wait between these two, in seconds.
    float AiDelayMin = 2.0f;
    float AiDelayMax = 5.0f;
    float RunSpeed = 3.0f;  // units per second
    // The clip player; the one on the same object when unset.
    Engine::Handle<Engine::Animation> animation;

    static void DescribeFields(Engine::FieldTableBuilder<Enemy>& t);

    glm::vec3 Origin() const { return origin_; }
    glm::vec3 PatrolTarget() const { return target_; }
    bool Running() const { return running_; }
    bool Grounded() const { return grounded_; }

protected:
    void Start() override;
    void Update() override;

private:
    void ChooseTarget(float nowSec);
    void Run(float dt);
    void Fall(float dt);
    void PlayClip(const char* name);

    glm::vec3 origin_{0.0f};
    glm::vec3 target_{0.0f};
    float nextChoiceSec_ = 0.0f;
    float fallSpeed_ = 0.0f;
    bool running_ = false;
    bool grounded_ = false;
};
