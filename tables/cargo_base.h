// CargoBase: the untyped face of a table container (see container_base.h), which the registry
// keeps in a list, and the load loop shared by every row type.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "tables/rows/row_columns.h"
#include "tables/table_file.h"

namespace engine {
class ResourceLoader;
}

namespace Framework::Table {

class BaseDataRow;

class CargoBase : private TableRowSink {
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
    // The file is read once, its rows taken as the reading reaches them and added at its end.
    bool LoadTableXMLData(std::string_view fileName);
    bool Load(std::string_view fileName);
    // Adds the rows of a file loaded from text (TableFile::LoadXmlText); false (logging "no Data")
    // when it has none.
    bool LoadRows(TableFile& file);

    // Tables are read through this loader, or through the active world's when it is null.
    void SetResources(engine::ResourceLoader* resources) { _resources = resources; }

protected:
    // Makes the row object of `row` and holds it until AddHeldRows or DropHeldRows.
    virtual void HoldRow(const BaseDataRow& row) = 0;
    // Keeps the held rows in file order, each unless its key is taken (the first row wins).
    virtual void AddHeldRows() = 0;
    virtual void DropHeldRows() = 0;

private:
    bool ReadAndLoad(std::string_view fileName, const std::string& failureLine);
    // After a file's reading: adds its rows, then logs what their reading logged and raises the
    // error of a bad row.
    bool AddRowsOf(TableFile& file);
    void DropRows() override { DropHeldRows(); }
    void TakeRows(RowReader& rows, const TableFile& file) override;

    engine::ResourceLoader* _resources = nullptr;
};

}  // namespace Framework::Table
