#pragma once

#include <vector>

#include "engine/assets/FieldTableBuilder.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"
#include "framework/core/Event.h"
#include "game/combat/player/PlayerController.h"

namespace Engine {
class RenderCamera;
}
class Gun;

// The weapon holder on the first-person rig: owns the weapons, gates a touch release, fires the current weapon
// and publishes every accepted release through PlayerShootAction.
class GunHanddle : public Engine::Behaviour {
    ENGINE_COMPONENT(GunHanddle)

public:
    using ShootEvent = CorvaneGames::Pellmark::Event<>;

    // Raised at the end of every accepted release (handlers are PlayerController::ShootAction).
    ShootEvent PlayerShootAction;
    Engine::Handle<Engine::RenderCamera> FPScamera;
    std::vector<Engine::Handle<Gun>> Guns;
    int GunIndex = 0;
    Engine::Handle<Gun> CurrentGun;

    static void DescribeFields(Engine::FieldTableBuilder<GunHanddle>& t);

    // Accepts a touch release and fires the current weapon.
    void Shoot();
    void SwitchGun(int index);
    void HoldBreath(int noiseMult);

protected:
    void Start() override;
};
