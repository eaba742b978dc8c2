#pragma once

#include <functional>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

namespace Engine {
class Runtime;
}

namespace Sdk {

// The headless phone's advertising-id provider, as the attribution SDK reaches it: a request is answered
// later, on a worker thread of its own (as the phone's provider does), or inside the call when told so.
// The id may be absent (no provider, or the user reset it).
//
// Faults (SdkFaultBoard, under "AdvertisingId"): a request never answers, answers late, answers that there
// is no id (no provider on the phone), or throws.
//
// One service per runtime (Instance()); destroying it waits for the answers under way, so none arrives
// after its runtime has gone. Requests are made on the main thread.
class AdvertisingIdService {
public:
    using AnswerCallback = std::function<void(std::optional<std::string>)>;
    static constexpr std::string_view kStandInName = "AdvertisingId";

    // What the headless phone answers unless told otherwise.
    static constexpr const char* kDefaultAdvertisingId = "9f0c6a52-3e2b-4d1a-8c7e-5b4f2a1d0e93";

    explicit AdvertisingIdService(Engine::Runtime& runtime);
    ~AdvertisingIdService();
    AdvertisingIdService(const AdvertisingIdService&) = delete;
    AdvertisingIdService& operator=(const AdvertisingIdService&) = delete;

    // The current runtime's provider (made on first use).
    static AdvertisingIdService& Instance();

    void SetAdvertisingId(std::optional<std::string> advertisingId);
    std::optional<std::string> AdvertisingId() const;
    // true (default): each answer comes on a new worker thread; false: inside the request.
    void SetAnswersOnWorkerThread(bool onWorkerThread);

    // Answers with the id as it stands now.
    void RequestAdvertisingId(AnswerCallback callback);
    // Returns once every answer under way has been delivered.
    void WaitForAnswers();

    int RequestCount() const;
    // The thread the last delivered answer ran on.
    std::thread::id LastAnswerThread() const;

private:
    // On a worker thread of its own or inside this call.
    void Answer(bool onWorkerThread, AnswerCallback callback, std::optional<std::string> advertisingId);
    void Deliver(const AnswerCallback& callback, std::optional<std::string> advertisingId);

    Engine::Runtime& runtime_;

    mutable std::mutex mutex_;
    std::optional<std::string> advertisingId_{kDefaultAdvertisingId};
    bool onWorkerThread_ = true;
    int requestCount_ = 0;
    std::thread::id lastAnswerThread_;
    std::vector<std::thread> workers_;
};

}  // namespace Sdk
