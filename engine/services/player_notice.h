// One line the engine itself must tell the player, such as progress that will not be saved: shown at
// the top of the screen above every screen for a few seconds, across scene loads, then gone. It
// catches no touches, so the game under it plays on.
#pragma once

#include <string>
#include <string_view>

#include "engine/object/component.h"
#include "engine/object/handle.h"

namespace engine {

class Text;
class World;

class PlayerNotice final : public Component {
public:
    static constexpr std::string_view kTypeName = "Engine.Services.PlayerNotice";
    static constexpr std::string_view kNodeName = "Engine.PlayerNotice";
    static constexpr float kSeconds = 8.0f;
    static constexpr int kSortingOrder = 30100;  // above the service simulations
    std::string_view TypeName() const override { return kTypeName; }

    // One notice at a time: a notice on screen takes the new text and keeps its time left.
    static PlayerNotice& Show(World& world, std::string text);
    // The notice on screen, else null.
    static PlayerNotice* Find(const World& world);

    const std::string& Message() const { return _message; }
    void Tick() override;

private:
    std::string _message;
    Handle<Text> _label;
    float _secondsLeft = kSeconds;
};

}  // namespace engine
