/*
 * Keeps typed preferences in one SQLite table and answers repeated reads from rows_, a memory copy
 * of the rows already seen. Both constructors run Open, which tries the file, sets a damaged one
 * aside and tries once more, and falls back to an in-memory database when that does not work out.
 * Getters go through FindRow; setters go through Write, which puts a value in rows_ only after
 * SQLite has accepted it. A failing step goes to HandleStepError, which may replace the whole
 * database under the caller and ask it to run the step again on the new statements.
 */
#include "engine/prefs/PreferencesStore.h"

#include <sqlite3.h>

#include <chrono>
#include <ctime>
#include <filesystem>
#include <system_error>

#include "engine/core/Application.h"
#include "engine/core/IClock.h"
#include "engine/core/Runtime.h"
#include "engine/log/Log.h"

namespace Engine {
namespace {

namespace fs = std::filesystem;

// kind tells which of ival, fval and sval holds the value; Write leaves the other two NULL.
constexpr const char* kCreateTable =
    "CREATE TABLE IF NOT EXISTS prefs(key TEXT PRIMARY KEY, kind INTEGER, ival INTEGER, fval REAL, sval "
    "TEXT)";
constexpr const char* kSelect = "SELECT kind, ival, fval, sval FROM prefs WHERE key = ?1";
// REPLACE swaps the whole row, so a key that changes from int to string keeps no old ival.
constexpr const char* kUpsert =
    "INSERT OR REPLACE INTO prefs(key, kind, ival, fval, sval) VALUES(?1, ?2, ?3, ?4, ?5)";
constexpr const char* kDelete = "DELETE FROM prefs WHERE key = ?1";
constexpr const char* kDeleteAll = "DELETE FROM prefs";

// SQLite puts the primary code in the low byte of an extended one: SQLITE_CORRUPT_VTAB is 267, and
// 267 & 0xFF gives 11, SQLITE_CORRUPT. Codes such as busy or disk full are not damage and must not
// cost the user the file.
bool IsDamage(int rc) {
    const int primary = rc & 0xFF;
    return primary == SQLITE_NOTADB || primary == SQLITE_CORRUPT;
}

// For log messages; SQL gets its keys through BindText.
std::string Quoted(std::string_view key) {
    return "'" + std::string(key) + "'";
}

// The length is passed because a string_view need not end in a zero byte. SQLITE_TRANSIENT makes
// SQLite take its own copy, so the view may go away before the statement runs.
void BindText(sqlite3_stmt* statement, int index, std::string_view text) {
    sqlite3_bind_text(statement, index, text.data(), static_cast<int>(text.size()), SQLITE_TRANSIENT);
}

}  // namespace

PreferencesStore::PreferencesStore(Runtime& runtime)
    : path_(Application::PersistentDataPath() + "/prefs.sqlite"), runtime_(&runtime) {
    // runtime_ must be set by now: setting a damaged file aside asks TimeStamp for the runtime's
    // clock.
    Open();
}

PreferencesStore::PreferencesStore(std::string path) : path_(std::move(path)) {
    Open();
}

PreferencesStore::~PreferencesStore() {
    Close();
}

std::string PreferencesStore::CorruptName(const std::string& path, std::string_view stamp) {
    return path + ".corrupt-" + std::string(stamp);
}

std::string PreferencesStore::TimeStamp() const {
    // A store made from a path has no runtime and uses the system clock.
    const DateTime now = runtime_ != nullptr ? runtime_->Clock().UtcNow() : std::chrono::system_clock::now();
    const std::time_t seconds = std::chrono::system_clock::to_time_t(now);
    std::tm utc{};
    // gmtime_r fills the caller's struct instead of a buffer shared by the process.
    gmtime_r(&seconds, &utc);
    char text[32];
    std::strftime(text, sizeof text, "%Y%m%d-%H%M%S", &utc);
    return text;
}

// Ends in one of three states: the file is open and persistent_ is true, the in-memory database is
// open, or nothing is open and all four statements are null. The other methods cope with each of
// them.
void PreferencesStore::Open() {
    std::error_code ec;
    const fs::path file(path_);
    // A bare file name has no parent to create. A folder that already exists is not an error for
    // create_directories.
    if (file.has_parent_path()) {
        fs::create_directories(file.parent_path(), ec);
    }
    if (ec) {
        Log::Error("PlayerPrefs: cannot create the folder of " + path_ + " (" + ec.message() +
                   "); preferences are kept in memory for this session");
        OpenInMemory();
        return;
    }
    // The second round is for the fresh file that takes the place of a damaged one; a file found
    // damaged on the first round never gets there under its old name.
    for (int attempt = 0; attempt < 2; ++attempt) {
        std::string reason;
        const OpenResult result = TryOpen(path_, reason);
        if (result == OpenResult::Ok) {
            persistent_ = true;
            return;
        }
        // A failed open can still leave a handle and some prepared statements. They have to go
        // before the file is renamed or db_ is overwritten.
        Close();
        // A plain failure, such as missing permission, says nothing bad about the contents, so the
        // file stays where it is.
        if (result == OpenResult::Failed || attempt == 1) {
            Log::Error("PlayerPrefs: cannot open " + path_ + " (" + reason +
                       "); preferences are kept in memory for this session");
            OpenInMemory();
            return;
        }
        if (!SetAside(reason)) {
            OpenInMemory();
            return;
        }
    }
}

// Leaves db_ and any prepared statements as they are on failure; the caller must call Close before
// it tries anything else. reason is filled on every result but Ok.
PreferencesStore::OpenResult PreferencesStore::TryOpen(const std::string& file, std::string& reason) {
    int rc = sqlite3_open_v2(file.c_str(), &db_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    auto fail = [&](int code) {
        // SQLite may give no handle at all, for example when out of memory; then only the code can
        // supply the text.
        reason = db_ != nullptr ? sqlite3_errmsg(db_) : sqlite3_errstr(code);
        return IsDamage(code) ? OpenResult::Damaged : OpenResult::Failed;
    };
    if (rc != SQLITE_OK) {
        return fail(rc);
    }
    // The first statements read the file header: a file that is not a database fails here.
    for (const char* pragma : {"PRAGMA journal_mode=WAL", "PRAGMA synchronous=NORMAL"}) {
        rc = sqlite3_exec(db_, pragma, nullptr, nullptr, nullptr);
        if (rc != SQLITE_OK) {
            return fail(rc);
        }
    }
    // A sound database answers with the single row "ok". Otherwise the first row describes a
    // problem, and that row is the one reported.
    sqlite3_stmt* check = nullptr;
    rc = sqlite3_prepare_v2(db_, "PRAGMA integrity_check", -1, &check, nullptr);
    if (rc != SQLITE_OK) {
        return fail(rc);
    }
    rc = sqlite3_step(check);
    std::string verdict;
    if (rc == SQLITE_ROW) {
        const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(check, 0));
        // Copied here because the column text belongs to the statement and dies with
        // sqlite3_finalize.
        verdict = text != nullptr ? text : "";
    }
    sqlite3_finalize(check);
    if (rc != SQLITE_ROW) {
        return fail(rc);
    }
    if (verdict != "ok") {
        reason = "integrity check: " + verdict;
        return OpenResult::Damaged;
    }
    // IF NOT EXISTS leaves an existing table alone whatever its columns are, so a foreign layout
    // shows up only when the statements below are prepared.
    rc = sqlite3_exec(db_, kCreateTable, nullptr, nullptr, nullptr);
    if (rc != SQLITE_OK) {
        return fail(rc);
    }
    if (!PrepareStatements(reason)) {
        // The file is a sound database whose "prefs" table has another layout: not ours to change.
        return OpenResult::Damaged;
    }
    return OpenResult::Ok;
}

// Compiling a statement checks its table and column names, which makes this the layout test as
// well. Statements prepared before a failing one stay in their members until Close.
bool PreferencesStore::PrepareStatements(std::string& reason) {
    const std::pair<sqlite3_stmt**, const char*> statements[] = {
        {&select_, kSelect}, {&upsert_, kUpsert}, {&delete_, kDelete}, {&deleteAll_, kDeleteAll}};
    for (const auto& [target, sql] : statements) {
        if (sqlite3_prepare_v2(db_, sql, -1, target, nullptr) != SQLITE_OK) {
            reason = std::string("unexpected table layout: ") + sqlite3_errmsg(db_);
            return false;
        }
    }
    return true;
}

// Can be called in any state, also twice: finalizing a null statement does nothing, and all
// pointers are reset. The kept rows go too, since the next database may hold other values.
void PreferencesStore::Close() {
    rows_.clear();
    for (sqlite3_stmt** statement : {&select_, &upsert_, &delete_, &deleteAll_}) {
        sqlite3_finalize(*statement);
        *statement = nullptr;
    }
    if (db_ != nullptr) {
        sqlite3_close_v2(db_);
        db_ = nullptr;
    }
    persistent_ = false;
}

// Needs the database closed first. Returns false when the main file could not be moved; path_ must
// then not be opened for writing, so callers go to memory.
bool PreferencesStore::SetAside(const std::string& reason) {
    const std::string base = CorruptName(path_, TimeStamp());
    std::string target = base;
    std::error_code ec;
    // Two files set aside within one second would share a name, and rename would replace the
    // first. The names tried are base, base-2, base-3 and so on.
    for (int n = 2; fs::exists(target, ec); ++n) {
        target = base + "-" + std::to_string(n);
    }
    fs::rename(path_, target, ec);
    if (ec) {
        Log::Error("PlayerPrefs: " + path_ + " is damaged (" + reason + ") and could not be set aside (" +
                   ec.message() +
                   "); it is left untouched and preferences are kept in memory for this session");
        return false;
    }
    // A -wal file left under the old name would be next to the fresh database and look like its
    // log. Moved along, it also keeps commits that had not reached the damaged main file.
    for (const char* companion : {"-wal", "-shm"}) {
        std::error_code companionError;
        if (fs::exists(path_ + companion, companionError)) {
            fs::rename(path_ + companion, target + companion, companionError);
        }
    }
    setAsidePath_ = target;
    Log::Error("PlayerPrefs: " + path_ + " is damaged (" + reason + "); it was set aside as " + target +
               " and a fresh store is used");
    return true;
}

// The last resort, with the same table and statements as the file, so the readers and writers need
// no second path. If even this fails, the statements are null: getters give their defaults and
// setters return false.
void PreferencesStore::OpenInMemory() {
    Close();
    std::string reason;
    if (sqlite3_open_v2(":memory:", &db_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr) != SQLITE_OK ||
        sqlite3_exec(db_, kCreateTable, nullptr, nullptr, nullptr) != SQLITE_OK ||
        !PrepareStatements(reason)) {
        Log::Error("PlayerPrefs: cannot make an in-memory store; preferences are not kept");
        Close();
    }
}

// A damaged database found while running is set aside like one found at opening; the caller then
// retries once on the fresh store. Returns whether to retry.
bool PreferencesStore::HandleStepError(int rc, const char* operation, std::string_view key) {
    // Taken before Close, which releases the handle that owns the message.
    const std::string message = db_ != nullptr ? sqlite3_errmsg(db_) : sqlite3_errstr(rc);
    // Close clears persistent_, so damage reported by the in-memory store does not rename a file.
    if (IsDamage(rc) && persistent_) {
        Close();
        if (SetAside(message)) {
            std::string reason;
            if (TryOpen(path_, reason) == OpenResult::Ok) {
                persistent_ = true;
                return true;
            }
            Close();
            Log::Error("PlayerPrefs: cannot open a fresh " + path_ + " (" + reason +
                       "); preferences are kept in memory for this session");
        }
        OpenInMemory();
        // Also a retry: the step is run again on the in-memory statements, or the caller's loop
        // ends because its statement is null.
        return true;
    }
    Log::Error(std::string("PlayerPrefs: ") + operation + " of key " + Quoted(key) + " failed: " + message);
    return false;
}

// Tells three cases apart: nullptr for a failed read, a row with found false for an absent key,
// and a row with found true. A failed read is not kept, so the next call asks the database again.
// The pointer holds until the row is erased or rows_ is cleared, so use it before calling anything
// that writes or reopens.
const PreferencesStore::Row* PreferencesStore::FindRow(std::string_view key) {
    if (auto it = rows_.find(key); it != rows_.end()) {
        return &it->second;
    }
    Row row;
    if (!ReadRow(key, row)) {
        return nullptr;
    }
    return &rows_.insert_or_assign(std::string(key), std::move(row)).first->second;
}

void PreferencesStore::Remember(std::string_view key, Row row) {
    // The lookup takes the view as it is; a std::string is built only for a key not seen before.
    if (auto it = rows_.find(key); it != rows_.end()) {
        it->second = std::move(row);
    } else {
        rows_.emplace(std::string(key), std::move(row));
    }
}

void PreferencesStore::Forget(std::string_view key) {
    if (auto it = rows_.find(key); it != rows_.end()) {
        rows_.erase(it);
    }
}

// Returns true for an absent key too, with row left at its defaults. False means the database gave
// no answer.
bool PreferencesStore::ReadRow(std::string_view key, Row& row) {
    // select_ is tested on each round because HandleStepError may have replaced it or left it
    // null.
    for (int attempt = 0; attempt < 2 && select_ != nullptr; ++attempt) {
        sqlite3_reset(select_);
        BindText(select_, 1, key);
        const int rc = sqlite3_step(select_);
        if (rc == SQLITE_ROW) {
            row.found = true;
            row.kind = sqlite3_column_int(select_, 0);
            row.intValue = sqlite3_column_int64(select_, 1);
            row.floatValue = sqlite3_column_double(select_, 2);
            const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(select_, 3));
            // The text is fetched before its byte count, as SQLite asks, so the count fits the
            // UTF-8 form. Using the count keeps zero bytes inside the string; a NULL column gives
            // a count of 0.
            row.text.assign(text != nullptr ? text : "",
                            static_cast<size_t>(sqlite3_column_bytes(select_, 3)));
            sqlite3_reset(select_);
            return true;
        }
        sqlite3_reset(select_);
        if (rc == SQLITE_DONE) {
            return true;
        }
        if (!HandleStepError(rc, "reading", key)) {
            return false;
        }
    }
    return false;
}

