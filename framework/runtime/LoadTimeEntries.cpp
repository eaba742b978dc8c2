/*
 * Keeps the load-time entries in one session-wide list and runs those of a given stage in order.
 * Registration appends a record with the next sequence number. A run sorts pointers to the stage's
 * records, notes the numbers of those that have not run, and looks each one up again just before
 * calling it.
 */
#include "framework/runtime/LoadTimeEntries.h"

#include <algorithm>
#include <exception>

#include "engine/log/Log.h"
#include "framework/core/FrameworkScope.h"
#include "framework/runtime/GlobalEventsManager.h"
#include "framework/runtime/InternetConnectionManager.h"
#include "framework/runtime/PauseStateManager.h"

namespace CorvaneGames::Pellmark {
namespace {

struct EntryRecord {
    LoadStage stage;
    std::string name;
    std::function<void()> entry;
    int order;
    // Unique and never reused within a session, so it both breaks ties between equal orders and
    // finds a record again after the vector has moved its elements.
    long sequence;
    bool ran = false;
};

struct Registry {
    std::vector<EntryRecord> entries;
    long nextSequence = 0;
};

Registry& State() { return FrameworkScope::Get<Registry>(); }

// The pointers lead into registry.entries and hold only until the next registration, so callers
// must finish with them before any entry runs.
std::vector<EntryRecord*> Ordered(Registry& registry, LoadStage stage) {
    std::vector<EntryRecord*> out;
    for (EntryRecord& record : registry.entries) {
        if (record.stage == stage) out.push_back(&record);
    }
    std::stable_sort(out.begin(), out.end(), [](const EntryRecord* a, const EntryRecord* b) {
        // Records with orders -900, -1000, -1000 and sequences 0, 1, 2 come out as sequences 1, 2,
        // 0.
        return a->order != b->order ? a->order < b->order : a->sequence < b->sequence;
    });
    return out;
}

}  // namespace

void LoadTimeEntries::Register(LoadStage stage, std::string name, std::function<void()> entry, int order) {
    Registry& registry = State();
    // Names are not keys: registering the same name twice adds two records, and each of them runs.
    registry.entries.push_back({stage, std::move(name), std::move(entry), order, registry.nextSequence++});
}

void LoadTimeEntries::RegisterFrameworkEntries() {
    Register(LoadStage::BeforeFirstScene, "GlobalEventsManager", &GlobalEventsManager::Inject,
             LoadOrder::kFramework);
    Register(LoadStage::BeforeFirstScene, "InternetConnectionManager", &InternetConnectionManager::Inject,
             LoadOrder::kFramework);
    Register(LoadStage::AfterFirstScene, "PauseStateManager", &PauseStateManager::Inject, LoadOrder::kPauseState);
}

void LoadTimeEntries::RunBeforeFirstScene() { Run(LoadStage::BeforeFirstScene); }
void LoadTimeEntries::RunAfterFirstScene() { Run(LoadStage::AfterFirstScene); }

void LoadTimeEntries::Run(LoadStage stage) {
    // Entries may register further entries; take the list as it stands, by sequence number, since the
    // vector may grow (and move) while an entry runs.
    std::vector<long> pending;
    for (EntryRecord* record : Ordered(State(), stage)) {
        if (!record->ran) pending.push_back(record->sequence);
    }
    for (long sequence : pending) {
        std::function<void()> entry;
        std::string name;
        for (EntryRecord& record : State().entries) {
            if (record.sequence == sequence) {
                // Marked before the call, so an entry that throws counts as run and a later run of
                // the stage does not try it again.
                record.ran = true;
                // Copied out because a registration made by the entry may reallocate the vector,
                // which would destroy the function object while it is executing.
                entry = record.entry;
                name = record.name;
                break;
            }
        }
        // An empty function is passed over, though its record stays marked as run; calling it
        // would throw std::bad_function_call.
        if (!entry) continue;
        try {
            entry();
        } catch (const std::exception& error) {
            Engine::Log::Exception("Load-time entry " + name + " failed: " + error.what());
        } catch (...) {
            Engine::Log::Exception("Load-time entry " + name + " failed");
        }
    }
}

std::vector<std::string> LoadTimeEntries::Names(LoadStage stage) {
    std::vector<std::string> out;
    for (EntryRecord* record : Ordered(State(), stage)) out.push_back(record->name);
    return out;
}

bool LoadTimeEntries::IsRegistered(LoadStage stage, const std::string& name) {
    const auto& entries = State().entries;
    // Stage and name must both match, so an entry of the other stage with this name does not
    // count; whether it has run plays no part.
    return std::any_of(entries.begin(), entries.end(),
                       [&](const EntryRecord& r) { return r.stage == stage && r.name == name; });
}

}  // namespace CorvaneGames::Pellmark
