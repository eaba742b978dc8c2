#include "framework/kelmo/KelmoPersistentPath.h"

#include <sys/stat.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <exception>

#include "engine/log/Log.h"
#include "engine/util/Format.h"
#include "framework/kelmo/AtomicFile.h"
#include "framework/kelmo/KelmoUtils.h"

namespace CorvaneGames::Pellmark {
namespace {

constexpr int kMaxSetAsideNumber = 1000;

bool Exists(const std::string& path) {
    struct stat info {};
    return ::lstat(path.c_str(), &info) == 0;
}

}  // namespace

KelmoPersistentPath::KelmoPersistentPath(std::string id, KelmoErrorHandler onError, bool autoSave)
    : Kelmo(std::move(id), std::move(onError), autoSave) {
    // An id that could leave the folder never becomes a path.
    if (IsValidId(Id())) path_ = KelmoUtils::GetPersistentPath(Id());
}

bool KelmoPersistentPath::IsValidId(std::string_view id) {
    return !id.empty() && id != "." && id != ".." && id.find('/') == std::string_view::npos &&
           id.find('\0') == std::string_view::npos;
}

std::string KelmoPersistentPath::SetAsidePath(const std::string& path) {
    const std::string base = path + ".corrupt";
    if (!Exists(base)) return base;
    for (int number = 2; number <= kMaxSetAsideNumber; ++number) {
        std::string candidate = base + "." + std::to_string(number);
        if (!Exists(candidate)) return candidate;
    }
    return base + "." + std::to_string(kMaxSetAsideNumber);
}

Kelmo::StoredData KelmoPersistentPath::ReadStored() {
    StoredData stored;
    if (path_.empty()) {
        stored.state = StoredData::State::Unreadable;
        stored.failure = Engine::Format("the store id \"{0}\" cannot name a file in the data folder", Id());
        return stored;
    }
    try {
        stored.blob = KelmoUtils::ReadFromDisk(path_);
        stored.state = stored.blob.empty() ? StoredData::State::Absent : StoredData::State::Present;
    } catch (const std::exception& error) {
        stored.state = StoredData::State::Unreadable;
        stored.failure = error.what();
    }
    Engine::Log::Info(path_);
    return stored;
}

void KelmoPersistentPath::LogWriteError(const std::string& reason) const {
    Engine::Log::Info(Engine::Format("KelmoPersistentPath.Save() operation raised an error. {0}", reason));
}

bool KelmoPersistentPath::KeepUnreadableFileAside() {
    if (!Exists(path_)) {
        // Gone since it was read: nothing left to keep.
        MarkUnreadableDataKept();
        return true;
    }
    const std::string target = SetAsidePath(path_);
    if (std::rename(path_.c_str(), target.c_str()) != 0) {
        LogWriteError(Engine::Format("the unreadable file cannot be kept aside: {0}", std::strerror(errno)));
        return false;
    }
    Engine::Log::Warning(Engine::Format("Kelmo : the unreadable data of \"{0}\" was kept at {1}", Id(), target));
    MarkUnreadableDataKept();
    return true;
}

void KelmoPersistentPath::Save() {
    std::vector<uint8_t> blob = SerializeAndEncrypt();
    if (blob.empty()) return;
    if (path_.empty()) {
        LogWriteError(Engine::Format("the store id \"{0}\" cannot name a file in the data folder", Id()));
        return;
    }
    if (HoldsUnreadableData() && !KeepUnreadableFileAside()) return;
    std::string error;
    if (!AtomicFile::Write(path_, blob, error)) LogWriteError(error);
}

}  // namespace CorvaneGames::Pellmark
