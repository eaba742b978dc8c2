/*
 * Shows the time left until the end of a day as label text. Update passes the local clock and the
 * stored play date to TextFor, which works from those arguments alone, while Awake records the
 * component for instance().
 */
#include "game/flow/services/CountDownManager.h"

#include <chrono>

#include "engine/assets/ComponentRegistry.h"
#include "engine/core/Runtime.h"
#include "engine/util/Format.h"
#include "framework/core/FrameworkScope.h"
#include "game/flow/services/PlayerData.h"
#include "game/flow/services/StoredDate.h"

namespace Managers {
namespace {

[[maybe_unused]] const bool kRegistered = (Engine::ComponentRegistry::Register<CountDownManager>(), true);

struct LastCreated {
    Engine::Handle<CountDownManager> instance;
};

LastCreated& Last() {
    return CorvaneGames::Pellmark::FrameworkScope::Get<LastCreated>();
}

using Days = std::chrono::duration<int64_t, std::ratio<86400>>;

// 23:59:59 of the day of `local`.
Engine::DateTime EndOfDay(Engine::DateTime local) {
    const auto day = std::chrono::floor<Days>(local);
    return day + std::chrono::hours(23) + std::chrono::minutes(59) + std::chrono::seconds(59);
}

}  // namespace

void CountDownManager::Awake() {
    // Overwrites the previous entry, so the latest Awake wins.
    Last().instance = this;
}

CountDownManager* CountDownManager::instance() {
    LastCreated* last = CorvaneGames::Pellmark::FrameworkScope::Find<LastCreated>();
    return last == nullptr ? nullptr : last->instance.Get();
}

void CountDownManager::DescribeFields(Engine::FieldTableBuilder<CountDownManager>& t) {
    t.Field("countDownText", &CountDownManager::countDownText);
}

std::string CountDownManager::TextFor(Engine::DateTime localNow, const std::string& storedDate) {
    const std::optional<Engine::DateTime> stored = Utilities::StoredDate::ToLocal(storedDate);
    Engine::DateTime target = EndOfDay(stored ? *stored : localNow);
    // With 10 May stored and 11 May 09:00 now, 10 May 23:59:59 has passed, so a day is added and
    // the label reads 14:59:59.
    if (target - localNow <= Engine::DateTime::duration::zero())
        target += Days(1);
    if (target - localNow <= Engine::DateTime::duration::zero())
        target = EndOfDay(localNow);
    // EndOfDay stops at 23:59:59, so during the day's last second even today's target is not
    // ahead, and tomorrow's is taken.
    if (target - localNow <= Engine::DateTime::duration::zero())
        target += Days(1);
    const auto span = std::chrono::duration_cast<std::chrono::seconds>(target - localNow);
    const int64_t totalSec = span.count();
    // Whole days are dropped: exactly 24 hours left reads 00:00:00.
    const int64_t hours = (totalSec / 3600) % 24;
    const int64_t minutes = (totalSec / 60) % 60;
    const int64_t seconds = totalSec % 60;
    return Engine::Format("{0:D2}:{1:D2}:{2:D2}", hours, minutes, seconds);
}

void CountDownManager::Update() {
    Engine::UI::TextBase* label = countDownText.Get();
    if (label == nullptr)
        return;
    label->SetText(
        TextFor(Engine::Runtime::Current().Clock().LocalNow(), Models::PlayerData::LastPlayDate()));
}

}  // namespace Managers
