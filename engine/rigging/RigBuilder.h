#pragma once

#include "engine/assets/FieldTableBuilder.h"
#include "engine/core/Behaviour.h"

namespace Engine {

// The animation rig of a character: Build binds every aim constraint under its object to its current sources
// (it also builds once when it starts).
class RigBuilder final : public Behaviour {
    ENGINE_COMPONENT(RigBuilder)

    static void DescribeFields(FieldTableBuilder<RigBuilder>& t);

    void Build();
    int BuildCount() const { return buildCount_; }

protected:
    void Start() override;

private:
    int buildCount_ = 0;
};

}  // namespace Engine
