/*
 * Maps resource paths to JSON files, builds the assets they describe and shares one instance per
 * path. A load goes through the loaded, loading and failed collections before the disk is touched;
 * LoadFile then parses the text, creates the asset by its type name and lets it read its own
 * fields. Those fields may call back into Load, which is why assets being read are kept apart from
 * finished ones. Failures stay remembered until UnloadUnusedAssets clears them.
 */
#include "engine/assets/ResourceCache.h"

#include "engine/assets/Asset.h"
#include "engine/assets/FieldReadContext.h"
#include "engine/assets/ObjectTemplate.h"
#include "engine/core/Runtime.h"
#include "engine/log/Log.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <system_error>

namespace Engine {
namespace {

namespace fs = std::filesystem;

constexpr std::string_view kExtension = ".json";

// Relative, forward-slash paths of plain segments only: nothing may reach outside the assets folder.
bool IsSafeRelativePath(std::string_view path, bool allowEmpty) {
    // The empty path means the assets root itself, which suits a folder listing but not a single
    // asset.
    if (path.empty()) {
        return allowEmpty;
    }
    if (path.front() == '/' || path.back() == '/') {
        return false;
    }
    size_t start = 0;
    // The last segment sets start to size + 1, which ends the loop. For "a/b" the segments start
    // at 0 and 2, then start becomes 4 while the size is 3.
    while (start <= path.size()) {
        size_t end = path.find('/', start);
        if (end == std::string_view::npos) {
            end = path.size();
        }
        std::string_view segment = path.substr(start, end - start);
        if (segment.empty() || segment == "." || segment == "..") {
            return false;
        }
        for (char c : segment) {
            // A backslash or colon can act as a separator or drive mark on Windows, and a zero
            // byte would cut the name short in system calls.
            if (c == '\\' || c == '\0' || c == ':') {
                return false;
            }
        }
        start = end + 1;
    }
    return true;
}

std::string JoinPath(const std::string& root, std::string_view relative) {
    // "assets" and "assets/" both give "assets/A" for "A"; an empty root gives the relative path
    // alone.
    if (root.empty() || root.back() == '/') {
        return root + std::string(relative);
    }
    return root + "/" + std::string(relative);
}

// "[json.exception.parse_error.101] parse error at line 2, column 5: syntax error ...; last read: '...'" ->
// "parse error at line 2, column 5: syntax error ...". The parser's message ends with the text it read
// last, which may be any part of the file (a pass phrase, a key): that part is never repeated.
std::string ParseErrorText(const nlohmann::json::parse_error& error) {
    std::string text = error.what();
    if (!text.empty() && text.front() == '[') {
        size_t close = text.find("] ");
        if (close != std::string::npos) {
            text = text.substr(close + 2);
        }
    }
    if (size_t lastRead = text.find("; last read: "); lastRead != std::string::npos) {
        text.resize(lastRead);
    }
    return text;
}

std::string LastSegment(std::string_view path) {
    // "Audio/Click" gives "Click"; a path without a slash is returned whole.
    size_t slash = path.rfind('/');
    return std::string(slash == std::string_view::npos ? path : path.substr(slash + 1));
}

}  // namespace

ResourceCache::ResourceCache(Runtime& runtime) : ResourceCache(runtime.Options().assetsPath) {}

ResourceCache::ResourceCache(std::string assetsRoot) : root_(std::move(assetsRoot)) {
    // The engine's own asset type: object templates are named by fields of other assets before anyone
    // asks for one by type.
    AssetRegistry::Register<ObjectTemplate>();
}

ResourceCache::~ResourceCache() = default;

std::string ResourceCache::FilePath(std::string_view resourcePath) const {
    // The result is also empty when no assets root is set.
    if (root_.empty() || !IsSafeRelativePath(resourcePath, false)) {
        return {};
    }
    return JoinPath(root_, resourcePath) + std::string(kExtension);
}

std::shared_ptr<Asset> ResourceCache::Load(std::string_view resourcePath) {
    // Finished assets are looked up first, so a repeated load costs one map search and no file
    // access.
    if (auto found = loaded_.find(resourcePath); found != loaded_.end()) {
        return found->second;
    }
    // Reached when an asset's fields lead back to an asset still being read. The caller gets the
    // shared instance before all its fields are filled, and the recursion ends here.
    if (auto found = loading_.find(resourcePath); found != loading_.end()) {
        return found->second;
    }
    // A refused path is not added to the failures, so it logs an error on every call.
    if (!IsSafeRelativePath(resourcePath, false)) {
        Log::Error("Resources: invalid resource path \"" + std::string(resourcePath) + "\"");
        return nullptr;
    }
    // The error for a remembered failure was logged on the first attempt, so this returns quietly,
    // as does a cache without a root.
    if (failed_.count(resourcePath) != 0 || root_.empty()) {
        return nullptr;
    }
    std::string filePath = FilePath(resourcePath);
    std::error_code error;
    // The error code overload does not throw for file system errors. A status that cannot be
    // determined counts as not existing and is treated like a missing file.
    const fs::file_status status = fs::status(filePath, error);
    if (!fs::exists(status)) {
        return nullptr;  // missing files are not remembered: one may appear later
    }
    std::string path(resourcePath);
    if (!fs::is_regular_file(status)) {
        Log::Error(filePath + ": not a regular file (" +
                   (fs::is_directory(status) ? std::string("a directory") : std::string("a special file")) + ")");
        // Unlike a missing file, this is remembered, so the message is not repeated on each load.
        failed_.insert(path);
        return nullptr;
    }
    std::shared_ptr<Asset> asset = LoadFile(path, filePath);
    if (asset == nullptr) {
        failed_.insert(path);
        return nullptr;
    }
    // Only a completely read asset gets here. Assets it loaded through its fields have already
    // been stored by their own nested calls.
    loaded_.emplace(path, asset);
    return asset;
}

std::shared_ptr<Asset> ResourceCache::LoadFile(const std::string& resourcePath, const std::string& filePath) {
    std::ifstream stream(filePath, std::ios::binary);
    std::stringstream buffer;
    // An empty file leaves the copy with its fail bit set; only a stream that went bad could not be read.
    if (!stream || (!(buffer << stream.rdbuf()) && stream.bad())) {
        Log::Error(filePath + ": cannot be read");
        return nullptr;
    }
    const std::string text = buffer.str();
    // A file holding only spaces, tabs or line breaks gets this clearer message instead of a
    // parser error.
    if (text.find_first_not_of(" \t\r\n") == std::string::npos) {
        Log::Error(filePath + ": the file is empty, expected a JSON object");
        return nullptr;
    }

    nlohmann::json document;
    try {
        // Parse errors must be thrown for the handlers below to report them. Comments in the JSON
        // are skipped rather than rejected.
        document = nlohmann::json::parse(text, nullptr, true, /*ignore_comments=*/true);
    } catch (const nlohmann::json::parse_error& parseError) {
        Log::Error(filePath + ": " + ParseErrorText(parseError));
        return nullptr;
    } catch (const nlohmann::json::exception&) {
        // The parser's other refusal: a number beyond any double ("1e999"); its message repeats the number.
        Log::Error(filePath + ": a number is out of range");
        return nullptr;
    }

    FieldReadContext context(filePath);
    // Gives field readers access to this cache, so that an asset can name other assets in its
    // fields.
    context.SetResources(this);
    if (!document.is_object()) {
        context.Error("expected object");
        return nullptr;
    }
    auto typeEntry = document.find("type");
    if (typeEntry == document.end() || !typeEntry->is_string()) {
        // The scope has to live until Error has run, so that the message points at the "type" key.
        auto scope = context.Key("type");
        context.Error(typeEntry == document.end() ? "missing asset type" : "expected string");
        return nullptr;
    }
    const std::string typeName = typeEntry->get<std::string>();
    std::shared_ptr<Asset> asset = AssetRegistry::Create(typeName);
    if (asset == nullptr) {
        auto scope = context.Key("type");
        context.Error("unknown asset type \"" + typeName + "\"");
        return nullptr;
    }
    // Name and path are set before the document is read because ReadDocument may use them in
    // messages, as AudioClip does.
    asset->name_ = LastSegment(resourcePath);
    asset->resourcePath_ = resourcePath;

    // Must come before ReadDocument, or two assets naming each other would keep loading one
    // another without end.
    loading_.emplace(resourcePath, asset);
    bool ok = false;
    try {
        // Both checks count: a reader may return true although an error was recorded in the
        // context.
        ok = asset->ReadDocument(document, context) && !context.Failed();
    } catch (const std::exception& exception) {
        context.Error(std::string("unexpected failure: ") + exception.what());
    }
    // Placed after the handler so that the entry also goes when reading threw a standard
    // exception; otherwise later loads would keep finding the unfinished asset.
    loading_.erase(resourcePath);
    return ok ? asset : nullptr;
}

void ResourceCache::ReportTypeMismatch(const Asset& asset, std::string_view wanted) const {
    // The asset itself loaded correctly and stays cached, so a later request for its real type can
    // still return it.
    Log::Error("Resources: \"" + asset.ResourcePath() + "\" is a " + std::string(asset.TypeName()) + ", not a " +
               std::string(wanted));
}

std::vector<std::string> ResourceCache::ListFolder(std::string_view folder) const {
    std::vector<std::string> paths;
    if (root_.empty()) {
        return paths;
    }
    if (!IsSafeRelativePath(folder, true)) {
        Log::Error("Resources: invalid resource folder \"" + std::string(folder) + "\"");
        return paths;
    }
    const fs::path base(root_);
    const fs::path start = folder.empty() ? base : base / std::string(folder);
    std::error_code error;
    // A folder that does not exist gives an empty list without an error message.
    if (!fs::is_directory(start, error)) {
        return paths;
    }
    for (auto it = fs::recursive_directory_iterator(start, error); !error && it != fs::recursive_directory_iterator();
         it.increment(error)) {
        // A file whose whole name is ".json" has no extension by the filesystem rules and is
        // skipped too. An entry whose type cannot be read is passed over, and the increment sets
        // the error code afresh.
        if (!it->is_regular_file(error) || it->path().extension() != kExtension) {
            continue;
        }
        std::string relative = it->path().lexically_relative(base).generic_string();
        // Cuts the five characters of the extension: "Config/A.json" has 13 and becomes "Config/A"
        // with 8.
        relative.resize(relative.size() - kExtension.size());
        // Names that Load would refuse, such as one containing a colon, are left out, so the
        // listed paths pass its path check.
        if (IsSafeRelativePath(relative, false)) {
            paths.push_back(std::move(relative));
        }
    }
    // Directory iteration has no fixed order; sorting makes the list, and with it the load order
    // in LoadAll, repeatable.
    std::sort(paths.begin(), paths.end());
    return paths;
}

int ResourceCache::UnloadUnusedAssets() {
    // Lets files that failed before be tried again, and their errors logged again if they are
    // still malformed.
    failed_.clear();
    int dropped = 0;
    bool changed = true;
    // Dropping one asset may release the last outside hold on another. If "B" holds "A", the first
    // pass meets "A" with a count of 2 and keeps it, then drops "B"; the second pass drops "A".
    while (changed) {
        changed = false;
        for (auto it = loaded_.begin(); it != loaded_.end();) {
            // A count of one means that only this map still holds the asset.
            if (it->second.use_count() == 1) {
                it = loaded_.erase(it);
                ++dropped;
                changed = true;
            } else {
                ++it;
            }
        }
    }
    return dropped;
}

bool ResourceCache::IsLoaded(std::string_view resourcePath) const {
    // An asset still being read is not counted as loaded.
    return loaded_.find(resourcePath) != loaded_.end();
}

}  // namespace Engine
