#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "framework/kelmo/KelmoValue.h"

namespace CorvaneGames::Pellmark {

// The map could not be turned into bytes (text that is not UTF-8 inside a JSON value, a length beyond the
// format's bounds). Nothing is written.
class KelmoSerializationError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Bytes that are not a serialized map. The store reads as empty.
class KelmoFormatError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The stored map's serialized form and the store's file helpers.
//
// Serialized map, version 1 (the plaintext inside a store's blob; every integer little-endian):
//
//   offset  size  content
//   0       4     magic "KLMO"
//   4       1     version, 1
//   5       4     entry count n (u32)
//   9       ...   n entries in ascending key order, each:
//                   key   text (below); keys are unique
//                   tag   u8, a KelmoValueKind
//                   value by tag:
//                     0  None              nothing
//                     1  Bool              u8, 0 or 1
//                     2  UInt64            u64
//                     3  Int32             i32 (two's complement)
//                     4  Int64             i64
//                     5  Float             u32, the IEEE-754 bits
//                     6  Double            u64, the IEEE-754 bits
//                     7  Text              text
//                     8  DateTime          i64, nanoseconds since 1970-01-01T00:00:00Z
//                     9  InventoryPayload  u32 entry count m, then m times: text itemId, i32 quantity
//                    10  Json              text holding one JSON document
//   text = u32 byte length, then that many bytes (UTF-8, not terminated)
//
// Reading trusts nothing: every length and count is checked against the bytes that remain before anything
// is allocated, texts are at most kMaxTextBytes, JSON documents nest at most kMaxJsonDepth levels, an
// unknown tag or version, a bool byte other than 0 or 1, a repeated key, a JSON text that does not parse and
// bytes left after the last entry all fail with KelmoFormatError. So a hostile or damaged plaintext can only
// read as corrupted, never as a crash or an unbounded allocation.
class KelmoUtils {
public:
    static constexpr uint8_t kFormatVersion = 1;
    static constexpr size_t kMaxTextBytes = 64u * 1024u * 1024u;
    static constexpr int kMaxJsonDepth = 256;
    // A store file larger than this is not read (it cannot be one of ours).
    static constexpr size_t kMaxFileBytes = 256u * 1024u * 1024u;

    // Throws KelmoSerializationError.
    static std::vector<uint8_t> Serialize(const KelmoValueMap& values);
    // Throws KelmoFormatError (an empty input is not a map either).
    static KelmoValueMap Deserialize(std::span<const uint8_t> bytes);

    // "{0}{1}{2}.kelmo" from the persistent data folder, '/' and the file name.
    static std::string GetPersistentPath(std::string_view fileName);

    // The whole file, or zero bytes when it does not exist. Throws std::runtime_error (with the system's
    // reason) when it exists but cannot be read, or holds more than kMaxFileBytes.
    static std::vector<uint8_t> ReadFromDisk(const std::string& path);
};

}  // namespace CorvaneGames::Pellmark
