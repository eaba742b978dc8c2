/*
 * Keeps a log of SDK calls that goes to up to three places: a bounded in-memory queue, an optional
 * file with one JSON line per entry, and an optional listener. Record stamps an entry with frame
 * and time and feeds all three. One mutex guards the shared members, and the readers return
 * copies, so their results stay valid while recording goes on.
 */
#include "sdk/journal/Journal.h"

#include <charconv>
#include <cstdint>
#include <cstdlib>

#include "engine/core/Runtime.h"
#include "engine/log/Log.h"

namespace Sdk {

Journal::Journal(Engine::Runtime& runtime) : runtime_(runtime) {}

Journal::~Journal() {
    CloseFile();
}

Journal& Journal::Instance() {
    return Engine::Runtime::Current().GetService<Journal>();
}

void Journal::Record(std::string source, std::string call, nlohmann::ordered_json fields) {
    JournalEntry entry;
    entry.frame = runtime_.TimeData().frameCount;
    entry.realTimeSec = runtime_.RealtimeSinceStartup();
    entry.source = std::move(source);
    entry.call = std::move(call);
    // Null fields are stored as {}, so a call without details still carries an object.
    entry.fields = fields.is_null() ? nlohmann::ordered_json::object() : std::move(fields);
    std::lock_guard<std::mutex> lock(mutex_);
    // Counts entries that memory later drops or never keeps, so RecordedCount() can exceed
    // Count().
    ++recorded_;
    if (file_.is_open())
        WriteLine(entry);
    // Runs with mutex_ held, so a listener must not call back into this journal: std::mutex cannot
    // be locked twice by one thread.
    if (listener_)
        listener_(entry);
    // Checked after the file and the listener, so a limit of 0 turns off only the memory copy.
    if (memoryLimit_ == 0)
        return;
    // Makes room before adding: at a limit of 3 with 3 held, the oldest goes and 3 remain.
    if (entries_.size() >= memoryLimit_)
        entries_.pop_front();
    entries_.push_back(std::move(entry));
}

std::vector<JournalEntry> Journal::Entries() const {
    std::lock_guard<std::mutex> lock(mutex_);
    return {entries_.begin(), entries_.end()};
}

std::vector<JournalEntry> Journal::EntriesFrom(std::string_view source) const {
    std::lock_guard<std::mutex> lock(mutex_);
    std::vector<JournalEntry> out;
    for (const JournalEntry& entry : entries_) {
        if (entry.source == source)
            out.push_back(entry);
    }
    return out;
}

std::vector<std::string> Journal::Lines() const {
    std::lock_guard<std::mutex> lock(mutex_);
    std::vector<std::string> lines;
    lines.reserve(entries_.size());
    for (const JournalEntry& entry : entries_)
        lines.push_back(entry.ToJsonLine());
    return lines;
}

size_t Journal::Count() const {
    std::lock_guard<std::mutex> lock(mutex_);
    return entries_.size();
}

size_t Journal::RecordedCount() const {
    std::lock_guard<std::mutex> lock(mutex_);
    return recorded_;
}

void Journal::Clear() {
    std::lock_guard<std::mutex> lock(mutex_);
    entries_.clear();
    // The count restarts too; an open file keeps the lines already written.
    recorded_ = 0;
}

void Journal::SetMemoryLimit(size_t entries) {
    std::lock_guard<std::mutex> lock(mutex_);
    memoryLimit_ = entries;
    // Drops from the oldest end: lowering the limit to 2 with 5 held removes three and keeps the
    // newest two.
    while (entries_.size() > memoryLimit_)
        entries_.pop_front();
    if (entries_.empty())
        entries_.shrink_to_fit();
}

size_t Journal::MemoryLimit() const {
    std::lock_guard<std::mutex> lock(mutex_);
    return memoryLimit_;
}

void Journal::SetListener(Listener listener) {
    std::lock_guard<std::mutex> lock(mutex_);
    listener_ = std::move(listener);
}

bool Journal::OpenFile(const std::string& path, std::string* error) {
    std::lock_guard<std::mutex> lock(mutex_);
    // The previous file is closed before the new one is tried, so a failed open leaves no file
    // sink at all.
    if (file_.is_open())
        file_.close();
    filePath_.clear();
    file_.open(path, std::ios::out | std::ios::trunc);
    if (!file_.is_open()) {
        const std::string message = "Journal: cannot write the file " + path;
        Engine::Log::Error(message);
        if (error != nullptr)
            *error = message;
        return false;
    }
    filePath_ = path;
    // Entries still in memory are written first, so a file opened late also holds earlier calls,
    // except those already dropped.
    for (const JournalEntry& entry : entries_)
        WriteLine(entry);
    return true;
}

void Journal::CloseFile() {
    std::lock_guard<std::mutex> lock(mutex_);
    if (file_.is_open())
        file_.close();
    filePath_.clear();
}

bool Journal::IsFileOpen() const {
    std::lock_guard<std::mutex> lock(mutex_);
    return file_.is_open();
}

// Expects the caller to hold mutex_. Flushing after each line makes a write error show at that
// entry; the file is then closed, and later records skip it while memory and listener carry on.
void Journal::WriteLine(const JournalEntry& entry) {
    file_ << entry.ToJsonLine() << '\n';
    file_.flush();
    if (!file_) {
        Engine::Log::Error("Journal: writing " + filePath_ + " failed; the file sink is closed");
        file_.close();
        filePath_.clear();
    }
}

// any_cast matches the exact type and never converts, hence one test per integer width. int64_t is
// the same type as either long or long long depending on the platform, so long long has its own
// test.
nlohmann::ordered_json Journal::ValueToJson(const std::any& value) {
    if (!value.has_value())
        return nullptr;
    if (const auto* v = std::any_cast<bool>(&value))
        return *v;
    if (const auto* v = std::any_cast<int32_t>(&value))
        return *v;
    if (const auto* v = std::any_cast<uint32_t>(&value))
        return *v;
    if (const auto* v = std::any_cast<int64_t>(&value))
        return *v;
    if (const auto* v = std::any_cast<uint64_t>(&value))
        return *v;
    if (const auto* v = std::any_cast<long long>(&value))
        return *v;
    if (const auto* v = std::any_cast<unsigned long long>(&value))
        return *v;
    if (const auto* v = std::any_cast<int16_t>(&value))
        return *v;
    if (const auto* v = std::any_cast<uint16_t>(&value))
        return *v;
    if (const auto* v = std::any_cast<float>(&value)) {
        // Widened through its shortest text, so 0.1f reads 0.1 and not 0.10000000149011612.
        char text[32];
        const auto result = std::to_chars(text, text + sizeof(text), *v);
        // to_chars writes no terminating zero, so the text passes through std::string before
        // strtod reads it.
        return std::strtod(std::string(text, result.ptr).c_str(), nullptr);
    }
    if (const auto* v = std::any_cast<double>(&value))
        return *v;
    if (const auto* v = std::any_cast<std::string>(&value))
        return *v;
    if (const auto* v = std::any_cast<const char*>(&value))
        return *v != nullptr ? nlohmann::ordered_json(*v) : nullptr;
    // A type not listed above, such as std::string_view, becomes this text instead of an
    // exception.
    return "(unsupported value)";
}

std::string Journal::Hidden(std::string_view secret) {
    // Empty input stays empty, so a missing secret differs from a hidden one; "abcd" gives
    // "(hidden, 4 characters)". The size counts bytes.
    if (secret.empty()) return {};
    return "(hidden, " + std::to_string(secret.size()) + " characters)";
}

}  // namespace Sdk
