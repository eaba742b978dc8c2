#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>

struct sqlite3;
struct sqlite3_stmt;

namespace Engine {

class Runtime;

// The preferences store: typed values (int, float, string) under text keys, in an SQLite file.
//
// Every Set is its own committed transaction, so a value survives a crash of the process the moment
// Set returns. The database runs in WAL mode with synchronous=NORMAL: a commit is an append to the
// write-ahead log, and the log reaches the disk at checkpoints. That keeps every committed value across
// a process crash (the operating system still holds the written pages) and keeps the file consistent
// across a power loss, which may at worst drop the last few commits; FULL would add a disk flush to every
// Set, which game code issues freely (counters on every hit), for no gain against process crashes.
//
// A file that is not a database, fails the integrity check or holds a foreign "prefs" table is never
// emptied: it is logged as an error and renamed to "<file>.corrupt-<UTC yyyyMMdd-HHmmss>" (with its
// -wal/-shm companions), and a fresh store is made in its place. When no file can be used at all
// (unwritable folder) the store logs an error and keeps its values in memory for the session.
//
// Reading a key stored with another type gives the default. Keys are outside input: every statement
// binds them as parameters. Main thread only.
//
// Reads are served from memory once a key has been read or written: the store keeps each row it has
// seen (absent ones too) next to the database, writes go to the database first and update the kept row
// only when the database took them, and every reopening forgets them all. Game code reads some values
// on every frame; the file is this store's alone.
class PreferencesStore {
public:
    // The runtime's store: Application::PersistentDataPath() + "/prefs.sqlite" (folder made if missing).
    explicit PreferencesStore(Runtime& runtime);
    // A store on an explicit file (tests, tools).
    explicit PreferencesStore(std::string path);
    ~PreferencesStore();
    PreferencesStore(const PreferencesStore&) = delete;
    PreferencesStore& operator=(const PreferencesStore&) = delete;

    int GetInt(std::string_view key, int defaultValue = 0);
    float GetFloat(std::string_view key, float defaultValue = 0.0f);
    std::string GetString(std::string_view key, std::string_view defaultValue = {});

    // Each returns false (after logging an error) when the value could not be stored.
    bool SetInt(std::string_view key, int value);
    bool SetFloat(std::string_view key, float value);
    bool SetString(std::string_view key, std::string_view value);

    bool HasKey(std::string_view key);
    bool DeleteKey(std::string_view key);
    bool DeleteAll();
    // Folds the write-ahead log into the main file (values are already durable without it).
    void Save();

    const std::string& Path() const { return path_; }
    // False when the store fell back to memory.
    bool IsPersistent() const { return persistent_; }
    // Where the last damaged file was set aside ("" when none was).
    const std::string& SetAsidePath() const { return setAsidePath_; }

    // The name a damaged file is moved to for a given UTC time stamp text.
    static std::string CorruptName(const std::string& path, std::string_view stamp);

private:
    enum class Kind { Int = 0, Float = 1, String = 2 };
    enum class OpenResult { Ok, Damaged, Failed };

    struct Row {
        bool found = false;
        int kind = -1;
        long long intValue = 0;
        double floatValue = 0.0;
        std::string text;
    };

    void Open();
    OpenResult TryOpen(const std::string& file, std::string& reason);
    bool PrepareStatements(std::string& reason);
    void Close();
    bool SetAside(const std::string& reason);
    void OpenInMemory();
    bool HandleStepError(int rc, const char* operation, std::string_view key);
    struct KeyHash {
        using is_transparent = void;
        size_t operator()(std::string_view key) const { return std::hash<std::string_view>{}(key); }
    };
    // The row of `key`, from memory or else from the database (nullptr when it could not be read).
    const Row* FindRow(std::string_view key);
    void Remember(std::string_view key, Row row);
    void Forget(std::string_view key);
    bool ReadRow(std::string_view key, Row& row);
    bool Write(std::string_view key, Kind kind, long long intValue, double floatValue, std::string_view text);
    std::string TimeStamp() const;

    std::string path_;
    Runtime* runtime_ = nullptr;
    sqlite3* db_ = nullptr;
    sqlite3_stmt* select_ = nullptr;
    sqlite3_stmt* upsert_ = nullptr;
    sqlite3_stmt* delete_ = nullptr;
    sqlite3_stmt* deleteAll_ = nullptr;
    bool persistent_ = false;
    std::string setAsidePath_;
    std::unordered_map<std::string, Row, KeyHash, std::equal_to<>> rows_;  // rows read or written
};

}  // namespace Engine
