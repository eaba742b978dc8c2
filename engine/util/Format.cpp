/*
 * Expands composite format strings in one pass from left to right, copying literal text and
 * replacing each item with the text of its argument. FormatArgs parses an item's index, alignment
 * and specifier, then hands the specifier to FormatArg::ToString, which picks the conversion by
 * the argument's kind tag. Numbers go on to NumberFormat and custom types to their own callback. A
 * malformed item throws, so a caller never receives partial output.
 */
#include "engine/util/Format.h"

#include "engine/util/NumberFormat.h"

namespace Engine {
namespace {

// Format items accept indices and widths below this bound, as C# does.
constexpr size_t kMaxItemNumber = 1000000;

// The position is a zero-based byte offset into the format, which the message quotes in full.
[[noreturn]] void ThrowBadFormat(std::string_view format, size_t position, const char* why) {
    throw FormatError("Input string was not in a correct format (" + std::string(why) + " at position " +
                      std::to_string(position) + "): \"" + std::string(format) + "\"");
}

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

// Width in characters of UTF-8 text (continuation bytes do not count).
size_t CharacterCount(std::string_view text) {
    size_t count = 0;
    for (const char c : text) {
        // Continuation bytes have the bit pattern 10xxxxxx; the two bytes C3 A9 of one accented
        // letter therefore count as 1.
        if ((static_cast<unsigned char>(c) & 0xC0) != 0x80) {
            ++count;
        }
    }
    return count;
}

}  // namespace

std::string FormatArg::ToString(std::string_view specifier) const {
    // The tag tells which union member was set, so only that one may be read. Integers were
    // widened to 64 bits, and bits_ still carries their original width.
    switch (kind_) {
        case Kind::Signed:
            return NumberFormat::FormatSigned(signed_, bits_, specifier);
        case Kind::Unsigned:
            return NumberFormat::FormatUnsigned(unsigned_, bits_, specifier);
        case Kind::Float:
            return NumberFormat::FormatFloat(float_, specifier);
        case Kind::Double:
            return NumberFormat::FormatDouble(double_, specifier);
        case Kind::Bool:
            return bool_ ? "True" : "False";
        case Kind::Char:
            return std::string(1, char_);
        case Kind::Text:
            return std::string(text_);
        case Kind::Custom:
            return custom_(object_, specifier);
    }
    return {};
}

std::string FormatArgs(std::string_view format, std::span<const FormatArg> args) {
    std::string out;
    // Eight characters per argument is only a guess to save reallocations; longer output still
    // grows as needed.
    out.reserve(format.size() + args.size() * 8);
    const size_t n = format.size();
    size_t i = 0;
    while (i < n) {
        const char c = format[i];
        // Item parsing consumes its own closing brace, so a '}' met here is literal text and must
        // be doubled.
        if (c == '}') {
            if (i + 1 < n && format[i + 1] == '}') {
                out += '}';
                i += 2;
                continue;
            }
            ThrowBadFormat(format, i, "unexpected '}'");
        }
        if (c != '{') {
            out += c;
            ++i;
            continue;
        }
        if (i + 1 < n && format[i + 1] == '{') {
            out += '{';
            i += 2;
            continue;
        }
        const size_t itemStart = i;
        ++i;
        if (i >= n || !IsDigit(format[i])) {
            ThrowBadFormat(format, itemStart, "missing argument index");
        }
        size_t index = 0;
        while (i < n && IsDigit(format[i])) {
            index = index * 10 + static_cast<size_t>(format[i] - '0');
            // Checking after each digit keeps the number below the bound before the next
            // multiplication, so even a very long digit run cannot overflow.
            if (index >= kMaxItemNumber) {
                ThrowBadFormat(format, itemStart, "argument index too large");
            }
            ++i;
        }
        // Blanks may follow the index or surround the alignment, but "{ 0}" has already failed the
        // digit check above.
        while (i < n && format[i] == ' ') {
            ++i;
        }
        size_t width = 0;
        bool leftAligned = false;
        if (i < n && format[i] == ',') {
            ++i;
            while (i < n && format[i] == ' ') {
                ++i;
            }
            if (i < n && format[i] == '-') {
                leftAligned = true;
                ++i;
            }
            if (i >= n || !IsDigit(format[i])) {
                ThrowBadFormat(format, itemStart, "missing alignment");
            }
            while (i < n && IsDigit(format[i])) {
                width = width * 10 + static_cast<size_t>(format[i] - '0');
                if (width >= kMaxItemNumber) {
                    ThrowBadFormat(format, itemStart, "alignment too large");
                }
                ++i;
            }
            while (i < n && format[i] == ' ') {
                ++i;
            }
        }
        std::string_view specifier;
        if (i < n && format[i] == ':') {
            const size_t specifierStart = ++i;
            // The specifier runs to the first '}', so it cannot contain a brace itself: "{0:N0}"
            // yields "N0".
            while (i < n && format[i] != '}') {
                if (format[i] == '{') {
                    ThrowBadFormat(format, i, "'{' inside a format specifier");
                }
                ++i;
            }
            specifier = format.substr(specifierStart, i - specifierStart);
        }
        if (i >= n || format[i] != '}') {
            ThrowBadFormat(format, itemStart, "unterminated format item");
        }
        ++i;
        // The range check waits until the whole item is parsed, so a syntax error is reported
        // ahead of an index that is too large.
        if (index >= args.size()) {
            throw FormatError(
                "Index (zero based) must be greater than or equal to zero and less than the size of "
                "the argument list: {" +
                std::to_string(index) + "} with " + std::to_string(args.size()) + " argument(s)");
        }
        const std::string text = args[index].ToString(specifier);
        // Width is a minimum counted in characters, not bytes, and longer text is never cut. For
        // the text "42", "{0,5}" puts three blanks in front and "{0,-5}" puts them behind.
        const size_t length = CharacterCount(text);
        if (length < width && !leftAligned) {
            out.append(width - length, ' ');
        }
        out += text;
        if (length < width && leftAligned) {
            out.append(width - length, ' ');
        }
    }
    return out;
}

std::string FormatEnumText(int64_t value, int bytes, std::string_view name, std::string_view specifier) {
    if (specifier == "D" || specifier == "d") {
        return NumberFormat::FormatSigned(value, bytes * 8, "D");
    }
    if (specifier == "X" || specifier == "x") {
        std::string text = NumberFormat::FormatSigned(value, bytes * 8, specifier == "X" ? "X" : "x");
        const auto digits = static_cast<size_t>(bytes) * 2;
        // Pads to the full width of the underlying type: with 4 bytes, "1F" gets six zeros in
        // front.
        return text.size() < digits ? std::string(digits - text.size(), '0') + text : text;
    }
    return std::string(name);
}

}  // namespace Engine
