/*
 * Reduces Markdown to plain text in two steps: DisplayText handles the marks at the start of each
 * line, then InlineText strips those within it. Markup that neither step knows passes through as
 * typed.
 */
#include "modules/privacy/MarkdownText.h"

#include <sstream>

namespace CorvaneGames::PrivacyPolicyPopup {
namespace {

// Inline marks of one line: emphasis and code marks go, "[label](target)" keeps its label.
std::string InlineText(const std::string& line) {
    std::string out;
    for (size_t i = 0; i < line.size(); ++i) {
        const char c = line[i];
        // An escaped character is copied without being interpreted, so \* gives a plain star. A
        // backslash at the end of the line is kept.
        if (c == '\\' && i + 1 < line.size()) {
            out += line[++i];
            continue;
        }
        if (c == '*' || c == '_' || c == '`')
            continue;
        if (c == '[') {
            const size_t close = line.find(']', i + 1);
            // The parenthesis must follow the bracket directly; "[1] note" therefore stays as
            // typed.
            if (close != std::string::npos && close + 1 < line.size() && line[close + 1] == '(') {
                const size_t end = line.find(')', close + 2);
                if (end != std::string::npos) {
                    // The label may hold marks of its own: "[**Terms**](x)" becomes "Terms".
                    // Setting `i` to the closing parenthesis lets the loop continue right after
                    // it.
                    out += InlineText(line.substr(i + 1, close - i - 1));
                    i = end;
                    continue;
                }
            }
        }
        out += c;
    }
    return out;
}

}  // namespace

void MarkdownText::DescribeFields(Engine::FieldTableBuilder<MarkdownText>& t) {
    t.Field("source", &MarkdownText::source_);
}

std::string MarkdownText::DisplayText() const {
    std::istringstream lines(source_);
    std::string line;
    std::string out;
    bool first = true;
    while (std::getline(lines, line)) {
        // getline removes only the line feed, so text with CRLF endings would keep a carriage
        // return.
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        size_t start = line.find_first_not_of(' ');
        if (start == std::string::npos)
            start = line.size();
        std::string body = line.substr(start);
        if (!body.empty() && body[0] == '#') {
            const size_t text = body.find_first_not_of('#');
            body = text == std::string::npos ? std::string() : body.substr(text);
            if (!body.empty() && body[0] == ' ')
                body.erase(0, 1);
        } else if (body.size() > 1 && (body[0] == '-' || body[0] == '*' || body[0] == '+') &&
                   body[1] == ' ') {
            // Must happen before InlineText, which would drop a leading star as an emphasis mark.
            body = "\xE2\x80\xA2 " + body.substr(2);  // a bullet
        }
        // Separators go between lines, so blank lines survive and a final newline adds nothing.
        if (!first)
            out += '\n';
        out += InlineText(body);
        first = false;
    }
    return out;
}

}  // namespace CorvaneGames::PrivacyPolicyPopup
