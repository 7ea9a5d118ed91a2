// Working out where a node lies on the canvas (its NodeLayout) from its rect transform and those above.
//
// A top-level canvas is the reference canvas (1280x720 units, origin at the centre, y up) whatever
// its node's transform; a canvas inside another canvas lays out like any node but draws in its own
// sorting order. Nodes outside any canvas lay out in the reference canvas too.
#pragma once

#include "engine/render/node_layout.h"

namespace engine {

class Node;
class RectTransform;

// The reference canvas itself.
NodeLayout ScreenLayout();
// A node's layout from its parent's (`rect` may be null: the node fills the parent).
NodeLayout ChildLayout(const NodeLayout& parent, const Node& node, const RectTransform* rect);
// A node's layout, worked out from the top of its tree.
NodeLayout LayoutOf(const Node& node);

}  // namespace engine
