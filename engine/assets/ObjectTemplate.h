#pragma once

#include "engine/assets/Asset.h"

#include <glm/vec3.hpp>
#include <nlohmann/json.hpp>

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

struct ComponentType;
class ResourceCache;

// A JSON object tree that Instantiate copies into live objects (level templates, popups, arrows). File:
//
//   { "type": "ObjectTemplate",
//     "root": { "id": "root", "name": "Level_1", "tag": "Untagged", "layer": 0, "active": true,
//               "transform": { "position": [0, 0, 0], "rotation": [0, 90, 0], "scale": [1, 1, 1] },
//               "components": [ { "type": "LevelBehaviour", "id": "level", "enabled": true,
//                                 "fields": { "fogAdd": true, "endOfLine": "Level_1/End" } } ],
//               "children": [ ... ] } }
//
// Scene files use the same node format with "roots": [ ... ] (several roots). Rotation is Euler degrees.
// Fields that reference objects or components of the same file name an "id" (of an object or of one
// component) or a path of names from a root ("Level_1/Enemies/E1"); ids win over paths. A reference to an
// object where a component is expected means that object's component of the field's type. References to
// other assets are resource paths. The whole file is checked when it loads: structure, component types,
// field values and that every inner reference names something.
//
// A node may instead be an instance of another object template (one root):
//
//   { "template": "Combat/Enemies/RifleEnemy",      // resource path (required)
//     "name": "Enemy_1", "id": "enemy1",             // rename the instance root; an id of this file for it
//     "transform": { "position": [0, 0, 10] },       // replaces the given parts of the root's local pose
//     "active": true, "tag": "Enemy", "layer": 9,    // replace the root's own values
//     "overrides": [ { "path": "Body/Head", "component": "Hit_Head", "index": 0,
//                      "fields": { "damageManager": "enemy1" } } ],
//     "components": [ ... ], "children": [ ... ] }   // appended to the instance root
//
// An override names an object by a path of names from the instance root ("" is the root), a component by
// its short type name and, among several of that type on the object, by "index" (default 0); its fields
// replace just those fields. The instance's own references resolve inside the instance as when the template
// is instantiated alone; everything this file writes (override fields, extra components and children, other
// nodes) resolves in this file: its ids, and paths of names from its roots, which may run through an
// instance ("Level_3/Enemies/Enemy_1/Body/Head"). Ids inside the nested template are not ids of this file.
// Instances nest. A missing or malformed template, a cycle of templates, an override path, component or
// field that does not exist are errors of this file when it loads. Instantiating gives the same objects,
// components, fields and hook order as the nested nodes written inline with the overrides applied.
class ObjectTemplate : public Asset {
    ENGINE_ASSET(ObjectTemplate)
public:
    struct ComponentNode {
        std::string typeName;
        const ComponentType* type = nullptr;
        std::string id;
        bool enabled = true;
        // The component's field values as they end up, overrides applied.
        nlohmann::json fields;
        std::string jsonPath;  // "$.root.components[0]" for messages (in the file that wrote it)
        int index = 0;         // position among all components of the file
        // The same values by the file that wrote them, in the order they are read: a nested template's
        // fields resolve their references in its instance (`scope`), override fields in this file (0).
        struct FieldSet {
            nlohmann::json fields;
            int scope = 0;
            std::string source;    // file, for messages
            std::string jsonPath;  // of the object holding "fields"
        };
        std::vector<FieldSet> fieldSets;
        int origin = -1;       // the instance it was copied from (-1: written in this file)
        int originIndex = -1;  // its index in that instance's template
    };
    struct Node {
        std::string id;
        std::string name = "GameObject";
        std::string tag = "Untagged";
        int layer = 0;
        bool active = true;
        glm::vec3 position{0.0f};
        glm::vec3 eulerDegrees{0.0f};
        glm::vec3 scale{1.0f};
        std::vector<ComponentNode> components;
        std::vector<Node> children;
        std::string jsonPath;
        int index = 0;  // pre-order position among all nodes of the file
        int origin = -1;       // the instance it was copied from (-1: written in this file)
        int originIndex = -1;  // its index in that instance's template
    };

    ObjectTemplate() = default;
    ObjectTemplate(const ObjectTemplate&) = delete;
    ObjectTemplate& operator=(const ObjectTemplate&) = delete;

    // Parses a template or scene document outside the resource cache (`resources` serves asset references;
    // may be null when the document has none). Null, with logged errors, when the document is malformed.
    static std::shared_ptr<ObjectTemplate> FromDocument(const nlohmann::json& document, std::string source,
                                                        ResourceCache* resources, std::string name = {});

    bool ReadDocument(const nlohmann::json& document, FieldReadContext& context) override;

    const std::vector<Node>& Roots() const { return roots_; }
    // The file the template came from, for messages.
    const std::string& Source() const { return source_; }
    int NodeCount() const { return nodeCount_; }
    int ComponentCount() const { return componentCount_; }

    // What an inner reference names: a node index and, for a component id, a component index (else -1).
    struct Target {
        int node = -1;
        int component = -1;
    };
    // Ids first, then paths of names from a root. node == -1 when nothing matches.
    Target FindTarget(std::string_view reference) const;
    // What a reference names when read in a reference scope (0: this file; others: one nested instance).
    Target FindTarget(int scope, std::string_view reference) const;
    int ScopeCount() const { return static_cast<int>(scopes_.size()) + 1; }
    // Levels of the deepest branch (a lone root: 1).
    int Depth() const { return depth_; }
    // Node and component by index (pre-order).
    const Node& NodeAt(int index) const { return *nodes_[static_cast<size_t>(index)]; }
    const ComponentNode& ComponentAt(int index) const { return *components_[static_cast<size_t>(index)]; }

private:
    // A nested template and the reference scopes its nodes brought along.
    struct Instance {
        std::shared_ptr<const ObjectTemplate> source;
        int firstScope = 0;
    };
    // Reference scope k > 0: `file` resolves the reference in its own indices, the maps turn them into ours.
    struct ReferenceScope {
        int instance = 0;
        int innerScope = 0;
        const ObjectTemplate* file = nullptr;
        std::vector<int> nodes;
        std::vector<int> components;
    };

    bool ReadNode(const nlohmann::json& json, Node& node, FieldReadContext& context, int depth);
    bool ReadInstance(const nlohmann::json& json, Node& node, FieldReadContext& context, int depth);
    bool ReadOverrides(const nlohmann::json& overrides, Node& root, FieldReadContext& context);
    void Adopt(Node& node, int instance, int firstScope);
    void Index(Node& node, int depth);
    void MapScopes();
    bool CheckFields(FieldReadContext& context);

    std::vector<Node> roots_;
    std::string source_;
    std::vector<const Node*> nodes_;
    std::vector<const ComponentNode*> components_;
    std::map<std::string, Target, std::less<>> ids_;
    std::vector<Instance> instances_;
    std::vector<ReferenceScope> scopes_;  // scope k is scopes_[k - 1]
    int depth_ = 0;
    int nodeCount_ = 0;
    int componentCount_ = 0;
};

}  // namespace Engine
