/*
 * Builds the dialog once, as a shade and a card on a canvas of its own, and from then on only
 * switches that canvas on and off. The buttons answer the service through handlers that capture
 * this view, so it must stay at its address while they can be clicked.
 */
#include "engine/services/simulated_review_view.h"

#include <utility>

#include "engine/object/node.h"
#include "engine/object/world.h"
#include "engine/services/overlay_builder.h"
#include "engine/services/simulated_review_service.h"
#include "engine/ui/text.h"

namespace engine {
namespace {

constexpr Color kShade{0.0f, 0.0f, 0.0f, 0.55f};
constexpr Color kCard{0.98f, 0.98f, 0.99f, 1.0f};
constexpr Color kInk{0.12f, 0.14f, 0.18f, 1.0f};
constexpr Color kMuted{0.38f, 0.42f, 0.48f, 1.0f};

}  // namespace

SimulatedReviewView::SimulatedReviewView(Node& parent, SimulatedReviewService& reviews,
                                         const SimulationTexts& texts)
    : _reviews(reviews) {
    Node& dialog = overlay::AddCanvas(parent, "ReviewSimulation.Dialog", kDialogOrder);
    // Added before the card, since a canvas draws its nodes in hierarchy order and the shade
    // belongs underneath.
    overlay::AddPanel(dialog, "img_shade", kShade, OverlayPlace::Fill());
    Node& card = overlay::AddPanel(dialog, "img_card", kCard, OverlayPlace::At({}, {760, 380}));
    _title = &overlay::AddLabel(card, "txt_title", "", 40, kInk, OverlayPlace::At({0, 110}, {700, 60}));
    _body = &overlay::AddLabel(card, "txt_body", "", 26, kMuted, OverlayPlace::At({0, 40}, {700, 50}));
    // The buttons mirror each other: centred at -160 and 160 and 260 wide, they leave a gap of 60
    // between them.
    _later = &overlay::ButtonLabel(overlay::AddButton(card, "btn_not_now", "",
                                                      OverlayPlace::At({-160, -100}, {260, 80}),
                                                      [this] { _reviews.Answer(false); }));
    _rate = &overlay::ButtonLabel(overlay::AddButton(
        card, "btn_rate", "", OverlayPlace::At({160, -100}, {260, 80}), [this] { _reviews.Answer(true); }));
    _dialog = &dialog;
    // Comes after the handles are set; any earlier it would find no labels to fill.
    SetTexts(texts);
}

void SimulatedReviewView::SetTexts(const SimulationTexts& texts) {
    for (auto [label, text] : {std::pair{&_title, &texts.reviewTitle}, std::pair{&_body, &texts.reviewBody},
                               std::pair{&_later, &texts.reviewLater}, std::pair{&_rate, &texts.reviewRate}})
        if (Text* found = label->Get()) found->SetText(*text);
}

void SimulatedReviewView::Sync() {
    // Answering clears the service's launch, so the next Sync hides the dialog.
    if (Node* dialog = _dialog.Get()) dialog->SetActive(_reviews.IsDialogOpen());
}

void SimulatedReviewView::Remove() {
    if (Node* node = _dialog.Get()) node->GetWorld().Destroy(*node);
}

}  // namespace engine
