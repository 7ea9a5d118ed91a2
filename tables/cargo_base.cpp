/*
 * Carries a table's rows from its file into its container in two stages. While TableFile reads, it
 * calls back into TakeRows, which has each row made into an object and held; AddRowsOf then moves
 * the held rows into the container, or drops them when the file has no data. The lookups therefore
 * do not see a row until its file's reading has ended.
 */
#include "tables/cargo_base.h"

#include "engine/core/log.h"
#include "tables/base_data_row.h"
#include "tables/row_reader.h"
#include "tables/rows/column_ranges.h"
#include "tables/table_file.h"

namespace Framework::Table {
namespace {

std::string_view DescribeEmptyRow(engine::XmlToken kind) {
    switch (kind) {
        case engine::XmlToken::StartElement:
            return "row has no cells";
        case engine::XmlToken::Comment:
            return "a comment among the rows";
        default:
            return "text among the rows";
    }
}

}  // namespace

bool CargoBase::LoadTableXMLData(std::string_view fileName) {
    return ReadAndLoad(fileName, "ContainerBase Load xml file error!!");
}

bool CargoBase::Load(std::string_view fileName) {
    return ReadAndLoad(fileName, "ContainerBase Load xml file error!! : " + std::string(fileName));
}

bool CargoBase::ReadAndLoad(std::string_view fileName, const std::string& failureLine) {
    TableFile file(_resources);
    if (!file.LoadXml(fileName, this)) {
        // Rows may have been held before the reading failed; left there, they would be added along
        // with the next file's.
        DropHeldRows();
        engine::LogError(failureLine);
        return false;
    }
    return AddRowsOf(file);
}

bool CargoBase::LoadRows(TableFile& file) {
    if (file.HasData()) file.ReadRows(*this);
    return AddRowsOf(file);
}

bool CargoBase::AddRowsOf(TableFile& file) {
    if (!file.HasData()) {
        DropHeldRows();
        engine::LogError("no Data");
        return false;
    }
    // Must come before ReleaseRowOutcome, which raises the error of a bad row: the good rows
    // before it are then already in the container.
    AddHeldRows();
    file.ReleaseRowOutcome();
    return true;
}

void CargoBase::TakeRows(RowReader& rows, const TableFile& file) {
    const TableColumnRanges ranges(file.SourceName());
    for (int rowNumber = 1; rows.NextRow(); ++rowNumber) {
        BaseDataRow row(rows, file.SourceName(), ranges, rowNumber);
        if (!row.Init()) row.Fail(rows.RowPosition(), DescribeEmptyRow(rows.RowKind()));
        HoldRow(row);
        row.Release();
    }
}

}  // namespace Framework::Table
