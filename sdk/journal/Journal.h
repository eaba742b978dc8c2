#pragma once

#include <any>
#include <cstddef>
#include <deque>
#include <fstream>
#include <functional>
#include <limits>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "sdk/journal/JournalEntry.h"

namespace Engine {
class Runtime;
}

namespace Sdk {

// What the stand-ins of the outside services received during the session, in arrival order: every stand-in
// records each call it gets here, so a headless session's analytics (and the rest) can be read afterwards.
// The journal keeps the entries in memory and, once a file is opened, also appends each one to the file as
// a JSON line (the entries recorded before the file was opened are written first), flushed line by line so
// that the file holds every complete call even when the process ends abruptly. A long session bounds what
// stays in memory (SetMemoryLimit): the file still gets every line, memory keeps the latest entries only, and
// a listener sees each entry as it arrives (for counts that must cover the whole session).
//
// One journal per runtime (Instance()). Record is safe from any thread.
class Journal {
public:
    explicit Journal(Engine::Runtime& runtime);
    ~Journal();
    Journal(const Journal&) = delete;
    Journal& operator=(const Journal&) = delete;

    // The current runtime's journal (made on first use).
    static Journal& Instance();

    // Adds one entry stamped with the current frame and real time.
    void Record(std::string source, std::string call,
                nlohmann::ordered_json fields = nlohmann::ordered_json::object());

    std::vector<JournalEntry> Entries() const;
    // The entries of one stand-in, in order.
    std::vector<JournalEntry> EntriesFrom(std::string_view source) const;
    // Every entry as its JSON line.
    std::vector<std::string> Lines() const;
    // Entries kept in memory now (at most the memory limit).
    size_t Count() const;
    // Entries recorded since the journal was made or last cleared, kept in memory or not.
    size_t RecordedCount() const;
    // Forgets the entries kept in memory (an open file keeps what it has).
    void Clear();

    // Keeps at most `entries` of the latest entries in memory (the oldest go first; 0 keeps none). The file
    // sink is not affected. By default every entry is kept.
    void SetMemoryLimit(size_t entries);
    size_t MemoryLimit() const;
    // Called with every later entry as it is recorded, on the recording thread, under the journal's lock (so
    // it must not record itself); an empty function removes it.
    using Listener = std::function<void(const JournalEntry&)>;
    void SetListener(Listener listener);

    // Starts the file sink: the file is created or emptied, the entries so far are written, and every later
    // entry is appended. False (with an error line in the log and in `error`) when the file cannot be
    // written; the journal then keeps recording in memory only.
    bool OpenFile(const std::string& path, std::string* error = nullptr);
    void CloseFile();
    bool IsFileOpen() const;
    const std::string& FilePath() const { return filePath_; }

    // A parameter value as JSON: booleans, integers and floating numbers of any width, texts; an empty value
    // is null; a value of any other type is the text "(unsupported value)".
    static nlohmann::ordered_json ValueToJson(const std::any& value);
    // How a key, app id, unit id or token is written: never its text, only that it was given and its length
    // ("" when empty, else "(hidden, 36 characters)").
    static std::string Hidden(std::string_view secret);

private:
    void WriteLine(const JournalEntry& entry);

    Engine::Runtime& runtime_;
    mutable std::mutex mutex_;
    std::deque<JournalEntry> entries_;
    size_t memoryLimit_ = std::numeric_limits<size_t>::max();
    size_t recorded_ = 0;
    Listener listener_;
    std::ofstream file_;
    std::string filePath_;
};

}  // namespace Sdk
