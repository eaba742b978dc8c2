#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <string_view>

namespace CorvaneGames::Pellmark {

// Replaces a file's whole content so that a crash at any moment leaves either the old or the new content,
// never a mix: the bytes go to "<path>.tmp" in the same folder, which is synced to disk, renamed over the
// file, and then the folder itself is synced so the rename survives a power loss. A failure before the
// rename removes the temporary file and leaves the old content untouched. A temporary file left by a crash
// is simply overwritten by the next write.
class AtomicFile {
public:
    // The points at which a write can fail (fault injection in tests names them).
    enum class Step { Create, Write, SyncFile, Close, Rename, SyncFolder };

    static constexpr size_t kChunkBytes = 4096;

    // Called before each step; for Write once per chunk, with the bytes written so far. Returning false
    // makes that step fail as if the system had refused it.
    using FaultHook = std::function<bool(Step step, size_t bytesWritten)>;

    // True when the new content is in place and synced. On failure `error` says which step failed and why.
    static bool Write(const std::string& path, std::span<const uint8_t> bytes, std::string& error);

    static std::string TemporaryPath(const std::string& path) { return path + ".tmp"; }

    static std::string_view StepName(Step step);

    // Installs a fault hook for the life of this object (tests only; one at a time, main thread).
    class ScopedFaultHook {
    public:
        explicit ScopedFaultHook(FaultHook hook);
        ~ScopedFaultHook();
        ScopedFaultHook(const ScopedFaultHook&) = delete;
        ScopedFaultHook& operator=(const ScopedFaultHook&) = delete;
    };
};

}  // namespace CorvaneGames::Pellmark
