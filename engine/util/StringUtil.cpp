/*
 * Each function here scans a view and returns a fresh string, a list, a flag or an ordering;
 * nothing is kept between calls. The white-space trims decode UTF-8 one code point at a time, from
 * the front or backwards from the end, and cut at the offset where a step finds something else.
 * Case mapping and comparison work byte by byte. Split and Replace share one pattern: find a
 * match, copy what precedes it, resume after it.
 */
#include "engine/util/StringUtil.h"

#include <algorithm>

namespace Engine::StringUtil {
namespace {

// A plain range test, unlike std::toupper, does not depend on the C locale.
char UpperAscii(char c) {
    return (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c;
}
char LowerAscii(char c) {
    return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
}

bool IsWhiteSpace(char32_t cp) {
    return cp == 0x20 || (cp >= 0x09 && cp <= 0x0D) || cp == 0x85 || cp == 0xA0 || cp == 0x1680 ||
           (cp >= 0x2000 && cp <= 0x200A) || cp == 0x2028 || cp == 0x2029 || cp == 0x202F || cp == 0x205F ||
           cp == 0x3000;
}

// Decodes the UTF-8 sequence at `pos`; returns its length, 0 for a malformed sequence.
size_t DecodeAt(std::string_view text, size_t pos, char32_t& cp) {
    // Read without a bounds check, so callers must pass a `pos` below text.size().
    const auto b0 = static_cast<unsigned char>(text[pos]);
    size_t length = 0;
    if (b0 < 0x80) {
        cp = b0;
        return 1;
    }
    if ((b0 & 0xE0) == 0xC0) {
        length = 2;
        cp = b0 & 0x1F;
    } else if ((b0 & 0xF0) == 0xE0) {
        length = 3;
        cp = b0 & 0x0F;
    } else if ((b0 & 0xF8) == 0xF0) {
        length = 4;
        cp = b0 & 0x07;
    } else {
        return 0;
    }
    // A sequence cut off by the end of the view counts as malformed; this also keeps the loop
    // below in bounds.
    if (pos + length > text.size()) {
        return 0;
    }
    for (size_t i = 1; i < length; ++i) {
        const auto b = static_cast<unsigned char>(text[pos + i]);
        if ((b & 0xC0) != 0x80) {
            return 0;
        }
        // Each continuation byte adds six bits: E3 80 80 starts as 0x3, becomes 0xC0, then 0x3000,
        // the ideographic space.
        cp = (cp << 6) | (b & 0x3F);
    }
    return length;
}

size_t SkipLeadingSpace(std::string_view text) {
    size_t pos = 0;
    while (pos < text.size()) {
        char32_t cp = 0;
        const size_t length = DecodeAt(text, pos, cp);
        if (length == 0 || !IsWhiteSpace(cp)) {
            break;
        }
        pos += length;
    }
    return pos;
}

// Returns the length to keep, not the number of bytes dropped.
size_t SkipTrailingSpace(std::string_view text) {
    size_t end = text.size();
    while (end > 0) {
        size_t start = end - 1;
        // Backs up over continuation bytes to a possible lead byte, at most four bytes in all, the
        // longest UTF-8 sequence.
        while (start > 0 && end - start < 4 && (static_cast<unsigned char>(text[start]) & 0xC0) == 0x80) {
            --start;
        }
        char32_t cp = 0;
        const size_t length = DecodeAt(text, start, cp);
        // The sequence must end exactly at `end`. For the bytes 20 80, `start` lands on the blank,
        // but its length 1 differs from 2, so the stray 80 stops the trim.
        if (length != end - start || !IsWhiteSpace(cp)) {
            break;
        }
        end = start;
    }
    return end;
}

}  // namespace

std::string ToUpperInvariant(std::string_view text) {
    std::string out(text);
    std::transform(out.begin(), out.end(), out.begin(), UpperAscii);
    return out;
}

std::string ToLowerInvariant(std::string_view text) {
    std::string out(text);
    std::transform(out.begin(), out.end(), out.begin(), LowerAscii);
    return out;
}

std::string Trim(std::string_view text) {
    const size_t start = SkipLeadingSpace(text);
    // The second scan sees only the remainder, so its result is already a count from `start`, and
    // all-blank text yields "".
    return std::string(text.substr(start, SkipTrailingSpace(text.substr(start))));
}

std::string TrimStart(std::string_view text) {
    return std::string(text.substr(SkipLeadingSpace(text)));
}

std::string TrimEnd(std::string_view text) {
    return std::string(text.substr(0, SkipTrailingSpace(text)));
}

std::string Trim(std::string_view text, std::string_view characters) {
    const size_t start = text.find_first_not_of(characters);
    if (start == std::string_view::npos) {
        return {};
    }
    // Some character is known to survive here, so this search cannot fail. It gives an inclusive
    // index, hence the + 1 below.
    const size_t end = text.find_last_not_of(characters);
    return std::string(text.substr(start, end - start + 1));
}

std::vector<std::string> Split(std::string_view text, char separator, SplitOptions options) {
    return Split(text, std::string_view(&separator, 1), options);
}

std::vector<std::string> Split(std::string_view text, std::string_view separator, SplitOptions options) {
    std::vector<std::string> parts;
    auto add = [&](std::string_view piece) {
        if (options != SplitOptions::RemoveEmptyEntries || !piece.empty()) {
            parts.emplace_back(piece);
        }
    };
    // An empty separator would match at `start` without advancing it, and the loop would not end.
    if (separator.empty()) {
        add(text);
        return parts;
    }
    size_t start = 0;
    while (true) {
        const size_t found = text.find(separator, start);
        if (found == std::string_view::npos) {
            // After a trailing separator `start` equals the size, so "a," still ends with an empty
            // piece.
            add(text.substr(start));
            break;
        }
        add(text.substr(start, found - start));
        start = found + separator.size();
    }
    return parts;
}

std::string Join(std::string_view separator, std::span<const std::string> parts) {
    std::string out;
    for (size_t i = 0; i < parts.size(); ++i) {
        if (i > 0) {
            out += separator;
        }
        out += parts[i];
    }
    return out;
}

std::string Join(std::string_view separator, std::initializer_list<std::string_view> parts) {
    std::string out;
    // A flag rather than a test for empty `out`: joining "" and "a" with "," must give ",a".
    bool first = true;
    for (const std::string_view part : parts) {
        if (!first) {
            out += separator;
        }
        first = false;
        out += part;
    }
    return out;
}

bool StartsWith(std::string_view text, std::string_view prefix) {
    return text.starts_with(prefix);
}

bool EndsWith(std::string_view text, std::string_view suffix) {
    return text.ends_with(suffix);
}

bool Contains(std::string_view text, std::string_view part) {
    return text.find(part) != std::string_view::npos;
}

bool Contains(std::string_view text, char c) {
    return text.find(c) != std::string_view::npos;
}

int CompareIgnoreCase(std::string_view a, std::string_view b) {
    const size_t common = std::min(a.size(), b.size());
    for (size_t i = 0; i < common; ++i) {
        // Compared as unsigned, so bytes from 0x80 up sort after ASCII even where char is signed.
        const auto ca = static_cast<unsigned char>(LowerAscii(a[i]));
        const auto cb = static_cast<unsigned char>(LowerAscii(b[i]));
        if (ca != cb) {
            return ca < cb ? -1 : 1;
        }
    }
    // The common part matches, so the shorter text sorts first: "ab" against "ABC" gives -1.
    if (a.size() == b.size()) {
        return 0;
    }
    return a.size() < b.size() ? -1 : 1;
}

bool EqualsIgnoreCase(std::string_view a, std::string_view b) {
    return a.size() == b.size() && CompareIgnoreCase(a, b) == 0;
}

std::string Replace(std::string_view text, std::string_view from, std::string_view to) {
    if (from.empty()) {
        return std::string(text);
    }
    std::string out;
    out.reserve(text.size());
    size_t start = 0;
    while (true) {
        const size_t found = text.find(from, start);
        if (found == std::string_view::npos) {
            out += text.substr(start);
            break;
        }
        out += text.substr(start, found - start);
        out += to;
        // Resumes in the source text, so inserted text is not searched again: "aaaa" with "aa"
        // replaced by "a" gives "aa".
        start = found + from.size();
    }
    return out;
}

}  // namespace Engine::StringUtil
