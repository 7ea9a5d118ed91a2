// How lines of text sit in their rectangle.
#pragma once

namespace engine {

enum class TextAlign { Left, Center, Right };
enum class TextVerticalAlign { Top, Middle, Bottom };

}  // namespace engine
