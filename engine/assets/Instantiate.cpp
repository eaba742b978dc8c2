/*
 * Builds copies of object trees, either from a template (TemplateBuilder) or from live objects
 * (LiveCloner). Both work in the same order: create the objects and components under an inactive
 * root, fill the fields once there is a copy for references to point at, place the root, and set
 * its active flag last. Template references are looked up by text through CopyResolver, while live
 * ones are redirected through the cloner's map from original to copy. The public overloads only
 * check their input, fill in the options and pass on to one of the two builders.
 */
#include "engine/assets/Instantiate.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/assets/FieldReadContext.h"
#include "engine/assets/ObjectRemap.h"
#include "engine/assets/ObjectTemplate.h"
#include "engine/assets/ReferenceResolver.h"
#include "engine/assets/Resources.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Runtime.h"
#include "engine/core/Transform.h"
#include "engine/log/Log.h"

#include <unordered_map>

namespace Engine {
namespace {

constexpr std::string_view kCloneSuffix = "(Clone)";

// Runs after the root has its parent and local pose, because position and rotation are set in
// world space and override that pose. Scale is left as it was. A parented root is not moved to a
// scene, whatever options.scene says.
void PlaceRoot(GameObject& root, const InstantiateOptions& options) {
    if (options.parent == nullptr && options.scene != kNoScene) {
        Runtime::Current().Scenes().MoveToScene(&root, options.scene);
    }
    if (options.position) {
        root.transform().SetPosition(*options.position);
    }
    if (options.rotation) {
        root.transform().SetRotation(*options.rotation);
    }
}

// Inner references of a template resolved to the objects and components of one copy.
class CopyResolver final : public IReferenceResolver {
public:
    // Keeps references to the builder's vectors, so it must not outlive the builder; entries
    // filled in later are seen through it.
    CopyResolver(const ObjectTemplate& source, int scope, const std::vector<GameObject*>& objects,
                 const std::vector<Component*>& components)
        : source_(source), scope_(scope), objects_(objects), components_(components) {}

    ResolvedReference Resolve(std::string_view reference) const override {
        ResolvedReference resolved;
        const ObjectTemplate::Target target = source_.FindTarget(scope_, reference);
        if (target.node < 0) {
            return resolved;
        }
        // `found` stays true even when the component turns out to be missing below, so a reader
        // can tell a reference the template knows from one it does not.
        resolved.found = true;
        resolved.object = objects_[static_cast<size_t>(target.node)];
        if (target.component >= 0) {
            resolved.component = components_[static_cast<size_t>(target.component)];
            // A component that failed to attach reads as a missing component, not as its object.
            if (resolved.component == nullptr) {
                resolved.object = nullptr;
            }
        }
        return resolved;
    }

private:
    const ObjectTemplate& source_;
    int scope_;
    const std::vector<GameObject*>& objects_;
    const std::vector<Component*>& components_;
};

// Holds the state of one copy: node and component indices of the template lead straight into
// objects_ and components_. Both are sized up front with nulls, and a null component marks one
// that could not be added. A second copy needs a new builder.
class TemplateBuilder {
public:
    explicit TemplateBuilder(const ObjectTemplate& source)
        : source_(source),
          objects_(static_cast<size_t>(source.NodeCount()), nullptr),
          components_(static_cast<size_t>(source.ComponentCount()), nullptr) {}

