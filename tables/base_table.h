// BaseTable: finds nodes in a table file's column description (TableFile::ColumnNode).
#pragma once

#include <string_view>

#include "engine/xml/xml_node.h"

namespace Framework::Table {

class BaseTable {
public:
    // Depth-first, pre-order: `node` itself when named `name`, else the first match among its
    // descendants in document order; none when there is none.
    static engine::XmlNode GetNode(engine::XmlNode node, std::string_view name);
};

}  // namespace Framework::Table
