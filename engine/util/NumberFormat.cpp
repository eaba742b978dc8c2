/*
 * Turns integers and floating numbers into text by way of one decimal form, a digit string with a
 * scale, so that both kinds share the layout code. The public functions wrap the value in a
 * Number, and FormatNumber sends it to FormatStandard for a letter specifier or to FormatCustom
 * for a pattern. Apart from decimal and hexadecimal integers, both paths ask the Number for a
 * Decimal already rounded to the places they will show, then lay out its digits without rounding
 * again. Infinities and NaN return earlier, because the digit parser has no form for them. A
 * rejected specifier ends in a FormatError.
 */
#include "engine/util/NumberFormat.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <climits>
#include <cmath>
#include <vector>

#include "engine/util/FormatError.h"

namespace Engine::NumberFormat {
namespace {

// Limits standard specifiers only; a custom pattern gets its number of decimals by counting
// placeholders.
constexpr int kMaxPrecision = 999;
// Digits a floating number shows before the general format switches to scientific notation.
constexpr int kDoubleGeneralDigits = 15;
constexpr int kFloatGeneralDigits = 7;
// An exact decimal expansion of any double has at most 767 significant digits.
constexpr int kExactDoubleDigits = 767;

// Integers round halves away from zero; floating numbers use ToEven, in step with what
// std::to_chars does when it rounds them itself.
enum class TieRule { AwayFromZero, ToEven };

// value = 0.digits x 10^scale; `digits` has no leading or trailing zeros and is empty for zero.
struct Decimal {
    bool negative = false;
    std::string digits;
    // Position of the decimal point counted from the front of the digits: 1234.5 is "12345" with
    // scale 4, and 0.00123 is "123" with scale -2.
    int scale = 0;

    bool IsZero() const { return digits.empty(); }
};

// Dropping digits at the back leaves the scale valid, since it counts from the front. Only when
// nothing is left must it be reset, because zero is kept with scale 0.
void StripTrailingZeros(Decimal& d) {
    while (!d.digits.empty() && d.digits.back() == '0') {
        d.digits.pop_back();
    }
    if (d.digits.empty()) {
        d.scale = 0;
    }
}

// Reads the output of std::to_chars (fixed or scientific, optional sign).
Decimal ParseChars(std::string_view text) {
    Decimal d;
    size_t i = 0;
    if (i < text.size() && text[i] == '-') {
        d.negative = true;
        ++i;
    }
    std::string digits;
    int pointPos = -1;
    int exponent = 0;
    for (; i < text.size(); ++i) {
        const char c = text[i];
        if (c >= '0' && c <= '9') {
            digits += c;
        } else if (c == '.') {
            pointPos = static_cast<int>(digits.size());
        } else if (c == 'e' || c == 'E') {
            std::string_view rest = text.substr(i + 1);
            // std::to_chars writes exponents as "e+03", but std::from_chars accepts no leading
            // plus sign.
            if (!rest.empty() && rest.front() == '+') {
                rest.remove_prefix(1);
            }
            std::from_chars(rest.data(), rest.data() + rest.size(), exponent);
            break;
        }
    }
    if (pointPos < 0) {
        pointPos = static_cast<int>(digits.size());
    }
    const size_t lead = digits.find_first_not_of('0');
    // No nonzero digit means zero; it keeps the sign read above, an empty digit string and scale
    // 0.
    if (lead == std::string::npos) {
        return d;
    }
    d.digits = digits.substr(lead);
    // "1.2345e+03" has its point after 1 digit, no leading zeros and exponent 3, so the scale is
    // 4. "0.00123" has its point after 1 digit and three leading zeros, so the scale is -2.
    d.scale = pointPos - static_cast<int>(lead) + exponent;
    StripTrailingZeros(d);
    return d;
}

// Keeps the first `keep` significant digits (none when keep <= 0), rounding the rest away.
void RoundDigits(Decimal& d, int keep, TieRule rule) {
    // With a negative count the value is less than a tenth of the rounding unit and becomes zero.
    // A count of exactly zero must go on, because 7 rounded to tens still gives 10.
    if (keep < 0) {
        d.digits.clear();
        d.scale = 0;
        return;
    }
    const auto keepCount = static_cast<size_t>(keep);
    // Short numbers are not padded here; the layout functions supply the missing zeros.
    if (d.digits.size() <= keepCount) {
        return;
    }
    const char next = d.digits[keepCount];
    bool up = next >= '5';
    // 2.5 kept to one digit stays 2 and 3.5 becomes 4. When no digit is kept, the kept part counts
    // as an even zero, so a tie such as 5 rounded to tens gives 0.
    if (rule == TieRule::ToEven && next == '5' &&
        d.digits.find_first_not_of('0', keepCount + 1) == std::string::npos) {
        // An exact tie: round to the even neighbour.
        up = keepCount > 0 && ((d.digits[keepCount - 1] - '0') % 2 == 1);
    }
    d.digits.resize(keepCount);
    if (up) {
        // A 9 that takes the carry turns into a trailing zero, which this form does not store:
        // "1996" cut to three digits goes from "199" to "2".
        while (!d.digits.empty() && d.digits.back() == '9') {
            d.digits.pop_back();
        }
        // The carry ran out of the front, so the number gains a place: 99.6 kept to two digits
        // becomes "1" with scale 3, which is 100.
        if (d.digits.empty()) {
            d.digits = "1";
            d.scale += 1;
        } else {
            d.digits.back() = static_cast<char>(d.digits.back() + 1);
        }
    }
    // Cutting can expose zeros even without a carry, as when "1003" is cut to "100".
    StripTrailingZeros(d);
}

// The value being formatted: an exact integer or a binary floating number.
class Number {
public:
    // The sign is held apart from the magnitude, and a zero magnitude is never negative. The width
    // in bits matters only for hexadecimal text.
    static Number Integer(bool negative, uint64_t magnitude, int bits) {
        Number n;
        n.negative_ = negative && magnitude != 0;
        n.magnitude_ = magnitude;
        n.bits_ = bits;
        return n;
    }
    // A float arrives widened to double, which loses nothing; the flag only affects the shortest
    // digits and the general format's digit limit.
    static Number Floating(double value, bool isFloat) {
        Number n;
        n.floating_ = true;
        n.isFloat_ = isFloat;
        n.value_ = value;
        // signbit also sees the sign of -0.0, which a comparison with zero would miss.
        n.negative_ = std::signbit(value);
        return n;
    }

