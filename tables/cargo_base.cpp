#include "tables/cargo_base.h"

#include "engine/core/log.h"
#include "tables/table_file.h"

namespace Framework::Table {

bool CargoBase::LoadTableXMLData(std::string_view fileName) {
    return ReadAndLoad(fileName, "ContainerBase Load xml file error!!");
}

bool CargoBase::Load(std::string_view fileName) {
    return ReadAndLoad(fileName, "ContainerBase Load xml file error!! : " + std::string(fileName));
}

bool CargoBase::ReadAndLoad(std::string_view fileName, const std::string& failureLine) {
    TableFile file(_resources);
    if (!file.LoadXml(fileName)) {
        engine::LogError(failureLine);
        return false;
    }
    return LoadRows(file);
}

bool CargoBase::LoadRows(const TableFile& file) {
    const BaseTable* data = file.DataTable();
    if (!data) {
        engine::LogError("no Data");
        return false;
    }
    std::size_t count = 0;
    for (engine::XmlNode node = file.DataNode().FirstChild(); node; node = node.NextSibling()) ++count;
    ReserveRows(count);
    int rowNumber = 0;
    for (engine::XmlNode node = file.DataNode().FirstChild(); node; node = node.NextSibling()) {
        std::optional<BaseDataRow> row = data->Fetch(node, ++rowNumber);
        AddRow(*row);
        row->Release();
    }
    return true;
}

}  // namespace Framework::Table