bool PreferencesStore::Write(std::string_view key, Kind kind, long long intValue, double floatValue,
                             std::string_view text) {
    for (int attempt = 0; attempt < 2 && upsert_ != nullptr; ++attempt) {
        sqlite3_reset(upsert_);
        // Reset keeps old bindings, so without this an int stored earlier would be written again
        // into the ival of a string row.
        sqlite3_clear_bindings(upsert_);
        BindText(upsert_, 1, key);
        sqlite3_bind_int(upsert_, 2, static_cast<int>(kind));
        switch (kind) {
            case Kind::Int:
                sqlite3_bind_int64(upsert_, 3, intValue);
                break;
            case Kind::Float:
                sqlite3_bind_double(upsert_, 4, floatValue);
                break;
            case Kind::String:
                BindText(upsert_, 5, text);
                break;
        }
        const int rc = sqlite3_step(upsert_);
        // Reset ends the statement, and with it the implicit transaction, before the result is
        // acted on.
        sqlite3_reset(upsert_);
        if (rc == SQLITE_DONE) {
            // Built to match what ReadRow would give for this row, where NULL numbers read as 0.
            Row row;
            row.found = true;
            row.kind = static_cast<int>(kind);
            row.intValue = kind == Kind::Int ? intValue : 0;
            row.floatValue = kind == Kind::Float ? floatValue : 0.0;
            if (kind == Kind::String) {
                row.text.assign(text.data(), text.size());
            }
            Remember(key, std::move(row));
            return true;
        }
        if (!HandleStepError(rc, "storing", key)) {
            break;
        }
    }
    if (upsert_ == nullptr) {
        Log::Error("PlayerPrefs: no store is open; key " + Quoted(key) + " was not stored");
    }
    // Whatever the database holds now is read afresh.
    Forget(key);
    return false;
}

