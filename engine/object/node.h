// A node of the scene tree: name, tag, active flag, parent and ordered children, a 2D transform
// and components. Nodes are created and destroyed through their World; a parent owns its
// children and its components, the world owns the top-level nodes.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/math.h"
#include "engine/core/object_id.h"
#include "engine/object/component.h"
#include "engine/object/hide_flags.h"

namespace engine {

class World;

class Node final : public Object {
public:
    ~Node() override;

    World& GetWorld() const { return *_world; }

    const std::string& Name() const { return _name; }
    void SetName(std::string name) { _name = std::move(name); }
    const std::string& Tag() const { return _tag; }
    void SetTag(std::string tag) { _tag = std::move(tag); }
    bool CompareTag(std::string_view tag) const { return _tag == tag; }

    bool ActiveSelf() const { return _activeSelf; }
    // Active itself and every ancestor active.
    bool ActiveInHierarchy() const;
    void SetActive(bool active) { _activeSelf = active; }

    HideFlags GetHideFlags() const { return _hideFlags; }
    void SetHideFlags(HideFlags flags) { _hideFlags = flags; }
    // A kept top-level node (and everything below it) survives World::ReloadStartScene.
    bool KeepAcrossReload() const { return _keepAcrossReload; }
    void SetKeepAcrossReload(bool keep) { _keepAcrossReload = keep; }
    // True once this node or an ancestor has been marked for destruction.
    bool IsDestroying() const;

    // Hierarchy. Children keep the order in which they were attached.
    Node* Parent() const { return _parent; }
    // Moves this node under `parent` (null: top level), as its last child. With
    // `keepWorldTransform` the world position, rotation and scale stay as they were.
    // Refuses (returns false) to make a node its own ancestor.
    bool SetParent(Node* parent, bool keepWorldTransform = false);
    std::size_t ChildCount() const { return _children.size(); }
    Node& Child(std::size_t index) const { return *_children[index]; }
    std::size_t SiblingIndex() const;
    void SetSiblingIndex(std::size_t index);
    // The first direct child with this name, or null.
    Node* FindChild(std::string_view name) const;
    // Depth-first, pre-order search of this node and everything below it.
    Node* FindInSubtree(std::string_view name);
    template <typename Visitor>
    void VisitSubtree(Visitor&& visit);  // pre-order, this node first

    // Transform, relative to the parent. Rotation is in degrees, counter-clockwise.
    Vec2 LocalPosition() const { return _localPosition; }
    void SetLocalPosition(Vec2 position) { _localPosition = position; }
    Vec2 LocalScale() const { return _localScale; }
    void SetLocalScale(Vec2 scale) { _localScale = scale; }
    float LocalRotation() const { return _localRotation; }
    void SetLocalRotation(float degrees) { _localRotation = degrees; }
    Affine2D LocalToParent() const {
        return Affine2D::FromTransform(_localPosition, _localRotation, _localScale);
    }
    Affine2D LocalToWorld() const;
    Vec2 WorldPosition() const { return LocalToWorld().translation; }
    void SetWorldPosition(Vec2 position);
    float WorldRotation() const;
    void SetWorldRotation(float degrees);
    // Component-wise product of the scales up the chain (exact without skew).
    Vec2 WorldScale() const;

    // Components. AddComponent runs the component's OnCreate before it returns.
    template <typename T, typename... Args>
    T* AddComponent(Args&&... args) {
        return static_cast<T*>(AddComponent(std::make_unique<T>(std::forward<Args>(args)...)));
    }
    Component* AddComponent(std::unique_ptr<Component> component);
    template <typename T>
    T* GetComponent() const;
    template <typename T>
    T* GetComponentInSubtree();
    std::size_t ComponentCount() const { return _components.size(); }
    Component& ComponentAt(std::size_t index) const { return *_components[index]; }

private:
    friend class World;
    Node(World& world, std::string name);
    std::unique_ptr<Node> DetachFromParent();
    void AttachChild(std::unique_ptr<Node> child);

    World* _world;
    std::string _name;
    std::string _tag;
    Node* _parent = nullptr;
    std::vector<std::unique_ptr<Node>> _children;
    std::vector<std::unique_ptr<Component>> _components;
    Vec2 _localPosition;
    Vec2 _localScale{1.0f, 1.0f};
    float _localRotation = 0.0f;
    HideFlags _hideFlags = HideFlags::None;
    bool _activeSelf = true;
    bool _keepAcrossReload = false;
    bool _destroying = false;
};

template <typename Visitor>
void Node::VisitSubtree(Visitor&& visit) {
    visit(*this);
    // By index: a visitor may append children, which are then visited too.
    for (std::size_t i = 0; i < _children.size(); ++i) _children[i]->VisitSubtree(visit);
}

template <typename T>
T* Node::GetComponent() const {
    for (const auto& component : _components) {
        if (auto* typed = dynamic_cast<T*>(component.get())) return typed;
    }
    return nullptr;
}

template <typename T>
T* Node::GetComponentInSubtree() {
    if (T* own = GetComponent<T>()) return own;
    for (const auto& child : _children) {
        if (T* found = child->GetComponentInSubtree<T>()) return found;
    }
    return nullptr;
}

}  // namespace engine
