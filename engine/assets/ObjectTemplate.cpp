#include "engine/assets/ObjectTemplate.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/assets/FieldReadContext.h"
#include "engine/assets/ReferenceResolver.h"

#include <initializer_list>

namespace Engine {
namespace {

constexpr int kLayerCount = 32;
// Deeper trees are refused rather than risking the stack on a hostile file.
constexpr int kMaxDepth = 256;

void WarnUnknownKeys(const nlohmann::json& json, std::initializer_list<std::string_view> known,
                     FieldReadContext& context) {
    for (auto it = json.begin(); it != json.end(); ++it) {
        bool isKnown = false;
        for (std::string_view key : known) {
            isKnown = isKnown || it.key() == key;
        }
        if (!isKnown) {
            auto scope = context.Key(it.key());
            context.Warning("unknown key ignored");
        }
    }
}

template <class V>
bool ReadOptional(const nlohmann::json& json, std::string_view key, V& out, FieldReadContext& context) {
    auto found = json.find(key);
    if (found == json.end()) {
        return true;
    }
    auto scope = context.Key(key);
    return FieldCodec<V>::Read(out, *found, context);
}

// Checks references while no objects exist: anything the file names resolves.
class CheckResolver final : public IReferenceResolver {
public:
    explicit CheckResolver(const ObjectTemplate& source) : source_(source) {}
    ResolvedReference Resolve(std::string_view reference) const override {
        ResolvedReference resolved;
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
    FieldReadContext context(std::move(source));
    context.SetResources(resources);
    if (!document.is_object()) {
        context.Error("expected object");
        return nullptr;
    }
    if (!result->ReadDocument(document, context) || context.Failed()) {
        return nullptr;
    }
    return result;
}

bool ObjectTemplate::ReadDocument(const nlohmann::json& document, FieldReadContext& context) {
    source_ = context.Source();
    roots_.clear();
    WarnUnknownKeys(document, {"type", "root", "roots"}, context);
    auto root = document.find("root");
    auto roots = document.find("roots");
    if ((root == document.end()) == (roots == document.end())) {
        context.Error("expected either \"root\" (one object) or \"roots\" (a list of objects)");
        return false;
    }
    bool ok = true;
    if (root != document.end()) {
        auto scope = context.Key("root");
        roots_.emplace_back();
        roots_.back().name = Name().empty() ? std::string("GameObject") : Name();
        roots_.back().jsonPath = context.Path();
        ok = ReadNode(*root, roots_.back(), context, 1);
    } else {
        auto scope = context.Key("roots");
        if (!roots->is_array()) {
            context.Error("expected array");
            return false;
        }
        roots_.resize(roots->size());
        for (size_t i = 0; i < roots->size(); ++i) {
            auto indexScope = context.Index(i);
            roots_[i].jsonPath = context.Path();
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
    for (Node& node : roots_) {
        Index(node);
    }
    return CheckFields(context);
}

bool ObjectTemplate::ReadNode(const nlohmann::json& json, Node& node, FieldReadContext& context, int depth) {
    if (depth > kMaxDepth) {
        context.Error("objects are nested deeper than " + std::to_string(kMaxDepth) + " levels");
        return false;
    }
    if (!json.is_object()) {
        context.Error("expected object");
        return false;
    }
    WarnUnknownKeys(json, {"id", "name", "tag", "layer", "active", "transform", "components", "children"}, context);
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
            node.children.resize(children->size());
            for (size_t i = 0; i < children->size(); ++i) {
                auto indexScope = context.Index(i);
                node.children[i].jsonPath = context.Path();
                ok = ReadNode((*children)[i], node.children[i], context, depth + 1) && ok;
            }
        }
    }
    return ok;
}

void ObjectTemplate::Index(Node& node) {
    node.index = nodeCount_++;
    nodes_.push_back(&node);
    if (!node.id.empty()) {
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
        Index(child);
    }
}

bool ObjectTemplate::CheckFields(FieldReadContext& context) {
    // Ids must be unique across objects and components of the file.
    std::map<std::string, std::string, std::less<>> seen;
    auto claim = [&](const std::string& id, const std::string& path) {
        if (id.empty()) {
            return;
        }
        auto [it, inserted] = seen.emplace(id, path);
        if (!inserted) {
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
    if (context.Failed()) {
        return false;
    }

    CheckResolver resolver(*this);
    IReferenceResolver* previousResolver = context.References();
    const bool previousCheckOnly = context.CheckOnly();
    context.SetReferences(&resolver);
    context.SetCheckOnly(true);
    bool ok = true;
    for (const ComponentNode* component : components_) {
        FieldReadContext::Scope scope(context, component->jsonPath.substr(1) + ".fields");
        ok = component->type->table().CheckObject(component->fields, context) && ok;
    }
    context.SetReferences(previousResolver);
    context.SetCheckOnly(previousCheckOnly);
    return ok;
}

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
    return current == nullptr ? Target{} : Target{current->index, -1};
}

}  // namespace Engine
