#include "tables/base_table.h"

namespace Framework::Table {

engine::XmlNode BaseTable::GetNode(engine::XmlNode node, std::string_view name) {
    // Iterative, so that a deeply nested file cannot exhaust the stack.
    const engine::XmlNode top = node;
    while (node) {
        if (node.IsElement() && node.Name() == name) return node;
        if (engine::XmlNode child = node.FirstChild()) {
            node = child;
            continue;
        }
        while (node && node != top && !node.NextSibling()) node = node.Parent();
        if (!node || node == top) return {};
        node = node.NextSibling();
    }
    return {};
}

}  // namespace Framework::Table