    std::vector<GameObject*> Build(const InstantiateOptions& options) {
        std::vector<GameObject*> roots;
        for (const ObjectTemplate::Node& node : source_.Roots()) {
            std::string name = node.name;
            if (options.cloneSuffix) {
                name += kCloneSuffix;
            }
            GameObject* root = BuildNode(node, std::move(name), options.parent, /*active=*/false);
            PlaceRoot(*root, options);
            roots.push_back(root);
        }
        // Needs the objects of all roots: a field on the first root may refer to a component under
        // the last one, which did not exist while the first was being built.
        FillFields();
        // Activation last: Awake and OnEnable see the whole tree with its references.
        for (size_t i = 0; i < roots.size(); ++i) {
            // The loop above pushes exactly one object per template root, so index i names the
            // same root in both lists.
            roots[i]->SetActive(source_.Roots()[i].active);
        }
        return roots;
    }

private:
    // Creates the parent before its children, since each child needs the parent's Transform.
    // Children take their own active flag at once; only the roots are held back. Fields are not
    // touched here, because their references may lead to nodes not yet built.
    GameObject* BuildNode(const ObjectTemplate::Node& node, std::string name, Transform* parent, bool active) {
        GameObject* object = GameObject::Create(std::move(name), parent, active);
        objects_[static_cast<size_t>(node.index)] = object;
        object->SetTag(node.tag);
        object->SetLayer(node.layer);
        Transform& transform = object->transform();
        transform.SetLocalPosition(node.position);
        transform.SetLocalEulerAngles(node.eulerDegrees);
        transform.SetLocalScale(node.scale);
        for (const ObjectTemplate::ComponentNode& entry : node.components) {
            Component* component = entry.type->add(*object);
            if (component == nullptr) {
                Log::Error(source_.Source() + ": " + entry.jsonPath + ": component \"" + entry.typeName +
                           "\" could not be added");
                // The slot stays null, so FillFields skips this component and CopyResolver reports
                // it as missing; the rest of the tree is still built.
                continue;
            }
            components_[static_cast<size_t>(entry.index)] = component;
            // Only a Behaviour has an enabled flag to clear. It is cleared while the root is still
            // inactive, so activation already finds it disabled.
            if (auto* behaviour = dynamic_cast<Behaviour*>(component); behaviour != nullptr && !entry.enabled) {
                behaviour->SetEnabled(false);
            }
        }
        for (const ObjectTemplate::Node& child : node.children) {
            BuildNode(child, child.name, &transform, child.active);
        }
        return object;
    }

    // One resolver per scope, because the same reference text can mean different targets in
    // different scopes. The list is complete before any pointer into it is handed out, so growth
    // cannot move a resolver in use.
    void FillFields() {
        std::vector<CopyResolver> resolvers;
        for (int scope = 0; scope < source_.ScopeCount(); ++scope) {
            resolvers.emplace_back(source_, scope, objects_, components_);
        }
        ResourceCache* resources = &Runtime::Current().GetService<ResourceCache>();
        for (int i = 0; i < source_.ComponentCount(); ++i) {
            const ObjectTemplate::ComponentNode& entry = source_.ComponentAt(i);
            Component* component = components_[static_cast<size_t>(i)];
            if (component == nullptr) {
                continue;
            }
            void* target = entry.type->fieldTarget(*component);
            if (target == nullptr) {
                continue;
            }
            // Nested templates' values first, then the overrides, each read where it was written.
            for (const ObjectTemplate::ComponentNode::FieldSet& set : entry.fieldSets) {
                if (set.fields.empty()) {
                    continue;
                }
                FieldReadContext context(set.source, set.jsonPath);
                context.SetReferences(&resolvers[static_cast<size_t>(set.scope)]);
                context.SetResources(resources);
                // The scope must live in a named variable until ReadObject returns, since its
                // destructor shortens the path again. With jsonPath "$", a bad value is reported
                // at "$.fields.adsEnabled".
                auto scope = context.Key("fields");
                // ReadObject leaves unnamed fields alone, so later sets override only what they
                // mention: {"a": 1, "b": 5} followed by {"b": 9} ends with a = 1 and b = 9. The
                // result is not used; errors reach the log through the context, and the remaining
                // sets are still read.
                entry.type->table().ReadObject(target, set.fields, context);
            }
        }
    }

    const ObjectTemplate& source_;
    std::vector<GameObject*> objects_;
    std::vector<Component*> components_;
};

// Copies of live objects: originals map to their copies; everything outside the tree maps to itself.
class LiveCloner final : public IObjectRemap {
public:
    // Correct for references inside the tree only once the first loop of Clone has entered every
    // copy. Null is never a key, so it maps to null.
    Object* Map(Object* original) const override {
        auto found = map_.find(original);
        return found == map_.end() ? original : found->second;
    }

