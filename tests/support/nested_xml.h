// XML texts nested to a chosen depth, for the readers' depth limits.
#pragma once

#include <string>
#include <string_view>

namespace testing_support {

// `depth` elements of `open` (e.g. "<node name=\"n\">") closed by `close`, one per line.
inline std::string NestedXml(int depth, std::string_view open, std::string_view close) {
    std::string text;
    for (int i = 0; i < depth; ++i) (text += open) += '\n';
    for (int i = 0; i < depth; ++i) (text += close) += '\n';
    return text;
}

}  // namespace testing_support
