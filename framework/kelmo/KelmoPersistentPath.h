#pragma once

#include <string>
#include <string_view>

#include "framework/kelmo/Kelmo.h"

namespace CorvaneGames::Pellmark {

// A store kept in the file "<persistent data folder>/<id>.kelmo", whose whole content is the blob. Saves
// replace the file atomically (AtomicFile): a crash leaves the old or the new store. A failed write logs
// "KelmoPersistentPath.Save() operation raised an error. <reason>" and changes neither the map nor the file;
// the error callback is not called for it.
class KelmoPersistentPath : public Kelmo {
public:
    // Makes the store without reading it (Kelmo::PersistentPath makes and loads one).
    KelmoPersistentPath(std::string id, KelmoErrorHandler onError, bool autoSave);

    void Save() override;

    const std::string& Path() const { return path_; }

    // An id that names a file inside the folder: not empty, not "." or "..", no '/' and no NUL.
    static bool IsValidId(std::string_view id);
    // Where an unreadable file is moved: path + ".corrupt", or with ".2", ".3"... when that name is taken.
    static std::string SetAsidePath(const std::string& path);

protected:
    StoredData ReadStored() override;

private:
    bool KeepUnreadableFileAside();
    void LogWriteError(const std::string& reason) const;

    std::string path_;
};

}  // namespace CorvaneGames::Pellmark
