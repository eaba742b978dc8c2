#pragma once

#include <string>
#include <vector>

#include "engine/assets/FieldTableBuilder.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "game/flow/services/SingletonBehaviour.h"
#include "game/flow/Targets.h"

// The table of target rewards (four coin amounts and a skull), filled when the manager is made, with the
// pictures and effects set in the editor.
class TargetsManager : public Utilities::SingletonBehaviour<TargetsManager> {
    ENGINE_COMPONENT(TargetsManager)

public:
    TargetsManager();

    std::vector<Targets> TargetList;
    std::vector<std::string> rewardImages;  // picture names
    std::vector<Engine::Handle<Engine::GameObject>> FXList;

    // True when the current bow's clip holds 6 arrows or fewer; false while there is no bow.
    static bool CheckClip();

    int caseCoin() const { return caseCoin_; }
    void SetCaseCoin(int value) { caseCoin_ = value; }

    static void DescribeFields(Engine::FieldTableBuilder<TargetsManager>& t);

private:
    int caseCoin_ = 0;
};
