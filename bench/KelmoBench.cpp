#include <benchmark/benchmark.h>
#include <unistd.h>

#include <array>
#include <chrono>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Runtime.h"
#include "engine/crypto/CbcCipher.h"
#include "engine/crypto/Pbkdf2.h"
#include "engine/log/Log.h"
#include "framework/kelmo/Encryptor.h"
#include "framework/kelmo/Kelmo.h"
#include "framework/kelmo/KelmoSettings.h"
#include "framework/kelmo/KelmoUtils.h"

// A store's save and open next to the crypto they cannot avoid: one PBKDF2 derivation (1000 iterations) and
// one cipher pass over the same plaintext. Save derives a key with a fresh salt every time, so its cost is
// dominated by PBKDF2; the serializer, the random draws and the blob layout should add little on top.
// File stores are written to /dev/shm when it exists, so the numbers show the store's own work rather than
// the disk's fsync latency (the file-kind rows on a real disk add that latency per save).

namespace {

using CorvaneGames::Pellmark::Encryptor;
using CorvaneGames::Pellmark::InventoryPayload;
using CorvaneGames::Pellmark::Kelmo;
using CorvaneGames::Pellmark::KelmoSettings;
using CorvaneGames::Pellmark::KelmoUtils;
using CorvaneGames::Pellmark::KelmoValueMap;

// A session on the shipped assets (for the pass phrase) and a scratch data folder.
class BenchSession {
public:
    BenchSession() {
        const std::filesystem::path base =
            std::filesystem::exists("/dev/shm") ? std::filesystem::path("/dev/shm") : std::filesystem::temp_directory_path();
        folder_ = base / ("quiver-kelmo-bench-" + std::to_string(::getpid()));
        std::filesystem::create_directories(folder_);
        Engine::Log::SetLevel(Engine::LogLevel::Error);
        Engine::RuntimeOptions options;
        options.assetsPath = std::string(QUIVER_SOURCE_DIR) + "/assets";
        options.dataPath = folder_.string();
        runtime_ = std::make_unique<Engine::Runtime>(options);
    }
    ~BenchSession() {
        runtime_.reset();
        Engine::Log::SetLevel(Engine::LogLevel::Info);
        std::filesystem::remove_all(folder_);
    }

private:
    std::filesystem::path folder_;
    std::unique_ptr<Engine::Runtime> runtime_;
};

// 100 values of the kinds the game's stores hold.
KelmoValueMap HundredMixedValues() {
    KelmoValueMap values;
    for (int i = 0; i < 100; ++i) {
        const std::string key = "key" + std::to_string(i);
        switch (i % 8) {
            case 0: values[key] = (i % 3) == 0; break;
            case 1: values[key] = static_cast<uint64_t>(i) * 1000003u; break;
            case 2: values[key] = static_cast<int32_t>(i * 7); break;
            case 3: values[key] = static_cast<int64_t>(i) * -100000007; break;
            case 4: values[key] = 0.25f * static_cast<float>(i); break;
            case 5: values[key] = std::string("remote setting value ") + std::to_string(i); break;
            case 6: values[key] = Engine::DateTime(std::chrono::seconds(1700000000 + i)); break;
            default:
                values[key] = InventoryPayload{{{"vq-Player-Coin", 1000 + i}, {"vq-Weapon-Default", 1}}};
                break;
        }
    }
    return values;
}

void BM_KelmoBarePbkdf2(benchmark::State& state) {
    BenchSession session;
    const std::string passPhrase = *KelmoSettings::PassPhrase();
    const Encryptor::Entropy salt = Encryptor::Generate256BitsOfRandomEntropy();
    for (auto _ : state) {
        benchmark::DoNotOptimize(Engine::Crypto::Pbkdf2::DeriveHmacSha1(passPhrase, salt, Encryptor::kIterations,
                                                                         Encryptor::kKeyBytes));
    }
}
BENCHMARK(BM_KelmoBarePbkdf2)->Unit(benchmark::kMicrosecond);

// Key schedule and encryption of the 100-value map's serialized bytes.
void BM_KelmoBareCipherPass(benchmark::State& state) {
    const std::vector<uint8_t> plain = KelmoUtils::Serialize(HundredMixedValues());
    const std::vector<uint8_t> key(32, 0x11);
    const std::array<uint8_t, 32> iv{};
    for (auto _ : state) {
        const Engine::Crypto::CbcCipher cipher(key);
        benchmark::DoNotOptimize(cipher.Encrypt(iv, plain));
    }
    state.counters["plainBytes"] = static_cast<double>(plain.size());
}
BENCHMARK(BM_KelmoBareCipherPass)->Unit(benchmark::kMicrosecond);

// The save's in-memory part: serialize, draw salt and IV, derive, encipher.
void BM_KelmoSerializeAndEncrypt(benchmark::State& state) {
    BenchSession session;
    const KelmoValueMap values = HundredMixedValues();
    for (auto _ : state) {
        benchmark::DoNotOptimize(Encryptor::Encrypt(KelmoUtils::Serialize(values)));
    }
}
BENCHMARK(BM_KelmoSerializeAndEncrypt)->Unit(benchmark::kMicrosecond);

void BM_KelmoSaveFile(benchmark::State& state) {
    BenchSession session;
    auto store = Kelmo::PersistentPath("bench", {}, false);
    store->storedValues = HundredMixedValues();
    for (auto _ : state) store->Save();
}
BENCHMARK(BM_KelmoSaveFile)->Unit(benchmark::kMicrosecond);

void BM_KelmoSavePreferences(benchmark::State& state) {
    BenchSession session;
    auto store = Kelmo::Preferences("bench", {}, false);
    store->storedValues = HundredMixedValues();
    for (auto _ : state) store->Save();
}
BENCHMARK(BM_KelmoSavePreferences)->Unit(benchmark::kMicrosecond);

void BM_KelmoOpenFile(benchmark::State& state) {
    BenchSession session;
    {
        auto store = Kelmo::PersistentPath("bench", {}, false);
        store->storedValues = HundredMixedValues();
        store->Save();
    }
    for (auto _ : state) {
        auto store = Kelmo::PersistentPath("bench", {}, false);
        benchmark::DoNotOptimize(store->storedValues.size());
    }
}
BENCHMARK(BM_KelmoOpenFile)->Unit(benchmark::kMicrosecond);

void BM_KelmoOpenPreferences(benchmark::State& state) {
    BenchSession session;
    {
        auto store = Kelmo::Preferences("bench", {}, false);
        store->storedValues = HundredMixedValues();
        store->Save();
    }
    for (auto _ : state) {
        auto store = Kelmo::Preferences("bench", {}, false);
        benchmark::DoNotOptimize(store->storedValues.size());
    }
}
BENCHMARK(BM_KelmoOpenPreferences)->Unit(benchmark::kMicrosecond);

}  // namespace
