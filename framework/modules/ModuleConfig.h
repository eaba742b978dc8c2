#pragma once

#include "engine/assets/Asset.h"
#include "engine/assets/FieldTableBuilder.h"
#include "framework/logging/LogFlags.h"

namespace CorvaneGames::Pellmark {

// Base of every module's configuration asset (loaded from "Config/" + the configuration type's name).
// Each module keeps its own Enabled, LogFlags and InternetRequired values in its subclass (several are remote
// settings) and exposes them through these accessors.
class ModuleConfig : public Engine::Asset {
public:
    virtual bool Enabled() const = 0;
    virtual void SetEnabled(bool enabled) = 0;
    virtual Utilities::LogFlags LogFlags() const = 0;
    virtual void SetLogFlags(Utilities::LogFlags flags) = 0;
    virtual bool InternetRequired() const = 0;

    // Set in the editor; nothing reads it.
    bool OverrideLogFlagsToAllOnDebugMode = true;
    // The module's load-time entry starts it; hides the debug page's "Initialize" button.
    bool AutoInitialize = false;

    static void DescribeFields(Engine::FieldTableBuilder<ModuleConfig>& t) {
        t.Field("OverrideLogFlagsToAllOnDebugMode", &ModuleConfig::OverrideLogFlagsToAllOnDebugMode);
        t.Field("AutoInitialize", &ModuleConfig::AutoInitialize);
    }
};

}  // namespace CorvaneGames::Pellmark