    GameObject* Clone(GameObject& original, const InstantiateOptions& options) {
        // Snapshot the tree first: the copy may be created inside the original (a parent in its subtree).
        std::vector<Entry> entries;
        Collect(original, -1, entries);

        // Entries are in parent-first order, so entries[parent].copy is already set when a child
        // needs it. For a root with children A and C, and B under A, the order is root, A, B, C
        // with parents -1, 0, 1, 0.
        for (size_t i = 0; i < entries.size(); ++i) {
            GameObject& source = *entries[i].original;
            const bool isRoot = i == 0;
            Transform* parent = isRoot ? options.parent : &entries[static_cast<size_t>(entries[i].parent)].copy->transform();
            std::string name = source.Name();
            if (isRoot && options.cloneSuffix) {
                name += kCloneSuffix;
            }
            GameObject* copy = GameObject::Create(std::move(name), parent, isRoot ? false : source.ActiveSelf());
            entries[i].copy = copy;
            copy->SetTag(source.Tag());
            copy->SetLayer(source.Layer());
            copy->transform().SetLocalPosition(source.transform().localPosition());
            copy->transform().SetLocalRotation(source.transform().localRotation());
            copy->transform().SetLocalScale(source.transform().localScale());
            map_[&source] = copy;
            // Transforms are not among the collected components, as the new object brings its own,
            // so they need this entry for references to them to be redirected.
            map_[&source.transform()] = &copy->transform();
            for (Component* component : entries[i].components) {
                const ComponentType* type = ComponentRegistry::Find(component->TypeName());
                if (type == nullptr) {
                    Log::Warning("Instantiate: component type \"" + std::string(component->TypeName()) + "\" on \"" +
                                 source.Name() + "\" is not registered; the copy goes without it");
                    // Without an entry in map_ or pairs_, no fields are copied for this component,
                    // and Map hands back the original, which InstantiateOwnerOf relies on to
                    // notice the gap.
                    continue;
                }
                Component* made = type->add(*copy);
                if (made == nullptr) {
                    continue;
                }
                map_[component] = made;
                pairs_.push_back({type, component, made});
            }
        }
        // A second pass, because a field may refer to an object or component that comes later in
        // the tree and is in map_ only now.
        for (const Pair& pair : pairs_) {
            void* from = pair.type->fieldTarget(*pair.original);
            void* to = pair.type->fieldTarget(*pair.copy);
            if (from != nullptr && to != nullptr) {
                pair.type->table().CopyObject(to, from, *this);
            }
            auto* fromBehaviour = dynamic_cast<Behaviour*>(pair.original);
            auto* toBehaviour = dynamic_cast<Behaviour*>(pair.copy);
            if (fromBehaviour != nullptr && toBehaviour != nullptr) {
                toBehaviour->SetEnabled(fromBehaviour->Enabled());
            }
        }
        GameObject* root = entries.front().copy;
        // The local pose copied above is relative to the original's parent, which a root without a
        // parent lacks. An original at local (1,0,0) under an unrotated, unscaled parent at
        // (5,0,0) stands at world (6,0,0); without this step its copy would stand at (1,0,0).
        if (options.parent == nullptr && !options.position && !options.rotation) {
            root->transform().SetPosition(original.transform().position());
            root->transform().SetRotation(original.transform().rotation());
        }
        PlaceRoot(*root, options);
        root->SetActive(original.ActiveSelf());
        return root;
    }

private:
    // `parent` is an index into the entry list, -1 for the root; `copy` stays null until the first
    // loop of Clone reaches the entry.
    struct Entry {
        GameObject* original = nullptr;
        int parent = -1;
        std::vector<Component*> components;  // live ones, without the Transform
        GameObject* copy = nullptr;
    };
    struct Pair {
        const ComponentType* type;
        Component* original;
        Component* copy;
    };

