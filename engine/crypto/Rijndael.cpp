/*
 * Enciphers and deciphers single blocks with Rijndael in its eight-column form, which is wider
 * than the four-column block of AES. The S-boxes and round tables are computed at compile time
 * from field arithmetic. The constructor expands the key into an encryption schedule, then derives
 * a reversed and transformed one from it, which lets DecryptBlock run the same loop as
 * EncryptBlock with other tables and shifts. Both block methods only read the schedules and keep
 * their working state in local arrays.
 */
#include "engine/crypto/Rijndael.h"

#include <openssl/crypto.h>

#include <stdexcept>

namespace Engine::Crypto {
namespace {

// GF(2^8) arithmetic modulo x^8 + x^4 + x^3 + x + 1, used only to build the tables at compile time.
constexpr std::uint32_t XTime(std::uint32_t b) {
    // Doubling in the field: a bit shifted out at the top is folded back as 0x1b, so 0x57 gives
    // 0xae, but 0x80 gives 0x1b.
    return ((b << 1) ^ ((b & 0x80u) != 0 ? 0x1bu : 0u)) & 0xffu;
}

// Shift-and-add multiplication with XOR as the addition: 0x57 times 3 is 0x57 ^ 0xae = 0xf9.
constexpr std::uint32_t GfMul(std::uint32_t a, std::uint32_t b) {
    std::uint32_t product = 0;
    while (b != 0) {
        if ((b & 1u) != 0) {
            product ^= a;
        }
        a = XTime(a);
        b >>= 1;
    }
    return product;
}

constexpr std::uint32_t Rotl8(std::uint32_t b, int shift) {
    return ((b << shift) | (b >> (8 - shift))) & 0xffu;
}

constexpr std::uint32_t Rotr32(std::uint32_t w, int shift) {
    // The shift must be 1 to 31, because shifting a 32-bit word by 32 is undefined; the table
    // builders therefore handle rotation 0 themselves.
    return (w >> shift) | (w << (32 - shift));
}

// S-box: multiplicative inverse followed by the affine map. Walking the powers of the generator 3 (p)
// alongside the powers of its inverse (q) gives each inverse without a search.
constexpr std::array<std::uint8_t, 256> MakeSbox() {
    std::array<std::uint8_t, 256> sbox{};
    std::uint32_t p = 1;
    std::uint32_t q = 1;
    // The test comes last because p both starts and ends at 1. The walk passes through all 255
    // non-zero values and writes sbox[1] in its final pass.
    do {
        p = (p ^ XTime(p)) & 0xffu;
        // These three shifts and the 0x09 correction divide q by 3 while p is multiplied by 3, so
        // p * q stays 1. In the first pass p becomes 3 and q goes 1, 0x03, 0x0f, 0xff, then 0xf6,
        // the inverse of 3.
        q ^= q << 1;
        q ^= q << 2;
        q ^= q << 4;
        q &= 0xffu;
        if ((q & 0x80u) != 0) {
            q ^= 0x09u;
        }
        const std::uint32_t affine = q ^ Rotl8(q, 1) ^ Rotl8(q, 2) ^ Rotl8(q, 3) ^ Rotl8(q, 4);
        sbox[p] = static_cast<std::uint8_t>(affine ^ 0x63u);
    } while (p != 1);
    sbox[0] = 0x63;  // zero has no inverse; the affine map of 0
    return sbox;
}

constexpr std::array<std::uint8_t, 256> MakeInverseSbox(const std::array<std::uint8_t, 256>& sbox) {
    std::array<std::uint8_t, 256> inverse{};
    for (std::uint32_t x = 0; x < 256; ++x) {
        // Fills every slot exactly once because the S-box is a permutation.
        inverse[sbox[x]] = static_cast<std::uint8_t>(x);
    }
    return inverse;
}

constexpr std::array<std::uint8_t, 256> kSbox = MakeSbox();
constexpr std::array<std::uint8_t, 256> kInverseSbox = MakeInverseSbox(kSbox);

using Table = std::array<std::uint32_t, 256>;

// Round tables: SubBytes and MixColumns folded into one lookup per byte. Row 0 of a column is the most
// significant byte of its word. Table k is table 0 rotated right by 8k bits (the byte's row k).
constexpr Table MakeEncryptTable(int rotation) {
    Table table{};
    for (std::uint32_t x = 0; x < 256; ++x) {
        const std::uint32_t s = kSbox[x];
        // The factors 2, 1, 1, 3 are the first column of the MixColumns matrix. For x = 0, s is
        // 0x63 and the word is 0xc66363a5.
        const std::uint32_t word = (GfMul(s, 2) << 24) | (s << 16) | (s << 8) | GfMul(s, 3);
        table[x] = rotation == 0 ? word : Rotr32(word, rotation);
    }
    return table;
}

constexpr Table MakeDecryptTable(int rotation) {
    Table table{};
    for (std::uint32_t x = 0; x < 256; ++x) {
        // The inverse S-box is applied before the multiplication by 14, 9, 13 and 11, so x = 0x63
        // gives s = 0 and a zero word.
        const std::uint32_t s = kInverseSbox[x];
        const std::uint32_t word =
            (GfMul(s, 14) << 24) | (GfMul(s, 9) << 16) | (GfMul(s, 13) << 8) | GfMul(s, 11);
        table[x] = rotation == 0 ? word : Rotr32(word, rotation);
    }
    return table;
}

constexpr Table kTe0 = MakeEncryptTable(0);
constexpr Table kTe1 = MakeEncryptTable(8);
constexpr Table kTe2 = MakeEncryptTable(16);
constexpr Table kTe3 = MakeEncryptTable(24);
constexpr Table kTd0 = MakeDecryptTable(0);
constexpr Table kTd1 = MakeDecryptTable(8);
constexpr Table kTd2 = MakeDecryptTable(16);
constexpr Table kTd3 = MakeDecryptTable(24);

// ShiftRows offsets of rows 1, 2 and 3 for an eight-column block.
constexpr int kShift1 = 1;
// Rows 2 and 3 move by 3 and 4, not by 2 and 3 as in AES; the AES offsets would yield a different
// cipher at this block width.
constexpr int kShift2 = 3;
constexpr int kShift3 = 4;
constexpr int kColumnMask = Rijndael::kBlockColumns - 1;

static_assert(kSbox[0x00] == 0x63 && kSbox[0x01] == 0x7c && kSbox[0x53] == 0xed && kSbox[0xff] == 0x16);
static_assert((Rijndael::kBlockColumns & kColumnMask) == 0, "column indices wrap with a mask");

constexpr std::uint32_t Byte(std::uint32_t w, int row) {
    // Row 0 is the top byte: for 0x11223344, row 1 shifts by 16 and gives 0x22.
    return (w >> (24 - 8 * row)) & 0xffu;
}

constexpr std::uint32_t SubWord(std::uint32_t w) {
    return (static_cast<std::uint32_t>(kSbox[Byte(w, 0)]) << 24) |
           (static_cast<std::uint32_t>(kSbox[Byte(w, 1)]) << 16) |
           (static_cast<std::uint32_t>(kSbox[Byte(w, 2)]) << 8) | kSbox[Byte(w, 3)];
}

constexpr std::uint32_t RotWord(std::uint32_t w) {
    return (w << 8) | (w >> 24);
}

// InvMixColumns of one word: the decrypt tables undo SubBytes too, so feed them S-box outputs.
constexpr std::uint32_t InvMixColumn(std::uint32_t w) {
    // The S-box lookup cancels the inverse S-box inside each table, leaving just the column
    // multiplication.
    return kTd0[kSbox[Byte(w, 0)]] ^ kTd1[kSbox[Byte(w, 1)]] ^ kTd2[kSbox[Byte(w, 2)]] ^
           kTd3[kSbox[Byte(w, 3)]];
}

inline std::uint32_t LoadWord(const std::uint8_t* p) {
    return (static_cast<std::uint32_t>(p[0]) << 24) | (static_cast<std::uint32_t>(p[1]) << 16) |
           (static_cast<std::uint32_t>(p[2]) << 8) | p[3];
}

inline void StoreWord(std::uint32_t w, std::uint8_t* p) {
    p[0] = static_cast<std::uint8_t>(w >> 24);
    p[1] = static_cast<std::uint8_t>(w >> 16);
    p[2] = static_cast<std::uint8_t>(w >> 8);
    p[3] = static_cast<std::uint8_t>(w);
}

}  // namespace

Rijndael::Rijndael(std::span<const std::uint8_t> key) {
    if (!IsValidKeySize(key.size())) {
        throw std::invalid_argument("Rijndael key must be 16, 24 or 32 bytes");
    }
    // General key expansion: Nk key words, Nb * (Nr + 1) schedule words; a 256-bit key adds the extra
    // SubWord halfway through each Nk-word group.
    const std::size_t keyWords = key.size() / 4;
    for (std::size_t i = 0; i < keyWords; ++i) {
        encryptKeys_[i] = LoadWord(key.data() + 4 * i);
    }
    std::uint32_t roundConstant = 1;
    for (std::size_t i = keyWords; i < kScheduleWords; ++i) {
        std::uint32_t temp = encryptKeys_[i - 1];
        if (i % keyWords == 0) {
            temp = SubWord(RotWord(temp)) ^ (roundConstant << 24);
            // Doubling in the field keeps the constant within one byte: after 0x80 comes 0x1b,
            // where a plain shift would lose the bit.
            roundConstant = XTime(roundConstant);
        } else if (keyWords > 6 && i % keyWords == 4) {
            // With a 32-byte key this is reached at i = 12, 20, 28 and so on; shorter keys never
            // take this branch.
            temp = SubWord(temp);
        }
        encryptKeys_[i] = encryptKeys_[i - keyWords] ^ temp;
    }

    // Decryption consumes the round keys from last to first. Its inner rounds mix columns before
    // adding the key, so those keys need InvMixColumn as well, which works because the mixing is
    // linear over XOR. The first and last keys are added without mixing and are copied unchanged.
    for (int round = 0; round <= kRounds; ++round) {
        const std::size_t from = static_cast<std::size_t>(kRounds - round) * kBlockColumns;
        const std::size_t to = static_cast<std::size_t>(round) * kBlockColumns;
        const bool inner = round != 0 && round != kRounds;
        for (int c = 0; c < kBlockColumns; ++c) {
            const std::uint32_t w = encryptKeys_[from + c];
            decryptKeys_[to + c] = inner ? InvMixColumn(w) : w;
        }
    }
}

Rijndael::~Rijndael() {
    // Unlike a plain memset on memory about to die, this call is not optimised away.
    OPENSSL_cleanse(encryptKeys_.data(), sizeof(encryptKeys_));
    OPENSSL_cleanse(decryptKeys_.data(), sizeof(decryptKeys_));
}

void Rijndael::EncryptBlock(std::span<const std::uint8_t, kBlockSize> in,
                            std::span<std::uint8_t, kBlockSize> out) const {
    const std::uint32_t* rk = encryptKeys_.data();
    std::uint32_t s[kBlockColumns];
    std::uint32_t t[kBlockColumns];
    for (int c = 0; c < kBlockColumns; ++c) {
        s[c] = LoadWord(in.data() + 4 * c) ^ rk[c];
    }
    for (int round = 1; round < kRounds; ++round) {
        rk += kBlockColumns;
        for (int c = 0; c < kBlockColumns; ++c) {
            // Column c gathers its rows from shifted columns: c = 6 reads columns 6, 7, 1 and 2,
            // the last two wrapped by the mask.
            t[c] = kTe0[s[c] >> 24] ^ kTe1[Byte(s[(c + kShift1) & kColumnMask], 1)] ^
                   kTe2[Byte(s[(c + kShift2) & kColumnMask], 2)] ^
                   kTe3[Byte(s[(c + kShift3) & kColumnMask], 3)] ^ rk[c];
        }
        // The new state is copied back only when complete, since later columns still read old
        // values of earlier ones.
        for (int c = 0; c < kBlockColumns; ++c) {
            s[c] = t[c];
        }
    }
    rk += kBlockColumns;
    for (int c = 0; c < kBlockColumns; ++c) {
        // The last round has no MixColumns, so it uses the bare S-box in place of the round
        // tables.
        const std::uint32_t w = (static_cast<std::uint32_t>(kSbox[s[c] >> 24]) << 24) |
                                (static_cast<std::uint32_t>(kSbox[Byte(s[(c + kShift1) & kColumnMask], 1)]) << 16) |
                                (static_cast<std::uint32_t>(kSbox[Byte(s[(c + kShift2) & kColumnMask], 2)]) << 8) |
                                kSbox[Byte(s[(c + kShift3) & kColumnMask], 3)];
        t[c] = w ^ rk[c];
    }
    // Output is written only after the whole input was loaded, which CbcCipher::Encrypt relies on
    // when it passes one block as both arguments.
    for (int c = 0; c < kBlockColumns; ++c) {
        StoreWord(t[c], out.data() + 4 * c);
    }
}

void Rijndael::DecryptBlock(std::span<const std::uint8_t, kBlockSize> in,
                            std::span<std::uint8_t, kBlockSize> out) const {
    // InvShiftRows moves row r right by its offset: column c takes row r from column c - offset.
    constexpr int kBack1 = kBlockColumns - kShift1;
    // Adding 8 - 3 = 5 under the mask equals subtracting 3 without a negative index: column 1
    // reads column 6.
    constexpr int kBack2 = kBlockColumns - kShift2;
    constexpr int kBack3 = kBlockColumns - kShift3;
    const std::uint32_t* rk = decryptKeys_.data();
    std::uint32_t s[kBlockColumns];
    std::uint32_t t[kBlockColumns];
    for (int c = 0; c < kBlockColumns; ++c) {
        // The first key here is the last encryption round key, so this removes the final XOR made
        // by EncryptBlock.
        s[c] = LoadWord(in.data() + 4 * c) ^ rk[c];
    }
    for (int round = 1; round < kRounds; ++round) {
        rk += kBlockColumns;
        for (int c = 0; c < kBlockColumns; ++c) {
            t[c] = kTd0[s[c] >> 24] ^ kTd1[Byte(s[(c + kBack1) & kColumnMask], 1)] ^
                   kTd2[Byte(s[(c + kBack2) & kColumnMask], 2)] ^
                   kTd3[Byte(s[(c + kBack3) & kColumnMask], 3)] ^ rk[c];
        }
        for (int c = 0; c < kBlockColumns; ++c) {
            s[c] = t[c];
        }
    }
    rk += kBlockColumns;
    for (int c = 0; c < kBlockColumns; ++c) {
        // Mirrors the last encryption round: inverse S-box without column mixing, then the key
        // that EncryptBlock added first.
        const std::uint32_t w =
            (static_cast<std::uint32_t>(kInverseSbox[s[c] >> 24]) << 24) |
            (static_cast<std::uint32_t>(kInverseSbox[Byte(s[(c + kBack1) & kColumnMask], 1)]) << 16) |
            (static_cast<std::uint32_t>(kInverseSbox[Byte(s[(c + kBack2) & kColumnMask], 2)]) << 8) |
            kInverseSbox[Byte(s[(c + kBack3) & kColumnMask], 3)];
        t[c] = w ^ rk[c];
    }
    for (int c = 0; c < kBlockColumns; ++c) {
        StoreWord(t[c], out.data() + 4 * c);
    }
}

}  // namespace Engine::Crypto
