#pragma once

#include <initializer_list>
#include <span>
#include <string>
#include <string_view>
#include <vector>

// Text helpers with invariant (culture-independent) behaviour. Case mapping and case-insensitive
// comparison touch ASCII letters only; other bytes of UTF-8 text are left as they are.
namespace Engine::StringUtil {

std::string ToUpperInvariant(std::string_view text);
std::string ToLowerInvariant(std::string_view text);

// Trimming removes white space as C# does: ASCII blanks, tabs and line breaks and the Unicode space
// characters (no-break space, ideographic space, ...) encoded in UTF-8.
std::string Trim(std::string_view text);
std::string TrimStart(std::string_view text);
std::string TrimEnd(std::string_view text);
// Removes any of the (ASCII) characters in `characters` from both ends.
std::string Trim(std::string_view text, std::string_view characters);

enum class SplitOptions { None, RemoveEmptyEntries };

// Pieces between separators, empty pieces included unless removed; "" gives one empty piece.
// An empty separator text gives the whole text as one piece.
std::vector<std::string> Split(std::string_view text, char separator,
                               SplitOptions options = SplitOptions::None);
std::vector<std::string> Split(std::string_view text, std::string_view separator,
                               SplitOptions options = SplitOptions::None);

std::string Join(std::string_view separator, std::span<const std::string> parts);
std::string Join(std::string_view separator, std::initializer_list<std::string_view> parts);

bool StartsWith(std::string_view text, std::string_view prefix);
bool EndsWith(std::string_view text, std::string_view suffix);
bool Contains(std::string_view text, std::string_view part);
bool Contains(std::string_view text, char c);

// Ordinal comparison after ASCII case folding: negative, zero or positive.
int CompareIgnoreCase(std::string_view a, std::string_view b);
bool EqualsIgnoreCase(std::string_view a, std::string_view b);

// Every occurrence of `from` replaced by `to`, scanning left to right; an empty `from` changes nothing.
std::string Replace(std::string_view text, std::string_view from, std::string_view to);

}  // namespace Engine::StringUtil