    // Appends the object before descending, which gives the parent-first order Clone depends on.
    // The parent is passed as an index because the vector may reallocate during recursion. A
    // destroyed child is left out together with everything below it.
    static void Collect(GameObject& object, int parent, std::vector<Entry>& entries) {
        Entry entry;
        entry.original = &object;
        entry.parent = parent;
        for (Component* component : object.Components()) {
            if (component->IsAlive() && component != &object.transform()) {
                entry.components.push_back(component);
            }
        }
        entries.push_back(std::move(entry));
        const int index = static_cast<int>(entries.size()) - 1;
        for (Transform* child : object.transform().Children()) {
            if (child->gameObject().IsAlive()) {
                Collect(child->gameObject(), index, entries);
            }
        }
    }

    std::unordered_map<Object*, Object*> map_;
    std::vector<Pair> pairs_;
};

bool UsableOriginal(const GameObject* original) {
    if (original == nullptr || !original->IsAlive()) {
        Log::Error("Instantiate: the object to copy is none or destroyed");
        return false;
    }
    return true;
}

}  // namespace

// Starts a fresh builder for each call, as its vectors describe a single copy.
std::vector<GameObject*> InstantiateRoots(const ObjectTemplate& source, const InstantiateOptions& options) {
    return TemplateBuilder(source).Build(options);
}

// All roots are built and activated, but only the first is returned; a template without roots
// gives null. Use InstantiateRoots to get hold of the others.
GameObject* Instantiate(const ObjectTemplate& source, Transform* parent) {
    InstantiateOptions options;
    options.parent = parent;
    std::vector<GameObject*> roots = InstantiateRoots(source, options);
    return roots.empty() ? nullptr : roots.front();
}

// Each root of the template gets this same world pose, not only the one returned.
GameObject* Instantiate(const ObjectTemplate& source, glm::vec3 position, glm::quat rotation, Transform* parent) {
    InstantiateOptions options;
    options.parent = parent;
    options.position = position;
    options.rotation = rotation;
    std::vector<GameObject*> roots = InstantiateRoots(source, options);
    return roots.empty() ? nullptr : roots.front();
}

GameObject* Instantiate(const std::shared_ptr<ObjectTemplate>& source, Transform* parent) {
    if (source == nullptr) {
        Log::Error("Instantiate: the template to copy is none");
        return nullptr;
    }
    return Instantiate(*source, parent);
}

GameObject* Instantiate(const std::shared_ptr<ObjectTemplate>& source, glm::vec3 position, glm::quat rotation,
                        Transform* parent) {
    if (source == nullptr) {
        Log::Error("Instantiate: the template to copy is none");
        return nullptr;
    }
    return Instantiate(*source, position, rotation, parent);
}

GameObject* Instantiate(GameObject* original, const InstantiateOptions& options) {
    if (!UsableOriginal(original)) {
        return nullptr;
    }
    LiveCloner cloner;
    return cloner.Clone(*original, options);
}

GameObject* Instantiate(GameObject* original, Transform* parent) {
    InstantiateOptions options;
    options.parent = parent;
    return Instantiate(original, options);
}

// The pose is in world space even under a parent, because PlaceRoot applies it after the copy has
// been attached.
GameObject* Instantiate(GameObject* original, glm::vec3 position, glm::quat rotation, Transform* parent) {
    InstantiateOptions options;
    options.parent = parent;
    options.position = position;
    options.rotation = rotation;
    return Instantiate(original, options);
}

namespace Detail {

// Copies the whole owning object with its subtree, then asks the same cloner for the counterpart
// of `original`, so the cloner must outlive Clone. A Transform works too, since the map holds
// transforms as well.
Component* InstantiateOwnerOf(Component* original, const InstantiateOptions& options) {
    if (original == nullptr || !original->IsAlive()) {
        Log::Error("Instantiate: the object to copy is none or destroyed");
        return nullptr;
    }
    GameObject& owner = original->gameObject();
    if (!UsableOriginal(&owner)) {
        return nullptr;
    }
    LiveCloner cloner;
    cloner.Clone(owner, options);
    Object* copy = cloner.Map(original);
    return copy == original ? nullptr : dynamic_cast<Component*>(copy);  // unmapped: its type is not registered
}

}  // namespace Detail
}  // namespace Engine