    bool IsFloating() const { return floating_; }
    bool IsNegative() const { return negative_; }
    bool IsZero() const { return floating_ ? value_ == 0.0 : magnitude_ == 0; }
    uint64_t Magnitude() const { return magnitude_; }
    int Bits() const { return bits_; }
    int GeneralDigits() const { return isFloat_ ? kFloatGeneralDigits : kDoubleGeneralDigits; }

    // Rounded to `decimals` digits after the point (a negative count rounds left of the point).
    Decimal AtDecimals(int decimals) const {
        if (!floating_) {
            Decimal d = Exact();
            // Adding the scale turns decimal places into a count of significant digits: 1234 at -2
            // decimals keeps 4 - 2 = 2 digits and becomes 1200.
            RoundDigits(d, d.scale + decimals, TieRule::AwayFromZero);
            return FixSign(d);
        }
        // std::to_chars cannot round left of the point in fixed form, so the full expansion is
        // fetched and rounded here. Starting from fewer digits would round twice and could mistake
        // a near tie for an exact one.
        if (decimals < 0) {
            Decimal d = Chars(std::chars_format::scientific, kExactDoubleDigits);
            RoundDigits(d, d.scale + decimals, TieRule::ToEven);
            return FixSign(d);
        }
        return FixSign(Chars(std::chars_format::fixed, decimals));
    }

    // Rounded to `count` significant digits (count >= 1).
    Decimal AtSignificant(int count) const {
        if (!floating_) {
            Decimal d = Exact();
            RoundDigits(d, count, TieRule::AwayFromZero);
            return FixSign(d);
        }
        // Scientific form has one digit before the point, so the precision is one less than the
        // digit count.
        return FixSign(Chars(std::chars_format::scientific, count - 1));
    }

