// What the player sees of the review simulation: the store's review dialog with its two answers.
// Built once below a parent node, then brought up to date by Sync.
#pragma once

#include "engine/object/handle.h"
#include "engine/services/simulation_texts.h"

namespace engine {

class Node;
class SimulatedReviewService;
class Text;

class SimulatedReviewView {
public:
    SimulatedReviewView(Node& parent, SimulatedReviewService& reviews, const SimulationTexts& texts);
    void SetTexts(const SimulationTexts& texts);
    void Sync();
    // Takes the view's nodes away (at the end of the frame), before its service goes.
    void Remove();

    static constexpr int kDialogOrder = 30001;

private:
    SimulatedReviewService& _reviews;
    Handle<Node> _dialog;
    Handle<Text> _title;
    Handle<Text> _body;
    Handle<Text> _later;
    Handle<Text> _rate;
};

}  // namespace engine
