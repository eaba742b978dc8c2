#include "framework/kelmo/AtomicFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <filesystem>

namespace CorvaneGames::Pellmark {
namespace {

AtomicFile::FaultHook& Hook() {
    static AtomicFile::FaultHook hook;
    return hook;
}

// False (with errno set to EIO) when the installed hook refuses the step.
bool Allowed(AtomicFile::Step step, size_t bytesWritten) {
    if (Hook() && !Hook()(step, bytesWritten)) {
        errno = EIO;
        return false;
    }
    return true;
}

std::string Failure(AtomicFile::Step step, const std::string& file, int error) {
    return std::string(AtomicFile::StepName(step)) + " of " + file + " failed: " + std::strerror(error);
}

std::string FolderOf(const std::string& path) {
    std::string folder = std::filesystem::path(path).parent_path().string();
    return folder.empty() ? "." : folder;
}

}  // namespace

std::string_view AtomicFile::StepName(Step step) {
    switch (step) {
        case Step::Create: return "create";
        case Step::Write: return "write";
        case Step::SyncFile: return "sync";
        case Step::Close: return "close";
        case Step::Rename: return "rename";
        case Step::SyncFolder: return "folder sync";
    }
    return "step";
}

bool AtomicFile::Write(const std::string& path, std::span<const uint8_t> bytes, std::string& error) {
    const std::string temporary = TemporaryPath(path);
    int fd = -1;
    // Undoes a failed attempt before the rename: the old file was never touched.
    auto fail = [&](Step step, const std::string& file) {
        error = Failure(step, file, errno);
        if (fd >= 0) ::close(fd);
        ::unlink(temporary.c_str());
        return false;
    };

    if (!Allowed(Step::Create, 0)) return fail(Step::Create, temporary);
    // O_NOFOLLOW: a link planted at the temporary name cannot redirect the write elsewhere.
    fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC | O_NOFOLLOW, 0600);
    if (fd < 0) return fail(Step::Create, temporary);

    size_t written = 0;
    while (written < bytes.size()) {
        if (!Allowed(Step::Write, written)) return fail(Step::Write, temporary);
        const size_t chunk = std::min(kChunkBytes, bytes.size() - written);
        ssize_t result = ::write(fd, bytes.data() + written, chunk);
        if (result < 0) {
            if (errno == EINTR) continue;
            return fail(Step::Write, temporary);
        }
        written += static_cast<size_t>(result);
    }

    if (!Allowed(Step::SyncFile, written) || ::fsync(fd) != 0) return fail(Step::SyncFile, temporary);
    if (!Allowed(Step::Close, written)) return fail(Step::Close, temporary);
    const int closing = fd;
    fd = -1;
    if (::close(closing) != 0) return fail(Step::Close, temporary);
    if (!Allowed(Step::Rename, written) || ::rename(temporary.c_str(), path.c_str()) != 0) {
        return fail(Step::Rename, path);
    }

    // The new content is in place; this only makes the rename itself durable.
    const std::string folder = FolderOf(path);
    if (!Allowed(Step::SyncFolder, written)) {
        error = Failure(Step::SyncFolder, folder, errno);
        return false;
    }
    int folderFd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (folderFd < 0 || ::fsync(folderFd) != 0) {
        error = Failure(Step::SyncFolder, folder, errno);
        if (folderFd >= 0) ::close(folderFd);
        return false;
    }
    ::close(folderFd);
    return true;
}

AtomicFile::ScopedFaultHook::ScopedFaultHook(FaultHook hook) { Hook() = std::move(hook); }

AtomicFile::ScopedFaultHook::~ScopedFaultHook() { Hook() = nullptr; }

}  // namespace CorvaneGames::Pellmark
