#pragma once

#include <array>
#include <compare>
#include <optional>
#include <string>
#include <string_view>

namespace CorvaneGames::Pellmark::GameUtilities {

// A dotted application version of two to four parts (major.minor[.build[.revision]]). Each part is a
// decimal integer from 0 to 2147483647; white space around a part and a leading sign are accepted. A part
// the text does not have counts as lower than 0, so 1.2 is older than 1.2.0.
class VersionNumber {
public:
    static std::optional<VersionNumber> Parse(std::string_view text);

    // -1 for a missing part.
    int Major() const { return parts_[0]; }
    int Minor() const { return parts_[1]; }
    int Build() const { return parts_[2]; }
    int Revision() const { return parts_[3]; }

    friend std::strong_ordering operator<=>(const VersionNumber& a, const VersionNumber& b) = default;
    friend bool operator==(const VersionNumber& a, const VersionNumber& b) = default;

private:
    std::array<int, 4> parts_{-1, -1, -1, -1};
};

}  // namespace CorvaneGames::Pellmark::GameUtilities
