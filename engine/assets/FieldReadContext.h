#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

class Asset;
class IReferenceResolver;
class ResourceCache;

// State of one read of JSON into described fields: where in the document the reader is (for messages such
// as "assets/Config/X.json: $.fields.adsEnabled: expected bool"), what went wrong, and the services that
// references need (inner object references, other assets).
class FieldReadContext {
public:
    // The warnings for keys and fields a reader does not know, always in these words (after
    // "<source>: <path>: "), so checks of shipped content can tell them from other warnings.
    static constexpr std::string_view kUnknownFieldWarning = "unknown field ignored";
    static constexpr std::string_view kUnknownKeyWarning = "unknown key ignored";

    explicit FieldReadContext(std::string source, std::string rootPath = "$");

    const std::string& Source() const { return source_; }
    std::string Path() const;

    // RAII step into an object key or an array index; the path shrinks back when it ends.
    class Scope {
    public:
        Scope(FieldReadContext& context, std::string segment);
        ~Scope();
        Scope(const Scope&) = delete;
        Scope& operator=(const Scope&) = delete;

    private:
        FieldReadContext& context_;
    };
    [[nodiscard]] Scope Key(std::string_view key);
    [[nodiscard]] Scope Index(size_t index);

    // An error fails the read; a warning does not. Both are recorded as "<source>: <path>: <message>" and,
    // unless logging is off, written to the log at once.
    void Error(std::string_view message);
    void Warning(std::string_view message);
    bool Failed() const { return !errors_.empty(); }
    int ErrorCount() const { return static_cast<int>(errors_.size()); }
    // Every recorded line, errors and warnings, in order; and the errors alone.
    const std::vector<std::string>& Messages() const { return messages_; }
    const std::vector<std::string>& Errors() const { return errors_; }
    void SetLogging(bool enabled) { logging_ = enabled; }

    IReferenceResolver* References() const { return references_; }
    void SetReferences(IReferenceResolver* resolver) { references_ = resolver; }

    // Loader of referenced assets; without one, a reference to another asset is an error.
    ResourceCache* Resources() const { return resources_; }
    void SetResources(ResourceCache* resources) { resources_ = resources; }

    // True while a template is only being checked: references are validated, no objects exist.
    bool CheckOnly() const { return checkOnly_; }
    void SetCheckOnly(bool checkOnly) { checkOnly_ = checkOnly; }

private:
    std::string Line(std::string_view message) const;

    std::string source_;
    std::vector<std::string> path_;
    std::vector<std::string> messages_;
    std::vector<std::string> errors_;
    bool logging_ = true;
    bool checkOnly_ = false;
    IReferenceResolver* references_ = nullptr;
    ResourceCache* resources_ = nullptr;
};

}  // namespace Engine
