#pragma once

#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"
#include "engine/core/IClock.h"
#include "engine/ui/TextBase.h"

namespace Managers {

// The daily-reward popup's label that counts down, every frame, to 23:59:59 local time of the day stored in
// PlayerData.LastPlayDate (or of the next day once that moment has passed), as "HH:MM:SS". A stored date
// that is empty, unreadable or older than yesterday counts down to the end of today instead.
class CountDownManager : public Engine::Behaviour {
    ENGINE_COMPONENT(CountDownManager)

public:
    // The last one created (none once it is destroyed).
    static CountDownManager* instance();

    Engine::Handle<Engine::UI::TextBase> countDownText;

    static void DescribeFields(Engine::FieldTableBuilder<CountDownManager>& t);

    // The label text for a local time and a stored date text.
    static std::string TextFor(Engine::DateTime localNow, const std::string& storedDate);

protected:
    void Awake() override;
    void Update() override;
};

}  // namespace Managers
