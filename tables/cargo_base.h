// CargoBase: the untyped face of a table container (see container_base.h), which the registry
// keeps in a list, and the load loop shared by every row type.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "tables/rows/row_columns.h"

namespace engine {
class ResourceLoader;
}

namespace Framework::Table {

class BaseDataRow;
class TableFile;

class CargoBase {
public:
    virtual ~CargoBase() = default;

    virtual bool IsExistIndex(std::int32_t index) const = 0;
    virtual std::size_t Count() const = 0;
    virtual void Unload() = 0;
    // The table's file name ("StageTable"); empty for a container that names none.
    virtual std::string_view SourceFileName() const { return {}; }
    // The row type's columns in file order, and the one that keys the rows.
    virtual std::span<const RowColumn> Columns() const = 0;
    virtual std::string_view KeyColumn() const = 0;

    // Read table `fileName` and add its rows; false, with the failure logged, when the file cannot
    // be read or has no "data" element. A malformed row raises a TableDataError, leaving the rows
    // before it in place. The two differ only in the line logged when the file cannot be read.
    bool LoadTableXMLData(std::string_view fileName);
    bool Load(std::string_view fileName);
    // Adds the rows of a file already read; false (logging "no Data") when it has none.
    bool LoadRows(const TableFile& file);

    // Tables are read through this loader, or through the active world's when it is null.
    void SetResources(engine::ResourceLoader* resources) { _resources = resources; }

protected:
    // Makes the row object of `row` and keeps it unless its key is taken (the first row wins).
    virtual void AddRow(const BaseDataRow& row) = 0;
    virtual void ReserveRows(std::size_t count) = 0;

private:
    bool ReadAndLoad(std::string_view fileName, const std::string& failureLine);

    engine::ResourceLoader* _resources = nullptr;
};

}  // namespace Framework::Table