    // Floating numbers: the shortest digits that read back as the same value; integers: exact.
    Decimal Shortest() const {
        if (!floating_) {
            return FixSign(Exact());
        }
        // The cast back to float decides the result: 0.1f gives "0.1", while its widened double
        // would need 0.10000000149011612.
        std::array<char, 64> buf{};
        const auto result =
            isFloat_
                ? std::to_chars(buf.data(), buf.data() + buf.size(), static_cast<float>(value_),
                                std::chars_format::scientific)
                : std::to_chars(buf.data(), buf.data() + buf.size(), value_, std::chars_format::scientific);
        return FixSign(
            ParseChars(std::string_view(buf.data(), static_cast<size_t>(result.ptr - buf.data()))));
    }

private:
    Decimal Exact() const {
        // The largest 64-bit magnitude has 20 digits, so the buffer cannot run out.
        std::array<char, 24> buf{};
        const auto result = std::to_chars(buf.data(), buf.data() + buf.size(), magnitude_);
        Decimal d = ParseChars(std::string_view(buf.data(), static_cast<size_t>(result.ptr - buf.data())));
        return d;
    }
    Decimal Chars(std::chars_format format, int precision) const {
        // A double has at most 309 integer digits, so the extra 400 characters cover those, the
        // sign, the point and an exponent for whatever precision is asked.
        std::string buf(static_cast<size_t>(precision) + 400, '\0');
        const auto result = std::to_chars(buf.data(), buf.data() + buf.size(), value_, format, precision);
        return ParseChars(std::string_view(buf.data(), static_cast<size_t>(result.ptr - buf.data())));
    }
    // Floating values keep their sign even when they round to zero; integers never show "-0".
    Decimal FixSign(Decimal d) const {
        // Integer digits were parsed from an unsigned magnitude, so their sign has to be put back
        // here.
        d.negative = floating_ ? negative_ : (negative_ && !d.IsZero());
        return d;
    }

