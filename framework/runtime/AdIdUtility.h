#pragma once

#include <functional>
#include <optional>
#include <string>

namespace CorvaneGames::Pellmark {

// Fetches the device's advertising identifier from the attribution SDK. The SDK's adapter installs the
// source at its start-up; the SDK may answer later and off the main thread, and the id may be absent.
class AdIdUtility {
public:
    using AdIdCallback = std::function<void(std::optional<std::string>)>;
    // Asks the SDK and hands it the callback to answer with.
    using AdIdSource = std::function<void(AdIdCallback)>;

    // Asks for the id; the callback gets it when the SDK answers. Without a source (no attribution SDK in
    // this build) the callback hears at once that there is no id; so it does when the request throws (logged).
    static void FetchAndDo(AdIdCallback callback);

    static void SetSource(AdIdSource source);
    static bool HasSource();
};

}  // namespace CorvaneGames::Pellmark
