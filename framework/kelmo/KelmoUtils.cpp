/*
 * Turns a map of typed values into one flat run of bytes and back, and supplies the path and raw
 * contents of a store file. Serialize drives Writer and WriteValue, Deserialize drives Reader and
 * ReadValue. The two sides must change together, because a value carries no length of its own: its
 * tag alone tells the reader how many bytes belong to it. A failure at any depth leaves by
 * exception, KelmoSerializationError when writing and KelmoFormatError when reading, so a caller
 * gets a whole result or none. ReadFromDisk does not parse what it reads.
 */
#include "framework/kelmo/KelmoUtils.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <bit>
#include <cerrno>
#include <chrono>
#include <cstring>
#include <limits>

#include "engine/core/Application.h"
#include "engine/util/Format.h"

namespace CorvaneGames::Pellmark {
namespace {

constexpr uint8_t kMagic[4] = {'K', 'L', 'M', 'O'};
// Smallest entry: an empty key (4 bytes) and a None tag (1 byte).
constexpr size_t kMinEntryBytes = 5;
// Smallest inventory entry: an empty id (4 bytes) and a quantity (4 bytes).
constexpr size_t kMinInventoryEntryBytes = 8;

// Integers are split by shifting rather than copied from memory, so the bytes do not depend on the
// host's byte order.
class Writer {
public:
    void U8(uint8_t value) { bytes_.push_back(value); }
    void U32(uint32_t value) { Little(value, 4); }
    void U64(uint64_t value) { Little(value, 8); }
    void Count(size_t count, std::string_view what) {
        // Checked before the cast, which would drop the high bits: 2^32 + 1 entries would be
        // written as a count of 1.
        if (count > std::numeric_limits<uint32_t>::max()) {
            throw KelmoSerializationError(Engine::Format("{0} holds {1} entries, more than the format allows", what,
                                                         static_cast<uint64_t>(count)));
        }
        U32(static_cast<uint32_t>(count));
    }
    void Text(std::string_view text) {
        // The same bound as in Reader::Text, so a text accepted here is not refused for its length
        // when read.
        if (text.size() > KelmoUtils::kMaxTextBytes) {
            throw KelmoSerializationError(Engine::Format("a text of {0} bytes is longer than the format allows",
                                                         static_cast<uint64_t>(text.size())));
        }
        U32(static_cast<uint32_t>(text.size()));
        bytes_.insert(bytes_.end(), text.begin(), text.end());
    }
    // Moves the buffer out, so this is the writer's last call.
    std::vector<uint8_t> Take() { return std::move(bytes_); }

private:
    void Little(uint64_t value, int size) {
        // Lowest byte first: Little(0x0102, 4) appends 02 01 00 00.
        for (int i = 0; i < size; ++i) bytes_.push_back(static_cast<uint8_t>(value >> (8 * i)));
    }
    std::vector<uint8_t> bytes_;
};

// A cursor over borrowed bytes, which must outlive it. Each read calls Need before it advances, so
// offset_ never passes the end and the subtraction in Remaining cannot wrap.
class Reader {
public:
    explicit Reader(std::span<const uint8_t> bytes) : bytes_(bytes) {}

    size_t Remaining() const { return bytes_.size() - offset_; }

    uint8_t U8(std::string_view what) {
        Need(1, what);
        return bytes_[offset_++];
    }
    uint32_t U32(std::string_view what) { return static_cast<uint32_t>(Little(4, what)); }
    uint64_t U64(std::string_view what) { return Little(8, what); }
    // A count whose entries, at `minBytesEach`, must still fit into what remains.
    uint32_t Count(size_t minBytesEach, std::string_view what) {
        uint32_t count = U32(what);
        // Dividing avoids the overflow that count * minBytesEach could cause. With 20 bytes left
        // and 5 per entry, a count of 4 passes and 5 fails. minBytesEach must not be zero.
        if (count > Remaining() / minBytesEach) {
            Fail(Engine::Format("{0} claims {1} entries, more than the remaining {2} bytes can hold", what, count,
                                static_cast<uint64_t>(Remaining())));
        }
        return count;
    }
    std::string Text(std::string_view what) {
        uint32_t length = U32(what);
        if (length > KelmoUtils::kMaxTextBytes) {
            Fail(Engine::Format("{0} claims {1} bytes, more than the format allows", what, length));
        }
        Need(length, what);
        // A copy, so the text stays valid after the input bytes are gone.
        std::string text(reinterpret_cast<const char*>(bytes_.data() + offset_), length);
        offset_ += length;
        return text;
    }
    void Expect(std::span<const uint8_t> expected, std::string_view what) {
        Need(expected.size(), what);
        if (std::memcmp(bytes_.data() + offset_, expected.data(), expected.size()) != 0) {
            Fail(std::string(what) + " is missing");
        }
        // Advances only on a match, so a failure reports the position where the expected bytes
        // should have begun.
        offset_ += expected.size();
    }
    size_t Offset() const { return offset_; }

