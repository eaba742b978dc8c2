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
class ObjectTemplate : public Asset {
    ENGINE_ASSET(ObjectTemplate)
public:
    struct ComponentNode {
        std::string typeName;
        const ComponentType* type = nullptr;
        std::string id;
        bool enabled = true;
        nlohmann::json fields;
        std::string jsonPath;  // "$.root.components[0]" for messages
        int index = 0;         // position among all components of the file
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
    // Node and component by index (pre-order).
    const Node& NodeAt(int index) const { return *nodes_[static_cast<size_t>(index)]; }
    const ComponentNode& ComponentAt(int index) const { return *components_[static_cast<size_t>(index)]; }

private:
    bool ReadNode(const nlohmann::json& json, Node& node, FieldReadContext& context, int depth);
    void Index(Node& node);
    bool CheckFields(FieldReadContext& context);

    std::vector<Node> roots_;
    std::string source_;
    std::vector<const Node*> nodes_;
    std::vector<const ComponentNode*> components_;
    std::map<std::string, Target, std::less<>> ids_;
    int nodeCount_ = 0;
    int componentCount_ = 0;
};

}  // namespace Engine
