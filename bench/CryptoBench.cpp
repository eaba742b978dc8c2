#include <benchmark/benchmark.h>

#include <array>
#include <cstdint>
#include <vector>

#include "engine/crypto/CbcCipher.h"
#include "engine/crypto/Pbkdf2.h"
#include "engine/crypto/Rijndael.h"

namespace {

using Engine::Crypto::CbcCipher;
using Engine::Crypto::Pbkdf2;
using Engine::Crypto::Rijndael;

// One key derivation as a store does it on every open and every save.
void BM_Pbkdf2HmacSha1_1000Iterations_32Bytes(benchmark::State& state) {
    const std::string passPhrase(100, 'k');
    const std::vector<std::uint8_t> salt(32, 0x5a);
    for (auto _ : state) {
        benchmark::DoNotOptimize(Pbkdf2::DeriveHmacSha1(passPhrase, salt, 1000, 32));
    }
}
BENCHMARK(BM_Pbkdf2HmacSha1_1000Iterations_32Bytes);

// One cipher pass over a 4 KiB map: encrypt, then decrypt (the key schedule included, as the store
// makes a fresh key each time).
void BM_Rijndael256Cbc_4KiB_EncryptDecrypt(benchmark::State& state) {
    const std::vector<std::uint8_t> key(32, 0x11);
    const std::array<std::uint8_t, CbcCipher::kIvSize> iv{};
    const std::vector<std::uint8_t> plain(4096, 0x42);
    for (auto _ : state) {
        const CbcCipher cipher(key);
        const auto ciphertext = cipher.Encrypt(iv, plain);
        benchmark::DoNotOptimize(cipher.Decrypt(iv, ciphertext));
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) * 2 * 4096);
}
BENCHMARK(BM_Rijndael256Cbc_4KiB_EncryptDecrypt);

void BM_Rijndael256_EncryptBlock(benchmark::State& state) {
    const std::vector<std::uint8_t> key(32, 0x11);
    const Rijndael cipher(key);
    std::array<std::uint8_t, Rijndael::kBlockSize> block{};
    for (auto _ : state) {
        cipher.EncryptBlock(block, block);
        benchmark::ClobberMemory();
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) * Rijndael::kBlockSize);
}
BENCHMARK(BM_Rijndael256_EncryptBlock);

}  // namespace
