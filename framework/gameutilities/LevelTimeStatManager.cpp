/*
 * Keeps one record per level and adds up its play time over intervals: starting or resuming stamps
 * the start, and pausing or finishing closes the interval and adds its length. A finished record
 * stays in the list until a sender accepts it, so sending is tried on finishing, again in Start,
 * and on loss of focus unless OverridePause is set. Awake restores the list from the preferences
 * before subscribing to the Save event, and OnSave writes the whole list back.
 */
#include "framework/gameutilities/LevelTimeStatManager.h"

#include <algorithm>
#include <cctype>
#include <chrono>
#include <stdexcept>

#include "engine/assets/ComponentRegistry.h"
#include "engine/core/Runtime.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/util/Format.h"
#include "framework/gameutilities/GameConfig.h"
#include "framework/gameutilities/LocalDateTimeBinary.h"
#include "framework/logging/Logging.h"
#include "framework/runtime/GlobalEventsManager.h"
#include "framework/runtime/InternetConnectionManager.h"
#include "framework/runtime/LoadTimeEntries.h"

namespace CorvaneGames::Pellmark::GameUtilities {
namespace {

// The comma expression turns the registration call into an initialiser, so it runs during static
// initialisation.
[[maybe_unused]] const bool kRegistered = (Engine::ComponentRegistry::Register<LevelTimeStatManager>(), true);

// Held in the scope rather than in the tracker, so a sender can be set before a tracker exists.
struct SenderState {
    LevelTimeStatManager::TimingSender sender;
};

bool IsBlank(const std::string& text) {
    // The cast matters: std::isspace is undefined for a negative char, which non-ASCII bytes can
    // be.
    return std::all_of(text.begin(), text.end(),
                       [](char c) { return std::isspace(static_cast<unsigned char>(c)); });
}

}  // namespace

void LevelTimeStatManager::SetTimingSender(TimingSender sender) {
    FrameworkScope::Get<SenderState>().sender = std::move(sender);
}

Utilities::Logger& LevelTimeStatManager::Log() {
    return Utilities::Logging::GetLogger("Timing", [] {
        GameConfig* config = GameConfig::Load();
        return config != nullptr ? config->LogFlags() : Utilities::LogFlags::All;
    });
}

Engine::DateTime LevelTimeStatManager::Now() {
    return Engine::Runtime::Current().Clock().UtcNow();
}

// The pointer leads into stats_, so adding or disposing of a level can invalidate it.
const TimeStat* LevelTimeStatManager::Find(uint64_t level) const {
    auto it =
        std::find_if(stats_.begin(), stats_.end(), [level](const TimeStat& s) { return s.level == level; });
    return it == stats_.end() ? nullptr : &*it;
}

TimeStat* LevelTimeStatManager::FindMutable(uint64_t level) {
    return const_cast<TimeStat*>(Find(level));
}

// A copy of the ids lets callers loop while TrySend erases records; iterating stats_ itself would
// break there.
std::vector<uint64_t> LevelTimeStatManager::Levels() const {
    std::vector<uint64_t> levels;
    for (const TimeStat& stat : stats_)
        levels.push_back(stat.level);
    return levels;
}

void LevelTimeStatManager::CloseInterval(TimeStat& stat) {
    // The clock is read once, so the stored finish and the added length describe the same moment.
    const Engine::DateTime now = Now();
    stat.tracking = false;
    stat.finish = LocalDateTimeBinary::ToBinary(now);
    const Engine::DateTime start = LocalDateTimeBinary::FromBinary(stat.start);
    // Adds to earlier intervals: 12.5 s so far plus an interval of 30 s gives 42.5 s.
    stat.seconds += std::chrono::duration<double>(now - start).count();
}

void LevelTimeStatManager::StartLevel(uint64_t level) {
    // An unfinished level blocks itself and every higher one, even while paused. With level 5
    // unfinished, starting 5 or 7 throws, while starting 3 is accepted.
    for (const TimeStat& stat : stats_) {
        if (!stat.finished && stat.level <= level) {
            throw std::invalid_argument(
                "Cannot start tracking level! It, or a previous level is already being tracked");
        }
    }
    // A record found here is finished but not yet sent, since the loop above rejects an unfinished
    // one.
    if (TimeStat* existing = FindMutable(level)) {
        existing->start = LocalDateTimeBinary::ToBinary(Now());
        existing->tracking = true;
    } else {
        TimeStat stat;
        stat.level = level;
        stat.tracking = true;
        stat.start = LocalDateTimeBinary::ToBinary(Now());
        stats_.push_back(stat);
    }
    Log().Debug("Started level: {0}", level);
}

void LevelTimeStatManager::PauseLevel(uint64_t level) {
    TimeStat* stat = FindMutable(level);
    if (stat == nullptr || !stat->tracking || stat->finished) {
        throw std::invalid_argument("Cannot pause timing of a level that is finished or is already paused");
    }
    Pause(*stat);
}

void LevelTimeStatManager::Pause(TimeStat& stat) {
    CloseInterval(stat);
    Log().Debug("Paused level: {0} - {1}", stat.level, stat.seconds);
}

void LevelTimeStatManager::Resume(TimeStat& stat) {
    stat.tracking = true;
    // A new start stamp keeps the paused time out of the total, because the earlier interval was
    // already added when it closed.
    stat.start = LocalDateTimeBinary::ToBinary(Now());
    Log().Debug("Resumed level: {0} - {1}", stat.level, stat.seconds);
}

void LevelTimeStatManager::ResumeLevel(uint64_t level) {
    TimeStat* stat = FindMutable(level);
    if (stat == nullptr || stat->tracking || stat->finished) {
        throw std::invalid_argument("Cannot resume timing of a level that is finished or is not paused");
    }
    Resume(*stat);
}

void LevelTimeStatManager::FinishLevel(uint64_t level) {
    if (TimeStat* stat = FindMutable(level))
        Finish(*stat);
}

void LevelTimeStatManager::Finish(TimeStat& stat) {
    stat.finished = true;
    // A paused level has its last interval counted already; closing it again would add the pause
    // as play time.
    if (stat.tracking)
        CloseInterval(stat);
    Log().Debug("Finished level: {0} - {1}", stat.level, stat.seconds);
    // A successful send erases the record, so the reference must not be used after this call.
    TrySend(stat.level);
}

void LevelTimeStatManager::DisposeLevel(uint64_t level) {
    std::erase_if(stats_, [level](const TimeStat& s) { return s.level == level; });
}

void LevelTimeStatManager::TrySend(uint64_t level) {
    const TimeStat* stat = Find(level);
    if (stat == nullptr)
        return;
    // Returning here leaves the record finished in the list, ready for a later attempt.
    if (InternetConnectionManager::NetworkReachability() == Engine::NetworkReachability::NotReachable) {
        Log().Warning(
            Engine::Format("Cannot send stat now, will send later ({0} - {1})", stat->level, stat->seconds));
        return;
    }
    // The local copy stays valid even if the sender is replaced while it runs.
    const TimingSender sender = FrameworkScope::Get<SenderState>().sender;
    if (!sender || !sender(stat->level, stat->seconds)) {
        // Nothing to send through: keep it, like an offline measurement.
        Log().Error(Engine::Format("No Firebase analytics adapter to send level timing; kept ({0} - {1})",
                                   stat->level, stat->seconds));
        return;
    }
    // Copied first because disposing erases the record that stat points to, and the log line still
    // needs its values.
    const TimeStat sent = *stat;
    DisposeLevel(level);
    Log().Debug("Sent level timing to firebase: {0} - {1}", sent.level, sent.seconds);
}

void LevelTimeStatManager::Awake() {
    const std::string stored = Engine::PlayerPrefs::GetString(DataKey);
    if (!stored.empty() && !IsBlank(stored)) {
        try {
            for (const TimeStat& stat : TimeStatsPayload::FromJson(stored).list) {
                // Replacing instead of appending keeps one record per level; if the stored text
                // repeats a level, its last entry wins.
                if (TimeStat* existing = FindMutable(stat.level)) {
                    *existing = stat;
                } else {
                    stats_.push_back(stat);
                }
            }
        } catch (const std::exception& error) {
            // Keep the unreadable text aside so the next Save cannot lose it, and start empty.
            Log().Error(std::string("Stored level timings are unreadable; starting empty: ") + error.what());
            Engine::PlayerPrefs::SetString(kUnreadableDataKey, stored);
            Engine::PlayerPrefs::Save();
        }
    }
    GlobalEventsManager::Save().Subscribe({this, &LevelTimeStatManager::OnSave});
    subscribed_ = true;
}

void LevelTimeStatManager::Start() {
    // Retries finished measurements restored from an earlier session.
    for (uint64_t level : Levels()) {
        const TimeStat* stat = Find(level);
        if (stat != nullptr && stat->finished)
            TrySend(level);
    }
}

void LevelTimeStatManager::OnApplicationFocus(bool hasFocus) {
    // Without the override, returning focus also resumes levels that were paused through
    // PauseLevel.
    if (OverridePause)
        return;
    if (hasFocus) {
        // Resuming changes records in place and never the list's size, so a direct loop works
        // here, unlike the loop over ids below.
        for (TimeStat& stat : stats_) {
            if (!stat.finished && !stat.tracking)
                Resume(stat);
        }
        return;
    }
    for (uint64_t level : Levels()) {
        TimeStat* stat = FindMutable(level);
        if (stat == nullptr)
            continue;
        if (stat->finished) {
            TrySend(level);
        } else if (stat->tracking) {
            Pause(*stat);
        }
    }
}

// A level still running is saved with its start stamp; the open interval is not yet part of its
// seconds.
void LevelTimeStatManager::OnSave() {
    TimeStatsPayload payload;
    payload.list = stats_;
    Engine::PlayerPrefs::SetString(DataKey, payload.ToJson());
    Engine::PlayerPrefs::Save();
}

void LevelTimeStatManager::OnDestroy() {
    // Running and paused levels alike are finished here, and each is offered to the sender once
    // more.
    for (uint64_t level : Levels()) {
        if (TimeStat* stat = FindMutable(level))
            Finish(*stat);
    }
    // The quit's Save event ran before these were finished: store them as they are now, or a measurement
    // that could not be sent would come back next launch as still running.
    OnSave();
    if (subscribed_) {
        GlobalEventsManager::Save().Unsubscribe({this, &LevelTimeStatManager::OnSave});
        subscribed_ = false;
    }
    SingletonBehaviour::OnDestroy();
}

void LevelTimeStatManager::Inject() {
    if (Engine::FindObjectOfType<LevelTimeStatManager>(true) != nullptr)
        return;  // made already
    Engine::GameObject* object = Engine::GameObject::Create(kObjectName);
    // A scene change would otherwise destroy the object, and OnDestroy would then finish every
    // level being measured.
    Engine::DontDestroyOnLoad(object);
    object->AddComponent<LevelTimeStatManager>();
}

void LevelTimeStatManager::RegisterLoadTimeEntries() {
    // This only registers the entry; the tracker is created when Inject runs.
    LoadTimeEntries::Register(LoadStage::BeforeFirstScene, "LevelTimeStatManager",
                              &LevelTimeStatManager::Inject, LoadOrder::kLevelTiming);
}

}  // namespace CorvaneGames::Pellmark::GameUtilities