int PreferencesStore::GetInt(std::string_view key, int defaultValue) {
    const Row* row = FindRow(key);
    if (row == nullptr || !row->found || row->kind != static_cast<int>(Kind::Int)) {
        return defaultValue;
    }
    // SetInt takes an int, so a value stored through it fits when narrowed back.
    return static_cast<int>(row->intValue);
}

float PreferencesStore::GetFloat(std::string_view key, float defaultValue) {
    const Row* row = FindRow(key);
    if (row == nullptr || !row->found || row->kind != static_cast<int>(Kind::Float)) {
        return defaultValue;
    }
    return static_cast<float>(row->floatValue);
}

std::string PreferencesStore::GetString(std::string_view key, std::string_view defaultValue) {
    const Row* row = FindRow(key);
    if (row == nullptr || !row->found || row->kind != static_cast<int>(Kind::String)) {
        return std::string(defaultValue);
    }
    return row->text;
}

bool PreferencesStore::SetInt(std::string_view key, int value) {
    return Write(key, Kind::Int, value, 0.0, {});
}

bool PreferencesStore::SetFloat(std::string_view key, float value) {
    // A finite float survives the trip to double and back unchanged.
    return Write(key, Kind::Float, 0, static_cast<double>(value), {});
}

bool PreferencesStore::SetString(std::string_view key, std::string_view value) {
    return Write(key, Kind::String, 0, 0.0, value);
}

