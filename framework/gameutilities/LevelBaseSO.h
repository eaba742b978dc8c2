#pragma once

#include "engine/assets/Asset.h"
#include "engine/assets/FieldTableBuilder.h"

namespace CorvaneGames::Pellmark::GameUtilities {

// An editor asset holding one level description of kind TLevel under "Level". Each kind's asset type
// derives from it and declares its own asset type name.
template <class TLevel>
class LevelBaseSO : public Engine::Asset {
public:
    TLevel Level;

    static void DescribeFields(Engine::FieldTableBuilder<LevelBaseSO>& t) {
        t.Field("Level", &LevelBaseSO::Level);
    }
};

}  // namespace CorvaneGames::Pellmark::GameUtilities
