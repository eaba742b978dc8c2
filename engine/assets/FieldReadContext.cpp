/*
 * Tracks where in a JSON document a read currently stands and puts that place into each message.
 * Key and Index return a Scope that keeps one path segment in place for its lifetime, and Error
 * and Warning build their line from the segments present at that moment.
 */
#include "engine/assets/FieldReadContext.h"

#include "engine/log/Log.h"

#include <cctype>

namespace Engine {
namespace {

bool IsPlainKey(std::string_view key) {
    // The cast matters for non-ASCII bytes: passing a negative char to isdigit or isalnum is
    // undefined.
    if (key.empty() || std::isdigit(static_cast<unsigned char>(key.front()))) {
        return false;
    }
    for (char c : key) {
        if (!std::isalnum(static_cast<unsigned char>(c)) && c != '_') {
            return false;
        }
    }
    return true;
}

}  // namespace

FieldReadContext::FieldReadContext(std::string source, std::string rootPath) : source_(std::move(source)) {
    path_.push_back(std::move(rootPath));
}

std::string FieldReadContext::Path() const {
    std::string path;
    for (const std::string& segment : path_) {
        path += segment;
    }
    return path;
}

FieldReadContext::Scope::Scope(FieldReadContext& context, std::string segment) : context_(context) {
    context_.path_.push_back(std::move(segment));
}

// Removes the last segment, whichever it is, so scopes must end in reverse order of creation, as
// nested locals do.
FieldReadContext::Scope::~Scope() { context_.path_.pop_back(); }

FieldReadContext::Scope FieldReadContext::Key(std::string_view key) {
    if (IsPlainKey(key)) {
        return Scope(*this, "." + std::string(key));
    }
    // Key hp becomes .hp, while 2nd becomes ["2nd"].
    std::string quoted = "[\"";
    for (char c : key) {
        if (c == '"' || c == '\\') {
            quoted += '\\';
        }
        quoted += c;
    }
    quoted += "\"]";
    return Scope(*this, quoted);
}

FieldReadContext::Scope FieldReadContext::Index(size_t index) {
    return Scope(*this, "[" + std::to_string(index) + "]");
}

std::string FieldReadContext::Line(std::string_view message) const {
    std::string line;
    if (!source_.empty()) {
        line = source_ + ": ";
    }
    line += Path();
    line += ": ";
    line += message;
    return line;
}

void FieldReadContext::Error(std::string_view message) {
    messages_.push_back(Line(message));
    // Errors go into both lists; warnings are kept out of errors_.
    errors_.push_back(messages_.back());
    if (logging_) {
        Log::Error(messages_.back());
    }
}

void FieldReadContext::Warning(std::string_view message) {
    messages_.push_back(Line(message));
    if (logging_) {
        Log::Warning(messages_.back());
    }
}

}  // namespace Engine
