// TableFile: reads one table resource ("Table/" + name, stored as name + ".xml") and finds its
// parts: the recorded file name ("file"), the column description ("colums", not interpreted) and
// the rows ("data"). Of several elements of one kind the last wins; other children are ignored.
//
// The file is read in pieces by the engine's pull reader, without a parse tree and never whole,
// checked and its parts found in one pass. The rows of each "data" element are handed, as the pass
// reaches them, to a TableRowSink, which reads them with a RowReader (tables/row_reader.h). A row's
// error and the lines its reading logs are held back until the end of the file, so that a fault
// anywhere in the file wins over them, as it would were the file checked whole first.
#pragma once

#include <cstddef>
#include <exception>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/log.h"
#include "engine/xml/xml_document.h"
#include "engine/xml/xml_reader.h"
#include "tables/base_table.h"

namespace engine {
class ResourceLoader;
class TextPieces;
}  // namespace engine

namespace Framework::Table {

class RowReader;
class TableFile;

// Takes the rows of a file as its reading reaches them.
class TableRowSink {
public:
    virtual ~TableRowSink() = default;
    // A "data" element begins: the rows taken so far are dropped (the last element wins).
    virtual void DropRows() = 0;
    // Takes the element's rows from `rows`; may raise a TableDataError.
    virtual void TakeRows(RowReader& rows, const TableFile& file) = 0;
};

class TableFile {
public:
    // Reads through `resources`, or through the active world's loader when it is null, `pieceSize`
    // bytes at a time.
    explicit TableFile(engine::ResourceLoader* resources = nullptr,
                       std::size_t pieceSize = engine::XmlReader::kPieceSize)
        : _resources(resources), _pieceSize(pieceSize) {}
    ~TableFile();
    TableFile(const TableFile&) = delete;
    TableFile& operator=(const TableFile&) = delete;

    // False, with the reason logged as an error, when the resource is missing, empty, not
    // well-formed or without a root holding children. Logs "Table Load : <name>" once checked.
    // With a sink, hands it the rows on the way; their error and lines wait for ReleaseRowOutcome.
    bool LoadXml(std::string_view fileName, TableRowSink* sink = nullptr);
    // LoadXml for text that comes from elsewhere (tools, fuzzing); the text is kept for ReadRows.
    bool LoadXmlText(std::string_view text, std::string_view fileName);
    // Hands the rows of text loaded by LoadXmlText to `sink`, as LoadXml would have.
    void ReadRows(TableRowSink& sink);
    // Logs the lines the rows' reading logged and raises the error of the row that failed, if any.
    void ReleaseRowOutcome();
    void UnloadXml();

    // The column description, parsed on its own (its lines are the file's), for BaseTable::GetNode;
    // empty when there is none.
    engine::XmlNode ColumnNode() const { return _columns ? _columns->Root() : engine::XmlNode(); }
    bool HasData() const { return _hasData; }
    // Child nodes of the last "data": the rows, counting the comments and text among them (which
    // are faults). Counted only by a load without a sink.
    std::size_t RowCount() const { return _rowCount; }
    const std::string& FileName() const { return _fileName; }
    // "Table/<name>.xml", the name errors use.
    const std::string& SourceName() const { return _sourceName; }

private:
    // One pass over the text: false, with the fault logged (worded from `wholeText`, which reads
    // the text again whole), when it is not well-formed.
    template <typename WholeText>
    bool Scan(engine::TextPieces& pieces, TableRowSink* sink, bool& rootHasChildren,
              const WholeText& wholeText);
    // LoadXml's steps after the pass.
    template <typename WholeText>
    bool Load(std::string_view fileName, engine::TextPieces& pieces, TableRowSink* sink,
              const WholeText& wholeText);
    void HandRows(engine::XmlReader& reader, TableRowSink& sink);

    engine::ResourceLoader* _resources;
    std::size_t _pieceSize;
    std::string _sourceName;
    std::string _fileName;
    std::optional<engine::XmlDocument> _columns;
    bool _hasData = false;
    std::size_t _rowCount = 0;
    std::shared_ptr<const std::string> _text;  // text given to LoadXmlText
    std::vector<engine::LogLine> _rowLines;
    std::exception_ptr _rowError;
};

}  // namespace Framework::Table
