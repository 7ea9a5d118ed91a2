// A component that writes each lifecycle call into a shared journal, so tests can check order.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/object/component.h"
#include "engine/object/node.h"

namespace testing_support {

// Each entry is the node's name, a colon and the event, such as "a:start" for a node named a, so
// components that share a journal show their order relative to each other.
class RecordingComponent : public engine::Component {
public:
    static constexpr std::string_view kTypeName = "Tests.RecordingComponent";
    std::string_view TypeName() const override { return kTypeName; }

    RecordingComponent() = default;
    // The journal is borrowed and must outlive the component, since destruction is recorded too.
    // Tick entries appear only with ticks set or after a test calls SetTicking.
    RecordingComponent(std::vector<std::string>& journal, bool ticks = false)
        : _journal(&journal), _ticks(ticks) {}

    void OnCreate() override {
        Record("create");
        if (_ticks) SetTicking(true);
    }
    void OnStart() override { Record("start"); }
    void Tick() override { Record("tick"); }
    void OnDestroy() override { Record("destroy"); }
    void OnApplicationPause(bool paused) override { Record(paused ? "pause" : "resume"); }
    void OnApplicationFocus(bool focused) override { Record(focused ? "focus" : "blur"); }

    using engine::Component::SetTicking;

private:
    void Record(std::string_view what) {
        // A default-made component has no journal and records nothing.
        if (_journal) _journal->push_back(GetNode().Name() + ":" + std::string(what));
    }
    std::vector<std::string>* _journal = nullptr;
    bool _ticks = false;
};

}  // namespace testing_support
