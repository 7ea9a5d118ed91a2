/*
 * Puts one line of text on a strip at the top of the screen and takes it away when its time runs
 * out. Show rewords the notice that Find locates by node name, or builds a new one; Tick then
 * counts down and destroys the node.
 */
#include "engine/services/player_notice.h"

#include <utility>

#include "engine/object/node.h"
#include "engine/object/world.h"
#include "engine/render/graphic.h"
#include "engine/services/overlay_builder.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace engine {
namespace {

constexpr Color kStrip{0.10f, 0.10f, 0.12f, 0.85f};
constexpr Color kInk{1.0f, 0.92f, 0.70f, 1.0f};
constexpr int kTextSize = 26;

}  // namespace

PlayerNotice& PlayerNotice::Show(World& world, std::string text) {
    if (PlayerNotice* shown = Find(world)) {
        // The handle may no longer lead to a label, and then only the message changes. `text` is
        // not moved here because the next line still needs it.
        if (Text* label = shown->_label.Get()) label->SetText(text);
        shown->_message = std::move(text);
        return *shown;
    }
    Node& node = *world.CreateNode(std::string(kNodeName));
    node.SetHideFlags(HideFlags::HideAndDontSave);
    node.SetKeepAcrossReload(true);
    Node& canvas = overlay::AddCanvas(node, "PlayerNotice.Canvas", kSortingOrder);
    const OverlayPlace strip{{0.5f, 1.0f}, {0.5f, 1.0f}, {0.0f, 0.0f}, {1600.0f, 56.0f}};
    Node& panel = overlay::AddPanel(canvas, "img_strip", kStrip, strip);
    panel.GetComponent<Image>()->SetRaycastTarget(false);
    Text& label = overlay::AddLabel(panel, "txt_notice", text, kTextSize, kInk, OverlayPlace::Fill());
    label.SetRaycastTarget(false);
    // AddCanvas leaves the canvas inactive, so without this the notice would run out unseen.
    canvas.SetActive(true);
    PlayerNotice& notice = *node.AddComponent<PlayerNotice>();
    notice._message = std::move(text);
    notice._label = &label;
    notice.SetTicking(true);
    return notice;
}

PlayerNotice* PlayerNotice::Find(const World& world) {
    Node* node = world.FindNode(kNodeName);
    return node ? node->GetComponent<PlayerNotice>() : nullptr;
}

void PlayerNotice::Tick() {
    // Unscaled time lets the notice run out while the game is paused. With frames of 0.5 s, the
    // 8.0 s reach zero on the 16th tick, and the node goes together with the canvas built under
    // it.
    _secondsLeft -= GetWorld().Time().UnscaledDeltaTime();
    if (_secondsLeft <= 0.0f) GetWorld().Destroy(GetNode());
}

}  // namespace engine