    // The reported position is where the cursor stands, which is past any field already consumed:
    // a bool byte of 2 at offset 12 is reported at byte 13.
    [[noreturn]] void Fail(const std::string& reason) const {
        throw KelmoFormatError(Engine::Format("Stored data is not a serialized map: {0} (at byte {1})", reason,
                                              static_cast<uint64_t>(offset_)));
    }

private:
    void Need(size_t count, std::string_view what) const {
        if (count > Remaining()) {
            Fail(Engine::Format("{0} needs {1} bytes but {2} remain", what, static_cast<uint64_t>(count),
                                static_cast<uint64_t>(Remaining())));
        }
    }
    uint64_t Little(int size, std::string_view what) {
        Need(static_cast<size_t>(size), what);
        uint64_t value = 0;
        // Widened before the shift, since a uint8_t would otherwise promote to int, and shifting
        // that by 32 or more is undefined.
        for (int i = 0; i < size; ++i) value |= static_cast<uint64_t>(bytes_[offset_ + i]) << (8 * i);
        offset_ += static_cast<size_t>(size);
        return value;
    }

    std::span<const uint8_t> bytes_;
    size_t offset_ = 0;
};

// A signed 64-bit count of nanoseconds reaches about 292 years either side of the epoch; earlier
// times than the epoch are negative.
int64_t ToNanoseconds(Engine::DateTime time) {
    return std::chrono::duration_cast<std::chrono::nanoseconds>(time.time_since_epoch()).count();
}

// Where DateTime ticks more coarsely than a nanosecond, the cast cuts the remainder off toward
// zero.
Engine::DateTime FromNanoseconds(int64_t nanoseconds) {
    return Engine::DateTime(
        std::chrono::duration_cast<Engine::DateTime::duration>(std::chrono::nanoseconds(nanoseconds)));
}

// The deepest nesting of arrays and objects in a JSON text (brackets inside strings do not count). The
// parser and the value's destructor recurse per level, so a hostile text must be refused before parsing.
int JsonDepth(std::string_view text) {
    // Only counts; whether brackets pair up is left to the parser. {"a":[1]} gives 2, while "[["
    // as a quoted string gives 0.
    int depth = 0;
    int deepest = 0;
    bool inString = false;
    for (size_t i = 0; i < text.size(); ++i) {
        char c = text[i];
        if (inString) {
            if (c == '\\') {
                ++i;
            } else if (c == '"') {
                inString = false;
            }
        } else if (c == '"') {
            inString = true;
        } else if (c == '[' || c == '{') {
            deepest = std::max(deepest, ++depth);
        } else if (c == ']' || c == '}') {
            --depth;
        }
    }
    return deepest;
}

// The tag goes first because ReadValue picks its branch from it. Each branch here must write
// exactly the bytes that the matching case there consumes; None is the tag alone.
void WriteValue(Writer& out, const KelmoValue& value) {
    out.U8(static_cast<uint8_t>(value.Kind()));
    std::visit(
        [&out](const auto& v) {
            using V = std::decay_t<decltype(v)>;
            if constexpr (std::is_same_v<V, std::monostate>) {
            } else if constexpr (std::is_same_v<V, bool>) {
                out.U8(v ? 1 : 0);
            } else if constexpr (std::is_same_v<V, uint64_t>) {
                out.U64(v);
            } else if constexpr (std::is_same_v<V, int32_t>) {
                // The cast keeps the two's complement bits: -1 goes out as FF FF FF FF, and the
                // reader's cast back gives -1 again.
                out.U32(static_cast<uint32_t>(v));
            } else if constexpr (std::is_same_v<V, int64_t>) {
                out.U64(static_cast<uint64_t>(v));
            } else if constexpr (std::is_same_v<V, float>) {
                // Copies the bit pattern instead of converting the number, so negative zero and
                // NaN bits are kept.
                out.U32(std::bit_cast<uint32_t>(v));
            } else if constexpr (std::is_same_v<V, double>) {
                out.U64(std::bit_cast<uint64_t>(v));
            } else if constexpr (std::is_same_v<V, std::string>) {
                out.Text(v);
            } else if constexpr (std::is_same_v<V, Engine::DateTime>) {
                out.U64(static_cast<uint64_t>(ToNanoseconds(v)));
            } else if constexpr (std::is_same_v<V, InventoryPayload>) {
                out.Count(v.items.size(), "the inventory payload");
                for (const InventoryEntry& entry : v.items) {
                    out.Text(entry.itemId);
                    out.U32(static_cast<uint32_t>(entry.quantity));
                }
            } else if constexpr (std::is_same_v<V, nlohmann::json>) {
                std::string text;
                try {
                    // dump throws when a string inside the value is not valid UTF-8. Rethrowing
                    // under this format's own type lets callers handle one kind of write failure.
                    text = v.dump();
                } catch (const nlohmann::json::exception& error) {
                    throw KelmoSerializationError(std::string("a JSON value cannot be written: ") + error.what());
                }
                out.Text(text);
            } else {
                // The condition depends on V, so it is evaluated only if this branch is
                // instantiated: a new alternative without a branch above stops the build.
                static_assert(sizeof(V) == 0, "every stored type has a serialized form");
            }
        },
        value.Value());
}

// Casting an unknown tag is well defined because the enum has a fixed underlying type; such a tag
// matches no case and reaches the Fail at the end. Fail is [[noreturn]], so no return is needed
// after it.
KelmoValue ReadValue(Reader& in) {
    const uint8_t tag = in.U8("a value's tag");
    switch (static_cast<KelmoValueKind>(tag)) {
        case KelmoValueKind::None: return {};
        case KelmoValueKind::Bool: {
            uint8_t byte = in.U8("a bool");
            if (byte > 1) in.Fail(Engine::Format("a bool holds {0}", byte));
            return byte == 1;
        }
        case KelmoValueKind::UInt64: return in.U64("a uint64");
        case KelmoValueKind::Int32: return static_cast<int32_t>(in.U32("an int32"));
        case KelmoValueKind::Int64: return static_cast<int64_t>(in.U64("an int64"));
        case KelmoValueKind::Float: return std::bit_cast<float>(in.U32("a float"));
        case KelmoValueKind::Double: return std::bit_cast<double>(in.U64("a double"));
        case KelmoValueKind::Text: return in.Text("a text");
        case KelmoValueKind::DateTime: return FromNanoseconds(static_cast<int64_t>(in.U64("a date-time")));
        case KelmoValueKind::InventoryPayload: {
            InventoryPayload payload;
            uint32_t count = in.Count(kMinInventoryEntryBytes, "the inventory payload");
            // Count has already tied this number to the input: at 8 bytes each, there are no more
            // entries than an eighth of the bytes left.
            payload.items.reserve(count);
            for (uint32_t i = 0; i < count; ++i) {
                InventoryEntry entry;
                entry.itemId = in.Text("an item id");
                entry.quantity = static_cast<int32_t>(in.U32("a quantity"));
                payload.items.push_back(std::move(entry));
            }
            return payload;
        }
        case KelmoValueKind::Json: {
            std::string text = in.Text("a JSON text");
            if (JsonDepth(text) > KelmoUtils::kMaxJsonDepth) in.Fail("a JSON text nests too deeply");
            // The last argument turns exceptions off, so a syntax error yields a discarded value
            // and is reported through Fail with a position, like other damage.
            nlohmann::json parsed = nlohmann::json::parse(text, nullptr, false);
            if (parsed.is_discarded()) in.Fail("a JSON text does not parse");
            return parsed;
        }
    }
    in.Fail(Engine::Format("unknown type tag {0}", tag));
}

}  // namespace

// The map iterates in ascending key order, so the order of insertion leaves no trace in the bytes.
// A map holding only "a" = true takes 16: 9 for mark, version and count, 5 for the key, 1 for the
// tag and 1 for the bool.
std::vector<uint8_t> KelmoUtils::Serialize(const KelmoValueMap& values) {
    Writer out;
    for (uint8_t byte : kMagic) out.U8(byte);
    out.U8(kFormatVersion);
    out.Count(values.size(), "the map");
    for (const auto& [key, value] : values) {
        out.Text(key);
        WriteValue(out, value);
    }
    return out.Take();
}

KelmoValueMap KelmoUtils::Deserialize(std::span<const uint8_t> bytes) {
    Reader in(bytes);
    in.Expect(kMagic, "the format mark");
    uint8_t version = in.U8("the format version");
    // Checked before anything else is read, since the layout after this byte depends on the
    // version.
    if (version != kFormatVersion) in.Fail(Engine::Format("unknown format version {0}", version));
    uint32_t count = in.Count(kMinEntryBytes, "the map");
    KelmoValueMap values;
    for (uint32_t i = 0; i < count; ++i) {
        std::string key = in.Text("a key");
        KelmoValue value = ReadValue(in);
        // emplace keeps the first value and returns false for a repeated key; the whole input is
        // refused rather than one of the two chosen. The order of the keys is not checked.
        if (!values.emplace(std::move(key), std::move(value)).second) in.Fail("a key appears twice");
    }
    if (in.Remaining() != 0) {
        in.Fail(Engine::Format("{0} bytes follow the last entry", static_cast<uint64_t>(in.Remaining())));
    }
    return values;
}

// Adds the extension itself, so "profile" becomes a path ending in "/profile.kelmo".
std::string KelmoUtils::GetPersistentPath(std::string_view fileName) {
    return Engine::Format("{0}{1}{2}.kelmo", Engine::Application::PersistentDataPath(), '/', fileName);
}

std::vector<uint8_t> KelmoUtils::ReadFromDisk(const std::string& path) {
    int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        // A missing file is an ordinary result. An existing file of zero length returns the same
        // empty vector, so callers cannot tell the two apart.
        if (errno == ENOENT) return {};
        throw std::runtime_error(Engine::Format("{0} cannot be opened: {1}", path, std::strerror(errno)));
    }
    // Only builds the exception; both places that throw it close the descriptor first.
    auto tooLarge = [&path] {
        return std::runtime_error(Engine::Format("{0} is larger than a store can be ({1} bytes)", path,
                                                 static_cast<uint64_t>(kMaxFileBytes)));
    };
    struct stat info {};
    // Refuses an oversized file before reading any of it. If fstat fails, the check inside the
    // loop still enforces the limit.
    if (::fstat(fd, &info) == 0 && info.st_size > static_cast<off_t>(kMaxFileBytes)) {
        ::close(fd);
        throw tooLarge();
    }
    std::vector<uint8_t> bytes;
    uint8_t buffer[16 * 1024];
    for (;;) {
        ssize_t got = ::read(fd, buffer, sizeof(buffer));
        if (got < 0) {
            // A signal interrupted the call before any data arrived, so the read is simply
            // repeated.
            if (errno == EINTR) continue;
            // Saved first because close may overwrite errno.
            int error = errno;
            ::close(fd);
            throw std::runtime_error(Engine::Format("{0} cannot be read: {1}", path, std::strerror(error)));
        }
        if (got == 0) break;
        // Checked again because the file can grow after fstat. Testing before the insert keeps the
        // vector within the limit.
        if (bytes.size() + static_cast<size_t>(got) > kMaxFileBytes) {
            ::close(fd);
            throw tooLarge();
        }
        bytes.insert(bytes.end(), buffer, buffer + got);
    }
    ::close(fd);
    return bytes;
}

}  // namespace CorvaneGames::Pellmark
