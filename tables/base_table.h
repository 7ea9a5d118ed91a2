// BaseTable: a table-level node of a file ("data", "colums" or the root), from which rows are made.
#pragma once

#include <optional>
#include <string_view>

#include "tables/base_data.h"
#include "tables/base_data_row.h"

namespace Framework::Table {

class BaseTable : public BaseData {
public:
    using BaseData::BaseData;

    // Depth-first, pre-order: `node` itself when named `name`, else the first match among its
    // descendants in document order; none when there is none.
    static engine::XmlNode GetNode(engine::XmlNode node, std::string_view name);

    // The row wrapper of `node`, the `rowNumber`-th row (1-based) of the file; none for no node.
    // A row without child nodes is a table data error.
    std::optional<BaseDataRow> Fetch(engine::XmlNode node, int rowNumber) const;
};

}  // namespace Framework::Table
