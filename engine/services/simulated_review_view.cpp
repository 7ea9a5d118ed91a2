#include "engine/services/simulated_review_view.h"

#include "engine/object/node.h"
#include "engine/object/world.h"
#include "engine/services/overlay_builder.h"
#include "engine/services/simulated_review_service.h"

namespace engine {
namespace {

constexpr Color kShade{0.0f, 0.0f, 0.0f, 0.55f};
constexpr Color kCard{0.98f, 0.98f, 0.99f, 1.0f};
constexpr Color kInk{0.12f, 0.14f, 0.18f, 1.0f};
constexpr Color kMuted{0.38f, 0.42f, 0.48f, 1.0f};

}  // namespace

SimulatedReviewView::SimulatedReviewView(Node& parent, SimulatedReviewService& reviews) : _reviews(reviews) {
    Node& dialog = overlay::AddCanvas(parent, "ReviewSimulation.Dialog", kDialogOrder);
    overlay::AddPanel(dialog, "img_shade", kShade, OverlayPlace::Fill());
    Node& card = overlay::AddPanel(dialog, "img_card", kCard, OverlayPlace::At({}, {760, 380}));
    overlay::AddLabel(card, "txt_title", "Enjoying the game?", 40, kInk,
                      OverlayPlace::At({0, 110}, {700, 60}));
    overlay::AddLabel(card, "txt_body", "Rate it in the store (simulated: nothing is sent).", 26, kMuted,
                      OverlayPlace::At({0, 40}, {700, 50}));
    overlay::AddButton(card, "btn_not_now", "Not now", OverlayPlace::At({-160, -100}, {260, 80}),
                       [this] { _reviews.Answer(false); });
    overlay::AddButton(card, "btn_rate", "Rate", OverlayPlace::At({160, -100}, {260, 80}),
                       [this] { _reviews.Answer(true); });
    _dialog = &dialog;
}

void SimulatedReviewView::Sync() {
    if (Node* dialog = _dialog.Get()) dialog->SetActive(_reviews.IsDialogOpen());
}

void SimulatedReviewView::Remove() {
    if (Node* node = _dialog.Get()) node->GetWorld().Destroy(*node);
}

}  // namespace engine
