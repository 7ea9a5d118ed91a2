// Framework::Interface::ICommonMgr: the contract every manager keeps with the application root.
#pragma once

namespace engine {
class Node;
}

namespace Framework::Interface {

class ICommonMgr {
public:
    virtual ~ICommonMgr() = default;
    // Attaches the manager's node under the root node `refParent` and builds its state.
    virtual bool Initialize(engine::Node* refParent) = 0;
    // Drops the manager's state and releases its node.
    virtual void Terminate() = 0;
};

}  // namespace Framework::Interface