bool PreferencesStore::HasKey(std::string_view key) {
    const Row* row = FindRow(key);
    return row != nullptr && row->found;
}

bool PreferencesStore::DeleteKey(std::string_view key) {
    for (int attempt = 0; attempt < 2 && delete_ != nullptr; ++attempt) {
        sqlite3_reset(delete_);
        BindText(delete_, 1, key);
        const int rc = sqlite3_step(delete_);
        sqlite3_reset(delete_);
        // Deleting a key that does not exist also ends in SQLITE_DONE and counts as success.
        if (rc == SQLITE_DONE) {
            // Keeps the key as known to be absent, so later reads of it need no query.
            Remember(key, Row{});
            return true;
        }
        if (!HandleStepError(rc, "deleting", key)) {
            break;
        }
    }
    Forget(key);
    return false;
}

bool PreferencesStore::DeleteAll() {
    for (int attempt = 0; attempt < 2 && deleteAll_ != nullptr; ++attempt) {
        sqlite3_reset(deleteAll_);
        const int rc = sqlite3_step(deleteAll_);
        sqlite3_reset(deleteAll_);
        // Cleared whatever the result: after a failure the kept rows can no longer be relied on
        // and are read again.
        rows_.clear();
        if (rc == SQLITE_DONE) {
            return true;
        }
        if (!HandleStepError(rc, "deleting all keys", "*")) {
            return false;
        }
    }
    return false;
}

void PreferencesStore::Save() {
    if (db_ == nullptr || !persistent_) {
        return;
    }
    // A passive checkpoint copies what it can without waiting for other users of the database, so
    // part of the log may remain.
    const int rc = sqlite3_wal_checkpoint_v2(db_, nullptr, SQLITE_CHECKPOINT_PASSIVE, nullptr, nullptr);
    if (rc != SQLITE_OK) {
        Log::Error(std::string("PlayerPrefs: checkpoint of ") + path_ + " failed: " + sqlite3_errmsg(db_));
    }
}

}  // namespace Engine
