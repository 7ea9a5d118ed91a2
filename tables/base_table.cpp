#include "tables/base_table.h"

namespace Framework::Table {
namespace {

std::string_view DescribeEmptyRow(engine::XmlNode node) {
    switch (node.Kind()) {
        case engine::XmlNodeKind::Element:
            return "row has no cells";
        case engine::XmlNodeKind::Comment:
            return "a comment among the rows";
        default:
            return "text among the rows";
    }
}

}  // namespace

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

std::optional<BaseDataRow> BaseTable::Fetch(engine::XmlNode node, int rowNumber) const {
    if (!node) return std::nullopt;
    BaseDataRow row(SourceName(), rowNumber);
    if (!row.Init(node)) row.Fail(node, DescribeEmptyRow(node));
    return row;
}

}  // namespace Framework::Table
