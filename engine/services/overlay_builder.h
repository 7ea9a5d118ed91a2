// Builds the screens of the service simulations in code: a canvas above the game, and panels,
// labels and buttons placed on it. The nodes are ordinary engine UI, drawn by the renderer and
// touched through the UI event system like any screen.
#pragma once

#include <functional>
#include <string>

#include "engine/core/color.h"
#include "engine/core/math.h"

namespace engine {

class Button;
class Node;
class Text;

// Where a node sits in its parent: an anchor point, the node's own pivot, an offset and a size.
// `fill` stretches it over the whole parent instead.
struct OverlayPlace {
    Vec2 anchor{0.5f, 0.5f};
    Vec2 pivot{0.5f, 0.5f};
    Vec2 position;
    Vec2 size;
    bool fill = false;

    static OverlayPlace Fill() { return {{}, {0.5f, 0.5f}, {}, {}, true}; }
    static OverlayPlace At(Vec2 position, Vec2 size) {
        return {{0.5f, 0.5f}, {0.5f, 0.5f}, position, size, false};
    }
};

namespace overlay {

// A full-screen canvas below `parent`, hidden until its owner shows it, drawn above every canvas
// of a lower sorting order.
Node& AddCanvas(Node& parent, std::string name, int sortingOrder);
// A plain colour rectangle that keeps touches from what lies under it.
Node& AddPanel(Node& parent, std::string name, Color color, const OverlayPlace& place);
Text& AddLabel(Node& parent, std::string name, std::string text, int size, Color color,
               const OverlayPlace& place);
Button& AddButton(Node& parent, std::string name, std::string label, const OverlayPlace& place,
                  std::function<void()> onClick);
// The label AddButton put on `button`.
Text& ButtonLabel(Button& button);

}  // namespace overlay
}  // namespace engine
