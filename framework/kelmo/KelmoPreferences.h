#pragma once

#include <string>

#include "framework/kelmo/Kelmo.h"

namespace CorvaneGames::Pellmark {

// A store kept in the engine's preferences store under the key `id`, as the standard base64 text of its
// blob. A save commits the text and then flushes the preferences store.
class KelmoPreferences : public Kelmo {
public:
    // Makes the store without reading it (Kelmo::Preferences makes and loads one).
    KelmoPreferences(std::string id, KelmoErrorHandler onError, bool autoSave);

    void Save() override;

    // Where unreadable text is kept: id + ".corrupt", or with ".2", ".3"... added when that key is taken.
    static std::string SetAsideKey(const std::string& id);

protected:
    StoredData ReadStored() override;

private:
    bool KeepUnreadableTextAside();

    // The text that could not be read, until it has been kept aside.
    std::string unreadableText_;
};

}  // namespace CorvaneGames::Pellmark
