#include "engine/crypto/CbcCipher.h"

#include <openssl/crypto.h>

#include <algorithm>

namespace Engine::Crypto {
namespace {

using Block = std::span<std::uint8_t, CbcCipher::kBlockSize>;
using ConstBlock = std::span<const std::uint8_t, CbcCipher::kBlockSize>;

Block BlockAt(std::vector<std::uint8_t>& bytes, std::size_t offset) {
    return Block(bytes.data() + offset, CbcCipher::kBlockSize);
}

ConstBlock BlockAt(std::span<const std::uint8_t> bytes, std::size_t offset) {
    return ConstBlock(bytes.data() + offset, CbcCipher::kBlockSize);
}

// Checks the last block's padding without branching on its bytes, so a bad pad takes the same path
// as a good one. Returns the pad length, or 0 when the padding is invalid.
std::size_t CheckPadding(std::span<const std::uint8_t> plain) {
    const std::size_t padLength = plain.back();
    unsigned bad = static_cast<unsigned>(padLength == 0) | static_cast<unsigned>(padLength > CbcCipher::kBlockSize);
    const std::size_t tail = plain.size() - CbcCipher::kBlockSize;
    for (std::size_t i = 0; i < CbcCipher::kBlockSize; ++i) {
        // Bytes within the claimed pad must equal the pad length; the rest of the block is data.
        const unsigned inPad = static_cast<unsigned>(CbcCipher::kBlockSize - i <= padLength);
        bad |= inPad & static_cast<unsigned>(plain[tail + i] != padLength);
    }
    return bad != 0 ? 0 : padLength;
}

}  // namespace

CbcCipher::CbcCipher(std::span<const std::uint8_t> key) : cipher_(key) {}

std::vector<std::uint8_t> CbcCipher::Encrypt(std::span<const std::uint8_t, kIvSize> iv,
                                             std::span<const std::uint8_t> plain) const {
    const std::size_t padLength = kBlockSize - plain.size() % kBlockSize;
    std::vector<std::uint8_t> out(plain.size() + padLength);
    std::copy(plain.begin(), plain.end(), out.begin());
    std::fill(out.begin() + static_cast<std::ptrdiff_t>(plain.size()), out.end(),
              static_cast<std::uint8_t>(padLength));

    // The output buffer holds the padded plaintext and is enciphered in place, block by block.
    const std::uint8_t* chain = iv.data();
    for (std::size_t offset = 0; offset < out.size(); offset += kBlockSize) {
        Block block = BlockAt(out, offset);
        for (std::size_t i = 0; i < kBlockSize; ++i) {
            block[i] ^= chain[i];
        }
        cipher_.EncryptBlock(block, block);
        chain = block.data();
    }
    return out;
}

std::optional<std::vector<std::uint8_t>> CbcCipher::Decrypt(std::span<const std::uint8_t, kIvSize> iv,
                                                            std::span<const std::uint8_t> cipher,
                                                            CbcError* error) const {
    const auto fail = [error](CbcError reason) {
        if (error != nullptr) {
            *error = reason;
        }
        return std::optional<std::vector<std::uint8_t>>{};
    };
    if (cipher.empty()) {
        return fail(CbcError::Empty);
    }
    if (cipher.size() % kBlockSize != 0) {
        return fail(CbcError::NotBlockAligned);
    }

    std::vector<std::uint8_t> plain(cipher.size());
    const std::uint8_t* chain = iv.data();
    for (std::size_t offset = 0; offset < cipher.size(); offset += kBlockSize) {
        Block block = BlockAt(plain, offset);
        cipher_.DecryptBlock(BlockAt(cipher, offset), block);
        for (std::size_t i = 0; i < kBlockSize; ++i) {
            block[i] ^= chain[i];
        }
        chain = cipher.data() + offset;
    }

    const std::size_t padLength = CheckPadding(plain);
    if (padLength == 0) {
        // Whatever was deciphered under a wrong key or from damaged data is not handed out or left behind.
        OPENSSL_cleanse(plain.data(), plain.size());
        return fail(CbcError::BadPadding);
    }
    plain.resize(plain.size() - padLength);
    if (error != nullptr) {
        *error = CbcError::None;
    }
    return plain;
}

std::string_view CbcCipher::ErrorText(CbcError error) {
    switch (error) {
        case CbcError::None:
            return "no error";
        case CbcError::Empty:
            return "ciphertext is empty";
        case CbcError::NotBlockAligned:
            return "ciphertext is not a whole number of 32-byte blocks";
        case CbcError::BadPadding:
            return "padding is invalid";
    }
    return "unknown error";
}

}  // namespace Engine::Crypto