    bool floating_ = false;
    bool isFloat_ = false;
    bool negative_ = false;
    uint64_t magnitude_ = 0;
    double value_ = 0.0;
    int bits_ = 64;
};

[[noreturn]] void ThrowBadSpecifier(std::string_view specifier, const char* why) {
    throw FormatError("Format specifier '" + std::string(specifier) + "' is invalid: " + why);
}

// Returns an empty string for values below 1. FixedText turns that into "0", while a custom
// pattern like "#.##" relies on it to show 0.5 as ".5". Digits that end before the point are
// filled up: "12" with scale 5 gives "12000".
std::string IntegerPart(const Decimal& d) {
    if (d.scale <= 0) {
        return {};
    }
    const auto count = static_cast<size_t>(d.scale);
    std::string part = d.digits.substr(0, std::min(count, d.digits.size()));
    part.append(count - part.size(), '0');
    return part;
}

std::string FractionPart(const Decimal& d, int count) {
    std::string part;
    part.reserve(static_cast<size_t>(std::max(count, 0)));
    for (int j = 0; j < count; ++j) {
        // The index is negative for zeros between the point and the first stored digit: 0.05 is
        // "5" with scale -1, so two places read indexes -1 and 0 and give "05".
        const long index = static_cast<long>(d.scale) + j;
        part += (index >= 0 && index < static_cast<long>(d.digits.size()))
                    ? d.digits[static_cast<size_t>(index)]
                    : '0';
    }
    return part;
}

std::string Grouped(const std::string& digits) {
    std::string out;
    out.reserve(digits.size() + digits.size() / 3);
    for (size_t i = 0; i < digits.size(); ++i) {
        // A comma goes in wherever the remaining digits form whole groups: with 7 digits, before
        // indexes 1 and 4.
        if (i > 0 && (digits.size() - i) % 3 == 0) {
            out += ',';
        }
        out += digits[i];
    }
    return out;
}

void AppendExponent(std::string& out, char expChar, int exponent, int minDigits) {
    out += expChar;
    out += exponent < 0 ? '-' : '+';
    std::string text = std::to_string(exponent < 0 ? -exponent : exponent);
    if (static_cast<int>(text.size()) < minDigits) {
        out.append(static_cast<size_t>(minDigits) - text.size(), '0');
    }
    out += text;
}

std::string FixedText(const Decimal& d, int decimals, bool grouped) {
    std::string out;
    if (d.negative) {
        out += '-';
    }
    std::string integer = IntegerPart(d);
    if (integer.empty()) {
        integer = "0";
    }
    out += grouped ? Grouped(integer) : integer;
    if (decimals > 0) {
        out += '.';
        out += FractionPart(d, decimals);
    }
    return out;
}

std::string ScientificText(const Decimal& d, int decimals, char expChar) {
    std::string out;
    if (d.negative) {
        out += '-';
    }
    out += d.IsZero() ? '0' : d.digits[0];
    if (decimals > 0) {
        out += '.';
        for (int j = 1; j <= decimals; ++j) {
            out += static_cast<size_t>(j) < d.digits.size() ? d.digits[static_cast<size_t>(j)] : '0';
        }
    }
    // The scale counts from before the first digit but this text puts the point after it, hence
    // the minus one: 1500 has scale 4 and exponent 3. Zero has no leading digit and takes exponent
    // 0.
    AppendExponent(out, expChar, d.IsZero() ? 0 : d.scale - 1, 3);
    return out;
}

std::string GeneralText(const Decimal& d, int maxDigits, char expChar) {
    std::string out;
    if (d.negative) {
        out += '-';
    }
    int digitPos = d.scale;
    bool scientific = false;
    // 0.0001 has scale -3 and stays in fixed form; 0.00001 has scale -4 and becomes "1E-05". With
    // a limit of 2 digits, 1234 rounds to "12" with scale 4 and is written "1.2E+03".
    if (!d.IsZero() && (digitPos > maxDigits || digitPos < -3)) {
        scientific = true;
        // One digit goes before the point; the real position is still in d.scale for the exponent.
        digitPos = 1;
    }
    size_t i = 0;
    if (digitPos > 0) {
        for (; digitPos > 0; --digitPos) {
            out += i < d.digits.size() ? d.digits[i++] : '0';
        }
    } else {
        out += '0';
    }
    // The point appears only if digits remain or zeros must precede them, so whole numbers end
    // without one.
    if (i < d.digits.size() || digitPos < 0) {
        out += '.';
        for (; digitPos < 0; ++digitPos) {
            out += '0';
        }
        out.append(d.digits, i, std::string::npos);
    }
    if (scientific) {
        AppendExponent(out, expChar, d.scale - 1, 2);
    }
    return out;
}

std::string HexText(const Number& n, bool upper, int minDigits) {
    uint64_t bits = n.Magnitude();
    if (n.IsNegative()) {
        bits = ~bits + 1;  // two's complement in the type's width
        // Shifting a 64-bit value by 64 is undefined, so the full width skips the mask. For
        // narrower types it cuts the sign extension: -1 in 8 bits becomes FF.
        if (n.Bits() < 64) {
            bits &= (uint64_t{1} << n.Bits()) - 1;
        }
    }
    const char* alphabet = upper ? "0123456789ABCDEF" : "0123456789abcdef";
    std::string text;
    // The body runs at least once so that zero still yields a digit.
    do {
        text += alphabet[bits & 0xF];
        bits >>= 4;
    } while (bits != 0);
    // Digits were collected lowest first, so padding added at the end lands in front after the
    // reversal.
    if (static_cast<int>(text.size()) < minDigits) {
        text.append(static_cast<size_t>(minDigits) - text.size(), '0');
    }
    std::reverse(text.begin(), text.end());
    return text;
}

// A standard specifier is one letter and an optional precision of up to 9 digits.
bool ParseStandard(std::string_view specifier, char& letter, int& precision) {
    if (specifier.empty() ||
        !((specifier[0] >= 'A' && specifier[0] <= 'Z') || (specifier[0] >= 'a' && specifier[0] <= 'z'))) {
        return false;
    }
    letter = specifier[0];
    // A negative precision means none was given, and each format then picks its own default.
    precision = -1;
    if (specifier.size() == 1) {
        return true;
    }
    // At most nine digits get past this point, so the sum below cannot overflow an int.
    if (specifier.size() > 10) {
        return false;
    }
    int value = 0;
    for (size_t i = 1; i < specifier.size(); ++i) {
        if (specifier[i] < '0' || specifier[i] > '9') {
            return false;
        }
        value = value * 10 + (specifier[i] - '0');
    }
    if (value > kMaxPrecision) {
        ThrowBadSpecifier(specifier, "precision out of range");
    }
    precision = value;
    return true;
}

std::string FormatStandard(const Number& n, std::string_view specifier, char letter, int precision) {
    const bool lower = letter >= 'a';
    const char upper = lower ? static_cast<char>(letter - 'a' + 'A') : letter;
    switch (upper) {
        case 'D': {
            if (n.IsFloating()) {
                ThrowBadSpecifier(specifier, "not valid for a floating number");
            }
            std::string digits = std::to_string(n.Magnitude());
            // The precision counts digits only, not the sign: -7 with "D4" gives "-0007".
            if (precision > static_cast<int>(digits.size())) {
                digits.insert(0, static_cast<size_t>(precision) - digits.size(), '0');
            }
            return n.IsNegative() ? "-" + digits : digits;
        }
        case 'X':
            if (n.IsFloating()) {
                ThrowBadSpecifier(specifier, "not valid for a floating number");
            }
            return HexText(n, !lower, precision);
        case 'F':
        case 'N': {
            const int decimals = precision < 0 ? 2 : precision;
            return FixedText(n.AtDecimals(decimals), decimals, upper == 'N');
        }
        case 'P': {
            const int decimals = precision < 0 ? 2 : precision;
            // Rounding happens before the shift by 100, two places further right: 0.1234 with "P1"
            // is rounded to 0.123, and raising the scale by 2 then gives 12.3 exactly.
            Decimal d = n.AtDecimals(decimals + 2);
            // Zero must keep scale 0, or IntegerPart would fill it out to "00".
            if (!d.IsZero()) {
                d.scale += 2;
            }
            return FixedText(d, decimals, true) + " %";
        }
        case 'E': {
            const int decimals = precision < 0 ? 6 : precision;
            return ScientificText(n.AtSignificant(decimals + 1), decimals, lower ? 'e' : 'E');
        }
        case 'R':
            if (!n.IsFloating()) {
                ThrowBadSpecifier(specifier, "only valid for a floating number");
            }
            [[fallthrough]];
        case 'G': {
            const char expChar = lower ? 'e' : 'E';
            // "G0" falls through to the shortest text like plain "G", and a precision after R is
            // ignored.
            if (upper == 'G' && precision > 0) {
                return GeneralText(n.AtSignificant(precision), precision, expChar);
            }
            const Decimal d = n.Shortest();
            // The limit grows with the shortest digits, so a 17-digit double below 10^17 is not
            // forced into scientific form. Integers have no limit and print in full.
            const int maxDigits =
                n.IsFloating() ? std::max(static_cast<int>(d.digits.size()), n.GeneralDigits()) : INT_MAX;
            return GeneralText(d, maxDigits, expChar);
        }
        default:
            ThrowBadSpecifier(specifier, "unknown standard format");
    }
}

// Splits a custom pattern at the ';' that are not quoted or escaped (at most three sections).
std::vector<std::string_view> SplitSections(std::string_view specifier) {
    std::vector<std::string_view> sections;
    size_t start = 0;
    for (size_t i = 0; i < specifier.size(); ++i) {
        const char c = specifier[i];
        if (c == '\\') {
            ++i;
        } else if (c == '\'' || c == '"') {
            const size_t close = specifier.find(c, i + 1);
            // An unclosed quote runs to the end, so later semicolons belong to its text.
            i = close == std::string_view::npos ? specifier.size() : close;
        } else if (c == ';' && sections.size() < 2) {
            sections.push_back(specifier.substr(start, i - start));
            start = i + 1;
        }
    }
    sections.push_back(specifier.substr(std::min(start, specifier.size())));
    return sections;
}

// Formats the magnitude with one section in two passes, since rounding and grouping depend on the
// whole pattern and must be known before output starts. The caller decides through withSign
// whether a minus is due, and learns through roundedToZero whether any digit survived.
std::string FormatSection(const Number& n, std::string_view section, bool withSign, bool& roundedToZero) {
    // First pass: the layout of the digit placeholders.
    int digitCount = 0;
    int decimalPos = -1;
    int firstDigit = INT_MAX;
    int lastDigit = 0;
    int scaleAdjust = 0;
    bool grouped = false;
    int thousandPos = -1;
    int thousandCount = 0;
    for (size_t i = 0; i < section.size(); ++i) {
        const char c = section[i];
        switch (c) {
            case '#':
                ++digitCount;
                break;
            case '0':
                // Placeholders from the first '0' to the point must show a digit, and so must
                // those from the point to the last '0'; these two positions record that range.
                if (firstDigit == INT_MAX) {
                    firstDigit = digitCount;
                }
                ++digitCount;
                lastDigit = digitCount;
                break;
            case '.':
                if (decimalPos < 0) {
                    decimalPos = digitCount;
                }
                break;
            case ',':
                // Commas before the first placeholder or after the point have no effect.
                if (digitCount > 0 && decimalPos < 0) {
                    if (thousandPos >= 0) {
                        // Adjacent commas add up, so "0,," divides by a million. A comma at a new
                        // position proves the earlier one stood between digits, so "#,##0," both
                        // groups and divides by 1000.
                        if (thousandPos == digitCount) {
                            ++thousandCount;
                            break;
                        }
                        grouped = true;
                    }
                    thousandPos = digitCount;
                    thousandCount = 1;
                }
                break;
            case '%':
                scaleAdjust += 2;
                break;
            case '\'':
            case '"': {
                const size_t close = section.find(c, i + 1);
                i = close == std::string_view::npos ? section.size() : close;
                break;
            }
            case '\\':
                ++i;
                break;
            default:
                break;
        }
    }
    if (decimalPos < 0) {
        decimalPos = digitCount;
    }
    if (thousandPos >= 0) {
        if (thousandPos == decimalPos) {
            scaleAdjust -= thousandCount * 3;  // "0," divides by 1000
        } else {
            grouped = true;
        }
    }
    const int decimals = digitCount - decimalPos;
    // Rounds the unscaled value at the place that will end up last. For "0," that is the
    // thousands: integer 2500 gives "3", while the double 2500.0 is a tie to even and gives "2".
    Decimal d = n.AtDecimals(decimals + scaleAdjust);
    if (!d.IsZero()) {
        d.scale += scaleAdjust;
    }
    roundedToZero = d.IsZero();

    std::string integer = IntegerPart(d);
    // "#00" has its first '0' at 1 and its point at 3, so at least two digits show and 7 becomes
    // "07".
    const int minInteger = firstDigit < decimalPos ? decimalPos - firstDigit : 0;
    if (static_cast<int>(integer.size()) < minInteger) {
        integer.insert(0, static_cast<size_t>(minInteger) - integer.size(), '0');
    }
    std::string fraction = FractionPart(d, decimals);
    // "0.0#" requires one decimal: 1.5 is fetched as "50" and trimmed to "5", while 1 keeps a
    // single "0".
    const auto minFraction = static_cast<size_t>(std::max(lastDigit - decimalPos, 0));
    while (fraction.size() > minFraction && fraction.back() == '0') {
        fraction.pop_back();
    }

    // Second pass: emit. Integer digits beyond the placeholders go out at the first placeholder.
    std::string out;
    if (withSign && !roundedToZero) {
        out += '-';
    }
    const long length = static_cast<long>(integer.size());
    // Positive when the number has more integer digits than the pattern has places, negative when
    // it has fewer. 12345 in "00-00" has one extra digit, which goes out first and gives "123-45".
    const long extra = length - decimalPos;
    auto emitInteger = [&](long index) {
        if (grouped && index > 0 && (length - index) % 3 == 0) {
            out += ',';
        }
        out += integer[static_cast<size_t>(index)];
    };
    bool flushed = false;
    auto flush = [&] {
        if (!flushed) {
            flushed = true;
            for (long j = 0; j < extra; ++j) {
                emitInteger(j);
            }
        }
    };
    bool pastPoint = false;
    int integerIndex = 0;
    size_t fractionIndex = 0;
    for (size_t i = 0; i < section.size(); ++i) {
        const char c = section[i];
        switch (c) {
            case '#':
            case '0':
                if (!pastPoint) {
                    flush();
                    const long index = extra + integerIndex;
                    // A negative index is a '#' with no digit to show: 7 in "##0" skips two
                    // places.
                    if (index >= 0) {
                        emitInteger(index);
                    }
                    ++integerIndex;
                } else {
                    if (fractionIndex < fraction.size()) {
                        out += fraction[fractionIndex];
                    }
                    ++fractionIndex;
                }
                break;
            case '.':
                if (!pastPoint) {
                    // Needed for patterns with no placeholder before the point: ".00" still shows
                    // 12.5 as "12.50".
                    flush();
                    pastPoint = true;
                    if (!fraction.empty()) {
                        out += '.';
                    }
                }
                break;
            case ',':
                break;
            case '\'':
            case '"': {
                const size_t close = section.find(c, i + 1);
                const size_t end = close == std::string_view::npos ? section.size() : close;
                out.append(section.substr(i + 1, end - i - 1));
                i = end;
                break;
            }
            case '\\':
                if (i + 1 < section.size()) {
                    out += section[++i];
                }
                break;
            // The percent sign lands here too and is copied; its factor of 100 was counted in the
            // first pass.
            default:
                out += c;
                break;
        }
    }
    return out;
}

std::string FormatCustom(const Number& n, std::string_view specifier) {
    const std::vector<std::string_view> sections = SplitSections(specifier);
    // A missing or empty section falls back to the first one.
    auto pick = [&](size_t wanted) -> size_t {
        return wanted < sections.size() && !sections[wanted].empty() ? wanted : 0;
    };
    const size_t chosen = pick(n.IsZero() ? 2 : (n.IsNegative() ? 1 : 0));
    bool roundedToZero = false;
    // A minus is added only when a negative value uses the first section. A negative section of
    // its own supplies its marks, so -5 with "0;(0)" gives "(5)".
    std::string text = FormatSection(n, sections[chosen], n.IsNegative() && chosen == 0, roundedToZero);
    // A small value may vanish only once rounded, so the zero section is chosen in a second try:
    // 0.01 with "0.0;(0.0);none" gives "none". Without a third section, -0.01 goes back to the
    // first and gives "0.0".
    if (roundedToZero && !n.IsZero()) {
        const size_t zeroSection = pick(2);
        if (zeroSection != chosen) {
            text = FormatSection(n, sections[zeroSection], false, roundedToZero);
        }
    }
    return text;
}

std::string FormatNumber(const Number& n, std::string_view specifier) {
    char letter = 'G';
    int precision = -1;
    // An empty specifier skips parsing and keeps the defaults set above, which select the general
    // format.
    if (specifier.empty() || ParseStandard(specifier, letter, precision)) {
        return FormatStandard(n, specifier, letter, precision);
    }
    return FormatCustom(n, specifier);
}

std::string NonFinite(double value) {
    if (std::isnan(value)) {
        return "NaN";
    }
    return value < 0 ? "-Infinity" : "Infinity";
}

}  // namespace

std::string FormatSigned(int64_t value, int bits, std::string_view specifier) {
    const bool negative = value < 0;
    // Negating in unsigned arithmetic also works for the smallest int64_t, whose magnitude of 2^63
    // does not fit the signed type.
    const uint64_t magnitude =
        negative ? uint64_t{0} - static_cast<uint64_t>(value) : static_cast<uint64_t>(value);
    return FormatNumber(Number::Integer(negative, magnitude, bits), specifier);
}

std::string FormatUnsigned(uint64_t value, int bits, std::string_view specifier) {
    return FormatNumber(Number::Integer(false, value, bits), specifier);
}

std::string FormatDouble(double value, std::string_view specifier) {
    // This comes before the specifier is looked at, so NaN with "D" returns "NaN" and does not
    // throw.
    if (!std::isfinite(value)) {
        return NonFinite(value);
    }
    return FormatNumber(Number::Floating(value, false), specifier);
}

std::string FormatFloat(float value, std::string_view specifier) {
    if (!std::isfinite(value)) {
        return NonFinite(value);
    }
    return FormatNumber(Number::Floating(static_cast<double>(value), true), specifier);
}

}  // namespace Engine::NumberFormat
