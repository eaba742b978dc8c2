#pragma once

#include <any>
#include <memory>
#include <vector>

#include <glm/vec3.hpp>

#include "engine/assets/FieldTableBuilder.h"
#include "engine/assets/ObjectTemplate.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/effects/SkinnedMeshRenderer.h"
#include "engine/physics/RaycastHit.h"
#include "framework/core/Event.h"

class AsBullet;

// Base of every hit zone: a component on a collider's object that decides what an arrow's hit on that
// collider does. The base handling passes a double kill through, sticks the arrow into the target (with the
// camera director's impact event and the arrow-count label) and shows the hit effects.
class AsBulletHiter : public Engine::Behaviour {
    ENGINE_COMPONENT(AsBulletHiter)

public:
    using ClipPtr = std::shared_ptr<Engine::AudioClip>;
    using Prefab = std::shared_ptr<Engine::ObjectTemplate>;
    // The camera director's event type: an action taking an object array.
    using CameraEventArgs = std::vector<std::any>;
    using CameraEvent = CorvaneGames::Pellmark::Event<const CameraEventArgs&>;

    bool ParticleSticky = true;
    Prefab ParticleHit;
    Prefab ParticleFlow;
    float ParticleLifeTime = 5.0f;
    Prefab DecayFX;
    float DecayDuration = 5.0f;
    // What the action camera looks at for this zone; the root of the zone's hierarchy when not set.
    Engine::Handle<Engine::GameObject> RootObject;
    // Death variant passed to the damage component by the character zones.
    int Suffix = 0;
    std::vector<ClipPtr> Sounds;
    bool HasAction = true;
    float BaseActionDistance = 0.0f;
    // An explosive object has gone off.
    bool bomb = false;

    static void DescribeFields(Engine::FieldTableBuilder<AsBulletHiter>& t);

    // Raised once per stuck arrow with five booleans: not "Human", "Trap", "ExplosionObject", finger not
    // held, explosive arrow.
    static CameraEvent& CameraHitEvent();

    // An accepted hit of the arrow's sweep on this zone's collider.
    virtual void OnHit(const Engine::RaycastHit& hit, AsBullet& bullet);
    // Sticks the arrow (into `armoured` when given, else the hit's object) and raises the camera event.
    void ArrowHit(const Engine::RaycastHit& hit, AsBullet& bullet, Engine::GameObject* armoured);
    // A fire arrow's effect burning on the mesh.
    void FireArrowFx(const Engine::RaycastHit& hit, AsBullet& bullet, Engine::SkinnedMeshRenderer* mesh);
    void AddAudio(glm::vec3 point, int index);
    void AddHitBoxAudio(glm::vec3 point, const ClipPtr& clip);

    // The object of the body the struck collider belongs to, else the collider's own object.
    static Engine::GameObject* HitObject(const Engine::RaycastHit& hit);

protected:
    void Awake() override;

    // The root object of the zone's hierarchy.
    Engine::GameObject* HierarchyRoot() const;
    // The current level's root transform (none without a level).
    static Engine::Transform* CurrentLevelTransform();
    // Destroys `object` after `delaySec` of game time.
    static void DestroyLater(Engine::GameObject* object, float delaySec);
};
