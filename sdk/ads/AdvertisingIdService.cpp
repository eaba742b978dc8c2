/*
 * Answers requests for a stored advertising id through a callback. RequestAdvertisingId copies the
 * id and the thread choice under mutex_, consults the fault board, then hands the copies to
 * Answer, directly or through ReplyScheduler. Answer runs Deliver in place or on a new thread kept
 * in workers_, which WaitForAnswers joins. The mutex guards the settings, the request count and
 * the worker list, and is not held while a callback runs.
 */
#include "sdk/ads/AdvertisingIdService.h"

#include <utility>

#include "engine/core/Runtime.h"
#include "sdk/faults/SdkFaults.h"
#include "sdk/firebase/ReplyScheduler.h"

namespace Sdk {

AdvertisingIdService::AdvertisingIdService(Engine::Runtime& runtime) : runtime_(runtime) {}

AdvertisingIdService::~AdvertisingIdService() {
    // A std::thread destroyed while still joinable ends the process, so the stored workers are
    // joined before the members go.
    WaitForAnswers();
}

AdvertisingIdService& AdvertisingIdService::Instance() {
    return Engine::Runtime::Current().GetService<AdvertisingIdService>();
}

void AdvertisingIdService::SetAdvertisingId(std::optional<std::string> advertisingId) {
    std::lock_guard<std::mutex> lock(mutex_);
    advertisingId_ = std::move(advertisingId);
}

std::optional<std::string> AdvertisingIdService::AdvertisingId() const {
    std::lock_guard<std::mutex> lock(mutex_);
    return advertisingId_;
}

void AdvertisingIdService::SetAnswersOnWorkerThread(bool onWorkerThread) {
    std::lock_guard<std::mutex> lock(mutex_);
    onWorkerThread_ = onWorkerThread;
}

void AdvertisingIdService::RequestAdvertisingId(AnswerCallback callback) {
    if (!callback)
        return;
    std::optional<std::string> advertisingId;
    bool onWorkerThread = false;
    {
        // Copying id and mode together fixes the answer at request time: a SetAdvertisingId call
        // made while a late answer is waiting does not change it. The count rises before the fault
        // checks, so a request that throws or gets no answer is still counted.
        std::lock_guard<std::mutex> lock(mutex_);
        ++requestCount_;
        advertisingId = advertisingId_;
        onWorkerThread = onWorkerThread_;
    }
    const SdkFaultBoard& faults = runtime_.GetService<SdkFaultBoard>();
    faults.ThrowIfTold(kStandInName, "RequestAdvertisingId");
    if (faults.Has(kStandInName, SdkFault::NeverAnswers))
        return;
    // Only the local copy is emptied; the stored id stays for later requests.
    if (faults.Has(kStandInName, SdkFault::FailsToStart))
        advertisingId.reset();  // no provider on the phone
    if (faults.Has(kStandInName, SdkFault::AnswersLate)) {
        runtime_.GetService<ReplyScheduler>().After(
            SdkFaultBoard::kLateAnswerSec,
            [this, onWorkerThread, callback = std::move(callback), advertisingId = std::move(advertisingId)] {
                Answer(onWorkerThread, callback, advertisingId);
            });
        return;
    }
    Answer(onWorkerThread, std::move(callback), std::move(advertisingId));
}

void AdvertisingIdService::Answer(bool onWorkerThread, AnswerCallback callback,
                                  std::optional<std::string> advertisingId) {
    if (!onWorkerThread) {
        Deliver(callback, std::move(advertisingId));
        return;
    }
    std::thread worker(
        [this, callback = std::move(callback), advertisingId = std::move(advertisingId)]() mutable {
            Deliver(callback, std::move(advertisingId));
        });
    std::lock_guard<std::mutex> lock(mutex_);
    workers_.push_back(std::move(worker));
}

void AdvertisingIdService::WaitForAnswers() {
    // The threads are moved out and joined without the lock, because Deliver takes mutex_ after
    // its callback; joining under the lock would leave both sides waiting.
    std::vector<std::thread> workers;
    {
        std::lock_guard<std::mutex> lock(mutex_);
        workers.swap(workers_);
    }
    for (std::thread& worker : workers) {
        if (worker.joinable())
            worker.join();
    }
}

int AdvertisingIdService::RequestCount() const {
    std::lock_guard<std::mutex> lock(mutex_);
    return requestCount_;
}

std::thread::id AdvertisingIdService::LastAnswerThread() const {
    std::lock_guard<std::mutex> lock(mutex_);
    return lastAnswerThread_;
}

void AdvertisingIdService::Deliver(const AnswerCallback& callback, std::optional<std::string> advertisingId) {
    // The lock is taken after the callback, so the callback may itself call AdvertisingId or make
    // another request without blocking on mutex_.
    callback(std::move(advertisingId));
    std::lock_guard<std::mutex> lock(mutex_);
    lastAnswerThread_ = std::this_thread::get_id();
}

}  // namespace Sdk
