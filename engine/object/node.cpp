/*
 * Keeps the scene tree's ownership and transforms consistent. A node sits in exactly one owning
 * list, its parent's children or the world's roots, and moves between them through
 * DetachFromParent and AttachChild. Only local transforms are stored; world values are worked out
 * up the parent chain on each call, so they follow any change above but cost more in deep trees.
 */
#include "engine/object/node.h"

#include <algorithm>

#include "engine/object/world.h"

namespace engine {

Node::Node(World& world, std::string name) : _world(&world), _name(std::move(name)) {}

Node::~Node() = default;

bool Node::ActiveInHierarchy() const {
    for (const Node* node = this; node; node = node->_parent) {
        if (!node->_activeSelf) return false;
    }
    return true;
}

bool Node::IsDestroying() const {
    for (const Node* node = this; node; node = node->_parent) {
        if (node->_destroying) return true;
    }
    return false;
}

// The ancestor walk starts at `parent` itself, so a node cannot become its own parent either.
// Naming the current parent succeeds without changing the sibling order.
bool Node::SetParent(Node* parent, bool keepWorldTransform) {
    for (const Node* ancestor = parent; ancestor; ancestor = ancestor->_parent) {
        if (ancestor == this) return false;
    }
    if (parent == _parent) return true;
    // Taken before the move, because world values depend on _parent, which detaching clears.
    const Affine2D world = LocalToWorld();
    const float worldRotation = WorldRotation();
    const Vec2 worldScale = WorldScale();

    std::unique_ptr<Node> self = DetachFromParent();
    if (parent) {
        parent->AttachChild(std::move(self));
    } else {
        _world->_roots.push_back(std::move(self));
    }

    if (keepWorldTransform) {
        const Vec2 parentScale = parent ? parent->WorldScale() : Vec2{1.0f, 1.0f};
        _localPosition =
            parent ? parent->LocalToWorld().Inverse().Apply(world.translation) : world.translation;
        _localRotation = worldRotation - (parent ? parent->WorldRotation() : 0.0f);
        // Divides out the new parent's scale: a world scale of 6 under a parent of scale 2 becomes
        // a local 3. A parent scale of 0 cannot be divided out, so that axis becomes 0.
        _localScale = {parentScale.x != 0.0f ? worldScale.x / parentScale.x : 0.0f,
                       parentScale.y != 0.0f ? worldScale.y / parentScale.y : 0.0f};
    }
    return true;
}

// Hands ownership to the caller, leaving the node in no list; dropping the result deletes the
// node, which is how World::DestroyNow frees it. The pointer is moved out before the erase, which
// would otherwise delete this node while it is still in use.
std::unique_ptr<Node> Node::DetachFromParent() {
    auto& siblings = _parent ? _parent->_children : _world->_roots;
    auto it = std::find_if(siblings.begin(), siblings.end(),
                           [this](const auto& node) { return node.get() == this; });
    std::unique_ptr<Node> self = std::move(*it);
    siblings.erase(it);
    _parent = nullptr;
    return self;
}

void Node::AttachChild(std::unique_ptr<Node> child) {
    child->_parent = this;
    _children.push_back(std::move(child));
}

std::size_t Node::SiblingIndex() const {
    const auto& siblings = _parent ? _parent->_children : _world->_roots;
    for (std::size_t i = 0; i < siblings.size(); ++i) {
        if (siblings[i].get() == this) return i;
    }
    return 0;
}

// Moves the node within its list and keeps the others in order; an index past the end means last.
// In A B C D, moving A to 2 gives B C A D, and moving D to 1 gives A D B C.
void Node::SetSiblingIndex(std::size_t index) {
    auto& siblings = _parent ? _parent->_children : _world->_roots;
    const std::size_t from = SiblingIndex();
    const std::size_t to = std::min(index, siblings.size() - 1);
    if (from < to) {
        std::rotate(siblings.begin() + static_cast<std::ptrdiff_t>(from),
                    siblings.begin() + static_cast<std::ptrdiff_t>(from) + 1,
                    siblings.begin() + static_cast<std::ptrdiff_t>(to) + 1);
    } else if (to < from) {
        std::rotate(siblings.begin() + static_cast<std::ptrdiff_t>(to),
                    siblings.begin() + static_cast<std::ptrdiff_t>(from),
                    siblings.begin() + static_cast<std::ptrdiff_t>(from) + 1);
    }
}

Node* Node::FindChild(std::string_view name) const {
    for (const auto& child : _children) {
        if (child->_name == name) return child.get();
    }
    return nullptr;
}

Node* Node::FindInSubtree(std::string_view name) {
    if (_name == name) return this;
    for (const auto& child : _children) {
        if (Node* found = child->FindInSubtree(name)) return found;
    }
    return nullptr;
}

Affine2D Node::LocalToWorld() const {
    const Affine2D local = LocalToParent();
    return _parent ? _parent->LocalToWorld() * local : local;
}

// Goes through the inverse of the parent's full transform, so the parent's rotation and scale are
// undone as well as its position.
void Node::SetWorldPosition(Vec2 position) {
    _localPosition = _parent ? _parent->LocalToWorld().Inverse().Apply(position) : position;
}

float Node::WorldRotation() const {
    return _localRotation + (_parent ? _parent->WorldRotation() : 0.0f);
}

void Node::SetWorldRotation(float degrees) {
    _localRotation = degrees - (_parent ? _parent->WorldRotation() : 0.0f);
}

Vec2 Node::WorldScale() const {
    return _parent ? _parent->WorldScale() * _localScale : _localScale;
}

// The order matters: OnCreate may use GetNode and GetWorld, so _node is set first. The component
// is queued for OnStart before OnCreate runs, so components that OnCreate adds to the world queue
// up behind it.
Component* Node::AddComponent(std::unique_ptr<Component> component) {
    Component* added = component.get();
    added->_node = this;
    _components.push_back(std::move(component));
    _world->OnComponentAdded(*added);
    added->OnCreate();
    return added;
}

}  // namespace engine
