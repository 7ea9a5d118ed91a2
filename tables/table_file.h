// TableFile: reads one table resource ("Table/" + name, stored as name + ".xml") and finds its
// parts: the recorded file name ("file"), the column description ("colums", not interpreted) and
// the rows ("data"). Of several elements of one kind the last wins; other children are ignored.
//
// The file is checked whole and its parts found in one pass of the engine's pull reader, without a
// parse tree; the rows are read later, one at a time, by RowReader (tables/row_reader.h).
#pragma once

#include <cstddef>
#include <memory>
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
    TableFile(const TableFile&) = delete;
    TableFile& operator=(const TableFile&) = delete;

    // False, with the reason logged as an error, when the resource is missing, empty, not
    // well-formed or without a root holding children. Logs "Table Load : <name>" once checked.
    virtual bool LoadXml(std::string_view fileName);
    // The steps of LoadXml after reading, for text that comes from elsewhere (tools, fuzzing).
    bool LoadXmlText(std::string_view text, std::string_view fileName);
    void UnloadXml();

    // The column description, parsed on its own (its lines are the file's), for BaseTable::GetNode;
    // empty when there is none.
    engine::XmlNode ColumnNode() const { return _columns ? _columns->Root() : engine::XmlNode(); }
    bool HasData() const { return _data.has_value(); }
    // Child nodes of "data": the rows, counting the comments and text among them (which are faults).
    std::size_t RowCount() const { return _data ? _data->rows : 0; }
    // The whole text, and where the content of "data" lies in it.
    std::string_view Text() const { return _text ? std::string_view(*_text) : std::string_view(); }
    std::size_t DataBegin() const { return _data ? _data->begin : 0; }
    std::size_t DataEnd() const { return _data ? _data->end : 0; }
    const std::string& FileName() const { return _fileName; }
    // "Table/<name>.xml", the name errors use.
    const std::string& SourceName() const { return _sourceName; }

private:
    struct DataPart {
        std::size_t begin = 0;
        std::size_t end = 0;
        std::size_t rows = 0;
    };

    bool Load(std::shared_ptr<const std::string> text, std::string_view fileName);
    // Checks the whole text and finds its parts; false, with the fault logged, when it is not
    // well-formed.
    bool FindParts(bool& rootHasChildren);

    engine::ResourceLoader* _resources;
    std::shared_ptr<const std::string> _text;
    std::string _sourceName;
    std::string _fileName;
    std::optional<engine::XmlDocument> _columns;
    std::optional<DataPart> _data;
};

}  // namespace Framework::Table
