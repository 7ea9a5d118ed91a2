// TableFile: reads one table resource ("Table/" + name, stored as name + ".xml") and finds its
// parts: the recorded file name ("file"), the column description ("colums", not interpreted) and
// the rows ("data"). Of several elements of one kind the last wins; other children are ignored.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/xml/xml_document.h"
#include "tables/base_table.h"

namespace engine {
class ResourceLoader;
}

namespace Framework::Table {

class TableFile {
public:
    // Reads through `resources`, or through the active world's loader when it is null.
    explicit TableFile(engine::ResourceLoader* resources = nullptr) : _resources(resources) {}
    virtual ~TableFile() = default;
    // Wrappers point into the file's own strings, so it stays where it was made.
    TableFile(const TableFile&) = delete;
    TableFile& operator=(const TableFile&) = delete;

    // False, with the reason logged as an error, when the resource is missing, empty, not
    // well-formed or without a root holding children. Logs "Table Load : <name>" once parsed.
    virtual bool LoadXml(std::string_view fileName);
    // The steps of LoadXml after reading, for text that comes from elsewhere (tools, fuzzing).
    bool LoadXmlText(std::string_view text, std::string_view fileName);
    void UnloadXml();

    engine::XmlNode DataNode() const { return _dataNode; }
    engine::XmlNode ColumnNode() const { return _columNode; }
    const BaseTable* DataTable() const { return _dataTable ? &*_dataTable : nullptr; }
    const BaseTable* ColumTable() const { return _columTable ? &*_columTable : nullptr; }
    const std::string& FileName() const { return _fileName; }
    // "Table/<name>.xml", the name errors use.
    const std::string& SourceName() const { return _sourceName; }

private:
    engine::ResourceLoader* _resources;
    std::optional<engine::XmlDocument> _document;
    std::string _sourceName;
    std::string _fileName;
    engine::XmlNode _dataNode;
    engine::XmlNode _columNode;
    std::optional<BaseTable> _dataTable;
    std::optional<BaseTable> _columTable;
};

}  // namespace Framework::Table
