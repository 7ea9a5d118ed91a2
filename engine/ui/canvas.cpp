/*
 * Lets a template set the sorting order that ranks canvases for drawing.
 */
#include "engine/ui/canvas.h"

#include "engine/object/attribute_reader.h"

namespace engine {

Status Canvas::Configure(AttributeReader& attributes) {
    return attributes.Read("sortingOrder", _sortingOrder);
}

}  // namespace engine
