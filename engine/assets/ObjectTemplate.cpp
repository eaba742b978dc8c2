/*
 * Turns a JSON tree of objects into a checked tree of nodes that can be searched by id or by name
 * path. Reading goes top down: each node is parsed, and a node that instances another template is
 * first filled with a copy of that template's root and then changed by what this document writes.
 * Once the whole tree stands, its nodes and components are numbered, the index maps of nested
 * templates are built, and ids and field values are checked. That order matters, because the maps
 * need the numbers and the field check looks references up through the ids. Two per-thread lists,
 * shared by all reads on a thread, let a nested read detect and describe a cycle.
 */
#include "engine/assets/ObjectTemplate.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/assets/FieldReadContext.h"
#include "engine/assets/ReferenceResolver.h"
#include "engine/assets/ResourceCache.h"

#include <algorithm>
#include <filesystem>
#include <initializer_list>
#include <system_error>

namespace Engine {
namespace {

// Valid layers are 0 to 31. The range error in ReadNode spells these bounds out as text, so a
// change here has to be made there too.
constexpr int kLayerCount = 32;
// Deeper trees are refused rather than risking the stack on a hostile file.
constexpr int kMaxDepth = 256;

// Reports keys the reader does not use, such as a misspelled one, at their own path. It has no
// result, so callers carry on and the rest of the object is still read.
void WarnUnknownKeys(const nlohmann::json& json, std::initializer_list<std::string_view> known,
                     FieldReadContext& context) {
    for (auto it = json.begin(); it != json.end(); ++it) {
        bool isKnown = false;
        for (std::string_view key : known) {
            isKnown = isKnown || it.key() == key;
        }
        if (!isKnown) {
            auto scope = context.Key(it.key());
            context.Warning(FieldReadContext::kUnknownKeyWarning);
        }
    }
}

// A missing key counts as success and leaves `out` as it was. Node defaults rely on this, and so
// do instances: a value copied from the nested template survives unless this document writes the
// key.
template <class V>
bool ReadOptional(const nlohmann::json& json, std::string_view key, V& out, FieldReadContext& context) {
    auto found = json.find(key);
    if (found == json.end()) {
        return true;
    }
    auto scope = context.Key(key);
    return FieldCodec<V>::Read(out, *found, context);
}

// Resource paths of the templates being read on this thread, outermost first: a nested template that is
// one of them closes a cycle.
std::vector<std::string>& TemplatesBeingRead() {
    // One list per thread, so a template that another thread happens to be reading at the same
    // moment is not mistaken for a cycle.
    thread_local std::vector<std::string> paths;
    return paths;
}
// The last cycle found (its paths, the closing one twice), so each file on it can name the cycle.
std::vector<std::string>& LastCycle() {
    thread_local std::vector<std::string> cycle;
    return cycle;
}

// Keeps a path on the reading list for exactly as long as the object lives, so every early return
// of ReadDocument removes it again. An empty path is not listed, since a document without a
// resource path cannot be named by a nested template.
class ReadingTemplate {
public:
    explicit ReadingTemplate(const std::string& path) : active_(!path.empty()) {
        if (active_) {
            TemplatesBeingRead().push_back(path);
        }
    }
    ~ReadingTemplate() {
        if (active_) {
            TemplatesBeingRead().pop_back();
        }
    }
    // A copy would pop the list a second time and remove the path of an outer template.
    ReadingTemplate(const ReadingTemplate&) = delete;
    ReadingTemplate& operator=(const ReadingTemplate&) = delete;

private:
    bool active_;
};

bool Contains(const std::vector<std::string>& paths, std::string_view path) {
    for (const std::string& candidate : paths) {
        if (candidate == path) {
            return true;
        }
    }
    return false;
}

// Drops the templates that merely lead to the cycle. With X, A and B being read and A closing, the
// copy starts at A and the result is A, B, A.
std::vector<std::string> CycleOf(const std::vector<std::string>& reading, const std::string& closing) {
    std::vector<std::string> cycle;
    for (const std::string& path : reading) {
        if (!cycle.empty() || path == closing) {
            cycle.push_back(path);
        }
    }
    cycle.push_back(closing);
    return cycle;
}

std::string CycleText(const std::vector<std::string>& cycle) {
    std::string text;
    for (const std::string& path : cycle) {
        text += (text.empty() ? "" : " -> ") + path;
    }
    return text;
}

// The node reached from `root` by a path of names ("" is the root); the first match at each level.
ObjectTemplate::Node* FindRelative(ObjectTemplate::Node& root, std::string_view path) {
    ObjectTemplate::Node* current = &root;
    size_t start = 0;
    // `<=` gives a trailing slash one more round with an empty segment, which matches nothing, so
    // "Body/" yields null rather than the node "Body".
    while (!path.empty() && start <= path.size()) {
        size_t end = path.find('/', start);
        if (end == std::string_view::npos) {
            end = path.size();
        }
        const std::string_view segment = path.substr(start, end - start);
        ObjectTemplate::Node* next = nullptr;
        for (ObjectTemplate::Node& child : current->children) {
            if (!segment.empty() && child.name == segment) {
                next = &child;
                break;
            }
        }
        if (next == nullptr) {
            return nullptr;
        }
        current = next;
        start = end + 1;
    }
    return current;
}

// Loads the nested template a "template" key names; none (with an error at the key) when it cannot serve.
std::shared_ptr<const ObjectTemplate> LoadNested(const nlohmann::json& value, FieldReadContext& context) {
    if (!value.is_string() || value.get<std::string>().empty()) {
        context.Error("expected the resource path of an object template");
        return nullptr;
    }
    const std::string path = value.get<std::string>();
    ResourceCache* resources = context.Resources();
    if (resources == nullptr) {
        context.Error("nested templates cannot be read here (no resource loader)");
        return nullptr;
    }
    const std::string file = resources->FilePath(path);
    if (file.empty()) {
        context.Error("invalid resource path \"" + path + "\"");
        return nullptr;
    }
    // Tested before Load, so a template that is still being read is not requested again from
    // inside its own read.
    if (Contains(TemplatesBeingRead(), path)) {
        LastCycle() = CycleOf(TemplatesBeingRead(), path);
        context.Error("templates form a cycle: " + CycleText(LastCycle()));
        return nullptr;
    }
    std::shared_ptr<Asset> asset = resources->Load(path);
    if (asset == nullptr) {
        // Load gives only null, so the cause is worked out here to get a useful message: no such
        // file, part of the cycle just found, or errors of its own.
        std::error_code error;
        if (!std::filesystem::is_regular_file(file, error)) {
            // The cycle text is used only if both the requested template and the one now being
            // read lie on the last cycle. For A -> B -> A, B reports the cycle first, then A does
            // when its load of B fails. A template X that merely nests A is not on it and reports
            // A as malformed.
            context.Error("template \"" + path + "\" not found (" + file + ")");
        } else if (!TemplatesBeingRead().empty() && Contains(LastCycle(), path) &&
                   Contains(LastCycle(), TemplatesBeingRead().back())) {
            context.Error("templates form a cycle: " + CycleText(LastCycle()));
        } else {
            context.Error("template \"" + path + "\" is malformed (its errors are logged)");
        }
        return nullptr;
    }
    // The cache hands out assets of any type, so a path that names another kind of asset is caught
    // here and the message gives its real type.
    auto typed = std::dynamic_pointer_cast<const ObjectTemplate>(asset);
    if (typed == nullptr) {
        context.Error("\"" + path + "\" is a " + std::string(asset->TypeName()) + ", not an object template");
        return nullptr;
    }
    // An instance takes the place of a single node, so a template with several roots, or with an
    // empty "roots" list, cannot be nested.
    if (typed->Roots().size() != 1) {
        context.Error("template \"" + path + "\" has " + std::to_string(typed->Roots().size()) +
                      " roots; an instance needs exactly one");
        return nullptr;
    }
    return typed;
}

// Checks references while no objects exist: anything the file names resolves.
class CheckResolver final : public IReferenceResolver {
public:
    explicit CheckResolver(const ObjectTemplate& source) : source_(source) {}
    ResolvedReference Resolve(std::string_view reference) const override {
        ResolvedReference resolved;
        // Only `found` is filled in, which is enough for a check. Looking names up by FindTarget
        // means the nodes must already be indexed.
        resolved.found = source_.FindTarget(reference).node >= 0;
        return resolved;
    }

private:
    const ObjectTemplate& source_;
};

}  // namespace

std::shared_ptr<ObjectTemplate> ObjectTemplate::FromDocument(const nlohmann::json& document, std::string source,
                                                             ResourceCache* resources, std::string name) {
    auto result = std::make_shared<ObjectTemplate>();
    result->SetName(std::move(name));
    // The name is set before reading because a single "root" without a name of its own takes it.
    FieldReadContext context(std::move(source));
    context.SetResources(resources);
    if (!document.is_object()) {
        context.Error("expected object");
        return nullptr;
    }
    // Failed() is tested as well as the result, so an error recorded in the context rejects the
    // document even if the reader returned true.
    if (!result->ReadDocument(document, context) || context.Failed()) {
        return nullptr;
    }
    return result;
}

bool ObjectTemplate::ReadDocument(const nlohmann::json& document, FieldReadContext& context) {
    source_ = context.Source();
    roots_.clear();
    instances_.clear();
    scopes_.clear();
    // Must outlive the ReadNode calls below, since nested templates are loaded from within them
    // and look for this path in the list.
    ReadingTemplate reading(ResourcePath());
    WarnUnknownKeys(document, {"type", "root", "roots"}, context);
    auto root = document.find("root");
    auto roots = document.find("roots");
    // The two tests are equal when both keys are present or both are missing, so this one
    // comparison rejects either case.
    if ((root == document.end()) == (roots == document.end())) {
        context.Error("expected either \"root\" (one object) or \"roots\" (a list of objects)");
        return false;
    }
    bool ok = true;
    if (root != document.end()) {
        auto scope = context.Key("root");
        roots_.emplace_back();
        // A default that ReadNode replaces if the node has a "name". If the root is an instance,
        // the copy of the nested root replaces it too. Entries of "roots" get no such default and
        // keep the one from Node.
        roots_.back().name = Name().empty() ? std::string("GameObject") : Name();
        roots_.back().jsonPath = context.Path();
        ok = ReadNode(*root, roots_.back(), context, 1);
    } else {
        auto scope = context.Key("roots");
        if (!roots->is_array()) {
            context.Error("expected array");
            return false;
        }
        // Sized once before the loop, so the reference passed to ReadNode stays valid while that
        // root is filled.
        roots_.resize(roots->size());
        for (size_t i = 0; i < roots->size(); ++i) {
            auto indexScope = context.Index(i);
            roots_[i].jsonPath = context.Path();
            // The call stands left of `&&`, so later roots are read even after a failure and one
            // load reports as many errors as it can. The same order is used throughout the reader.
            ok = ReadNode((*roots)[i], roots_[i], context, 1) && ok;
        }
    }
    if (!ok) {
        return false;
    }
    nodes_.clear();
    components_.clear();
    ids_.clear();
    nodeCount_ = 0;
    componentCount_ = 0;
    depth_ = 0;
    // Indexing stores raw pointers to nodes and components, so it has to wait until no vector in
    // the tree will grow or move again. From here on the tree must keep its shape.
    for (Node& node : roots_) {
        Index(node, 1);
    }
    MapScopes();
    return CheckFields(context);
}

// Fills `node` from its JSON and recurses into the children, with the root at depth 1. After most
// errors it goes on to gather more, but returns false in the end. The caller sets `jsonPath`
// beforehand, because messages and the instance copy depend on it.
bool ObjectTemplate::ReadNode(const nlohmann::json& json, Node& node, FieldReadContext& context, int depth) {
    if (depth > kMaxDepth) {
        context.Error("objects are nested deeper than " + std::to_string(kMaxDepth) + " levels");
        return false;
    }
    if (!json.is_object()) {
        context.Error("expected object");
        return false;
    }
    const bool isInstance = json.contains("template");
    if (isInstance) {
        WarnUnknownKeys(json, {"template", "id", "name", "tag", "layer", "active", "transform", "overrides",
                               "components", "children"},
                        context);
    } else {
        WarnUnknownKeys(json, {"id", "name", "tag", "layer", "active", "transform", "components", "children"},
                        context);
    }
    // Has to come before the other keys are read: it overwrites the whole node with the nested
    // root, and the reads below then replace just the values this document gives. A failed
    // instance stops here, as there is no node to apply them to.
    if (isInstance && !ReadInstance(json, node, context, depth)) {
        return false;
    }
    bool ok = ReadOptional(json, "id", node.id, context);
    ok = ReadOptional(json, "name", node.name, context) && ok;
    ok = ReadOptional(json, "tag", node.tag, context) && ok;
    ok = ReadOptional(json, "active", node.active, context) && ok;
    if (json.contains("layer")) {
        int32_t layer = 0;
        auto scope = context.Key("layer");
        if (FieldCodec<int32_t>::Read(layer, json["layer"], context)) {
            if (layer < 0 || layer >= kLayerCount) {
                context.Error("layer " + std::to_string(layer) + " is outside 0..31");
                ok = false;
            }
            node.layer = layer;
        } else {
            ok = false;
        }
    }
    // Each part is optional by itself. An instance that gives only "position" keeps the rotation
    // and scale of the nested root.
    if (auto transform = json.find("transform"); transform != json.end()) {
        auto scope = context.Key("transform");
        if (!transform->is_object()) {
            context.Error("expected object");
            ok = false;
        } else {
            WarnUnknownKeys(*transform, {"position", "rotation", "scale"}, context);
            ok = ReadOptional(*transform, "position", node.position, context) && ok;
            ok = ReadOptional(*transform, "rotation", node.eulerDegrees, context) && ok;
            ok = ReadOptional(*transform, "scale", node.scale, context) && ok;
        }
    }
    if (auto components = json.find("components"); components != json.end()) {
        auto scope = context.Key("components");
        if (!components->is_array()) {
            context.Error("expected array");
            ok = false;
        } else {
            for (size_t i = 0; i < components->size(); ++i) {
                auto indexScope = context.Index(i);
                const nlohmann::json& entry = (*components)[i];
                if (!entry.is_object()) {
                    context.Error("expected object");
                    ok = false;
                    continue;
                }
                WarnUnknownKeys(entry, {"type", "id", "enabled", "fields"}, context);
                ComponentNode component;
                component.jsonPath = context.Path();
                auto type = entry.find("type");
                if (type == entry.end() || !type->is_string()) {
                    auto typeScope = context.Key("type");
                    context.Error(type == entry.end() ? "missing component type" : "expected string");
                    ok = false;
                    continue;
                }
                component.typeName = type->get<std::string>();
                // The type is looked up while reading because the later steps use it without a
                // null test: both override checking and CheckFields go through `type->table()`. A
                // component of unknown type is therefore not added to the node.
                component.type = ComponentRegistry::Find(component.typeName);
                if (component.type == nullptr) {
                    auto typeScope = context.Key("type");
                    context.Error("unknown component type \"" + component.typeName + "\"");
                    ok = false;
                    continue;
                }
                ok = ReadOptional(entry, "id", component.id, context) && ok;
                ok = ReadOptional(entry, "enabled", component.enabled, context) && ok;
                if (auto fields = entry.find("fields"); fields != entry.end()) {
                    if (!fields->is_object()) {
                        auto fieldsScope = context.Key("fields");
                        context.Error("expected object");
                        ok = false;
                        continue;
                    }
                    component.fields = *fields;
                } else {
                    component.fields = nlohmann::json::object();
                }
                // The values are kept twice: `fields` is the merged result, while the set
                // remembers who wrote them. Scope 0 marks them as written by this document, so
                // their references resolve here.
                component.fieldSets.push_back({component.fields, 0, context.Source(), component.jsonPath});
                node.components.push_back(std::move(component));
            }
        }
    }
    if (auto children = json.find("children"); children != json.end()) {
        auto scope = context.Key("children");
        if (!children->is_array()) {
            context.Error("expected array");
            ok = false;
        } else {
            // An instance's extra children come after the template's own.
            const size_t first = node.children.size();
            // Resized before the recursion, so that the references to children hold while each is
            // read. ReadNode for a child changes only that child's own vectors.
            node.children.resize(first + children->size());
            for (size_t i = 0; i < children->size(); ++i) {
                auto indexScope = context.Index(i);
                node.children[first + i].jsonPath = context.Path();
                ok = ReadNode((*children)[i], node.children[first + i], context, depth + 1) && ok;
            }
        }
    }
    return ok;
}

bool ObjectTemplate::ReadInstance(const nlohmann::json& json, Node& node, FieldReadContext& context, int depth) {
    std::shared_ptr<const ObjectTemplate> nested;
    {
        auto scope = context.Key("template");
        nested = LoadNested(json["template"], context);
        if (nested == nullptr) {
            return false;
        }
        // The nested root sits at `depth`, so it replaces one level rather than adding one. At
        // depth 3, a nested template of depth 254 reaches 2 + 254 = 256 and is accepted; one of
        // depth 255 is refused.
        if (depth - 1 + nested->Depth() > kMaxDepth) {
            context.Error("objects are nested deeper than " + std::to_string(kMaxDepth) + " levels");
            return false;
        }
    }
    const int instance = static_cast<int>(instances_.size());
    // Taken before the scopes are added, so it is the number the first of them will get. With one
    // scope already present, ScopeCount() is 2; a nested template whose own count is 2 then adds
    // scopes 2 and 3, for its inner scopes 0 and 1.
    const int firstScope = ScopeCount();
    instances_.push_back({nested, firstScope});
    for (int inner = 0; inner < nested->ScopeCount(); ++inner) {
        ReferenceScope scope;
        scope.instance = instance;
        scope.innerScope = inner;
        scopes_.push_back(std::move(scope));
    }
    // Saved because the assignment below replaces the path with the one from the nested file,
    // while messages about this node must point into this document.
    const std::string jsonPath = node.jsonPath;
    node = nested->Roots().front();
    Adopt(node, instance, firstScope);
    node.jsonPath = jsonPath;
    if (auto overrides = json.find("overrides"); overrides != json.end()) {
        auto scope = context.Key("overrides");
        // Overrides are applied before ReadNode appends the extra components and children, so they
        // can reach only what the nested template brought along.
        return ReadOverrides(*overrides, node, context);
    }
    return true;
}

// Applies the entries in order, so a later one wins over an earlier one for the same field. A bad
// entry is reported and skipped, and the rest are still checked, but the result is then false and
// the document is refused.
bool ObjectTemplate::ReadOverrides(const nlohmann::json& overrides, Node& root, FieldReadContext& context) {
    if (!overrides.is_array()) {
        context.Error("expected array");
        return false;
    }
    bool ok = true;
    for (size_t i = 0; i < overrides.size(); ++i) {
        auto indexScope = context.Index(i);
        const std::string overridePath = context.Path();
        const nlohmann::json& entry = overrides[i];
        if (!entry.is_object()) {
            context.Error("expected object");
            ok = false;
            continue;
        }
        WarnUnknownKeys(entry, {"path", "component", "index", "fields"}, context);
        std::string path;
        std::string typeName;
        int32_t index = 0;
        if (!ReadOptional(entry, "path", path, context) || !ReadOptional(entry, "index", index, context)) {
            ok = false;
            continue;
        }
        if (auto type = entry.find("component"); type == entry.end() || !type->is_string()) {
            auto scope = context.Key("component");
            context.Error(type == entry.end() ? "missing component type" : "expected string");
            ok = false;
            continue;
        } else {
            typeName = type->get<std::string>();
        }
        Node* target = FindRelative(root, path);
        if (target == nullptr) {
            auto scope = context.Key("path");
            context.Error("no object \"" + path + "\" in the instance of \"" + root.name + "\"");
            ok = false;
            continue;
        }
        const std::string where = path.empty() ? "the instance root" : "\"" + path + "\"";
        if (index < 0) {
            auto scope = context.Key("index");
            context.Error("index " + std::to_string(index) + " is negative");
            ok = false;
            continue;
        }
        ComponentNode* component = nullptr;
        int seen = 0;
        for (ComponentNode& candidate : target->components) {
            // `seen` goes up only when the type matches, so it counts components of this type and
            // not all components. With two of the type and index 2, the loop ends with `seen` at
            // 2, which the message below reports as the number present.
            if (candidate.typeName == typeName && seen++ == index) {
                component = &candidate;
                break;
            }
        }
        if (component == nullptr) {
            auto scope = context.Key("component");
            context.Error(seen == 0 ? where + " has no component \"" + typeName + "\""
                                    : where + " has " + std::to_string(seen) + " component(s) \"" + typeName +
                                          "\", none at index " + std::to_string(index));
            ok = false;
            continue;
        }
        auto fields = entry.find("fields");
        if (fields == entry.end()) {
            continue;
        }
        auto fieldsScope = context.Key("fields");
        if (!fields->is_object()) {
            context.Error("expected object");
            ok = false;
            continue;
        }
        // All names are checked before anything changes, so an entry with one unknown field
        // reports each such field and applies none of its values.
        bool known = true;
        for (auto it = fields->begin(); it != fields->end(); ++it) {
            if (component->type->table().Find(it.key()) == nullptr) {
                auto scope = context.Key(it.key());
                context.Error("component \"" + typeName + "\" has no field \"" + it.key() + "\"");
                known = false;
            }
        }
        if (!known) {
            ok = false;
            continue;
        }
        // The override's values replace the template's: nothing earlier reads them any more.
        for (ComponentNode::FieldSet& set : component->fieldSets) {
            for (auto it = fields->begin(); it != fields->end(); ++it) {
                set.fields.erase(it.key());
            }
        }
        std::erase_if(component->fieldSets, [](const ComponentNode::FieldSet& set) { return set.fields.empty(); });
        for (auto it = fields->begin(); it != fields->end(); ++it) {
            component->fields[it.key()] = it.value();
        }
        component->fieldSets.push_back({*fields, 0, context.Source(), overridePath});
    }
    return ok;
}

// Marks a freshly copied subtree as belonging to `instance`. It must run before this document's
// extra children and components are added, since those keep an origin of -1 and their own ids.
void ObjectTemplate::Adopt(Node& node, int instance, int firstScope) {
    // Ids of the nested file are not ids of this one; its references go through the instance's scopes.
    node.origin = instance;
    // The copied `index` is still the one from the nested template. It is saved now because
    // Index() later overwrites it, and MapScopes needs both numbers to pair them.
    node.originIndex = node.index;
    node.id.clear();
    for (ComponentNode& component : node.components) {
        component.origin = instance;
        component.originIndex = component.index;
        component.id.clear();
        for (ComponentNode::FieldSet& set : component.fieldSets) {
            // Turns scope numbers of the nested template into ours. With `firstScope` 2, its own
            // fields go from scope 0 to 2, and those from its inner scope 1 go to 3.
            set.scope += firstScope;
        }
    }
    for (Node& child : node.children) {
        Adopt(child, instance, firstScope);
    }
}

// Builds, for each scope, the tables that turn indices of the resolving file into indices of this
// one. Needs the numbers from Index() and the origins from Adopt().
void ObjectTemplate::MapScopes() {
    struct Maps {
        std::vector<int> nodes;
        std::vector<int> components;
    };
    std::vector<Maps> maps(instances_.size());
    for (size_t i = 0; i < instances_.size(); ++i) {
        maps[i].nodes.assign(static_cast<size_t>(instances_[i].source->NodeCount()), -1);
        maps[i].components.assign(static_cast<size_t>(instances_[i].source->ComponentCount()), -1);
    }
    // Each copied node records its old and new number, so one pass fills the tables of all
    // instances. If node 3 of a nested template became node 10 here, `nodes[3]` is 10. Nodes
    // written in this document have origin -1 and are skipped.
    for (const Node* node : nodes_) {
        if (node->origin >= 0) {
            maps[static_cast<size_t>(node->origin)].nodes[static_cast<size_t>(node->originIndex)] = node->index;
        }
    }
    for (const ComponentNode* component : components_) {
        if (component->origin >= 0) {
            maps[static_cast<size_t>(component->origin)].components[static_cast<size_t>(component->originIndex)] =
                component->index;
        }
    }
    for (ReferenceScope& scope : scopes_) {
        const ObjectTemplate& nested = *instances_[static_cast<size_t>(scope.instance)].source;
        const Maps& map = maps[static_cast<size_t>(scope.instance)];
        if (scope.innerScope == 0) {
            scope.file = &nested;
            scope.nodes = map.nodes;
            scope.components = map.components;
            continue;
        }
        // A scope of the nested template's own: compose its maps with ours.
        const ReferenceScope& inner = nested.scopes_[static_cast<size_t>(scope.innerScope - 1)];
        // A raw pointer is enough: `instances_` holds the nested template, which in turn holds its
        // own instances, so the file lives as long as this template does.
        scope.file = inner.file;
        scope.nodes.clear();
        scope.components.clear();
        // If the nested template maps inner node 0 to its node 3, and ours maps 3 to 10, the
        // composed table has 10 at position 0. A lookup then takes one step however deeply
        // instances are nested.
        for (int index : inner.nodes) {
            scope.nodes.push_back(map.nodes[static_cast<size_t>(index)]);
        }
        for (int index : inner.components) {
            scope.components.push_back(map.components[static_cast<size_t>(index)]);
        }
    }
}

// Numbers a node before its children, so a parent's index is lower than those of its descendants.
// Components get their own count in the same walk. A component id records its node as well, so
// both are known from one lookup.
void ObjectTemplate::Index(Node& node, int depth) {
    depth_ = std::max(depth_, depth);
    node.index = nodeCount_++;
    nodes_.push_back(&node);
    if (!node.id.empty()) {
        // emplace keeps the first entry when an id occurs twice; CheckFields reports the duplicate
        // afterwards.
        ids_.emplace(node.id, Target{node.index, -1});
    }
    for (ComponentNode& component : node.components) {
        component.index = componentCount_++;
        components_.push_back(&component);
        if (!component.id.empty()) {
            ids_.emplace(component.id, Target{node.index, component.index});
        }
    }
    for (Node& child : node.children) {
        Index(child, depth + 1);
    }
}

bool ObjectTemplate::CheckFields(FieldReadContext& context) {
    // Ids must be unique across objects and components of the file.
    std::map<std::string, std::string, std::less<>> seen;
    // Nodes and components share one map, so an object and a component cannot use the same id
    // either. Copied nodes had their ids cleared, so two instances of one template do not clash
    // here.
    auto claim = [&](const std::string& id, const std::string& path) {
        if (id.empty()) {
            return;
        }
        auto [it, inserted] = seen.emplace(id, path);
        if (!inserted) {
            // substr(1) drops the leading "$" of a stored path such as "$.root.components[0]".
            FieldReadContext::Scope scope(context, path.substr(1) + ".id");
            context.Error("duplicate id \"" + id + "\" (first used at " + it->second + ")");
        }
    };
    for (const Node* node : nodes_) {
        claim(node->id, node->jsonPath);
        for (const ComponentNode& component : node->components) {
            claim(component.id, component.jsonPath);
        }
    }
    // Stops before the references are checked, since a duplicated id would leave it unclear what
    // they name.
    if (context.Failed()) {
        return false;
    }

    CheckResolver resolver(*this);
    IReferenceResolver* previousResolver = context.References();
    const bool previousCheckOnly = context.CheckOnly();
    // The resolver is a local object, so the context's former settings have to be put back before
    // this function returns; any early return added in between must do so too.
    context.SetReferences(&resolver);
    context.SetCheckOnly(true);
    bool ok = true;
    for (const ComponentNode* component : components_) {
        // What nested templates wrote was checked when they loaded.
        for (const ComponentNode::FieldSet& set : component->fieldSets) {
            if (set.scope != 0) {
                continue;
            }
            FieldReadContext::Scope scope(context, set.jsonPath.substr(1) + ".fields");
            ok = component->type->table().CheckObject(set.fields, context) && ok;
        }
    }
    context.SetReferences(previousResolver);
    context.SetCheckOnly(previousCheckOnly);
    return ok;
}

// Looks the reference up in the file that wrote it, then translates the result. A hit at node 0
// there becomes `nodes[0]` here, for example 10. Scope 0, or a number beyond the known scopes, is
// looked up in this file directly.
ObjectTemplate::Target ObjectTemplate::FindTarget(int scope, std::string_view reference) const {
    if (scope <= 0 || scope > static_cast<int>(scopes_.size())) {
        return FindTarget(reference);
    }
    const ReferenceScope& inner = scopes_[static_cast<size_t>(scope - 1)];
    const Target found = inner.file->FindTarget(reference);
    if (found.node < 0) {
        return {};
    }
    Target mapped;
    mapped.node = inner.nodes[static_cast<size_t>(found.node)];
    mapped.component = found.component >= 0 ? inner.components[static_cast<size_t>(found.component)] : -1;
    return mapped;
}

// Unlike override paths, these start with the name of a root. "Level_1/End" picks the root
// "Level_1", then its child "End". As the first match is final at each level, a later sibling of
// the same name can be reached only by id.
ObjectTemplate::Target ObjectTemplate::FindTarget(std::string_view reference) const {
    if (auto found = ids_.find(reference); found != ids_.end()) {
        return found->second;
    }
    // A path of names from a root: "Root/Child/Grandchild"; the first match at each level.
    const std::vector<Node>* level = &roots_;
    const Node* current = nullptr;
    size_t start = 0;
    while (start <= reference.size()) {
        size_t end = reference.find('/', start);
        if (end == std::string_view::npos) {
            end = reference.size();
        }
        std::string_view segment = reference.substr(start, end - start);
        // Refuses an empty reference as well as a leading, doubled or trailing slash, instead of
        // returning the node reached so far.
        if (segment.empty()) {
            return {};
        }
        const Node* next = nullptr;
        for (const Node& candidate : *level) {
            if (candidate.name == segment) {
                next = &candidate;
                break;
            }
        }
        if (next == nullptr) {
            return {};
        }
        current = next;
        level = &current->children;
        start = end + 1;
    }
    // A path names an object, so the component stays -1; only an id can point to one particular
    // component.
    return current == nullptr ? Target{} : Target{current->index, -1};
}

}  // namespace Engine
