/*
 * Loads a table by streaming its text once through a pull reader and remembering what it finds
 * under the root. Both loading methods clear the former state and then share one path: Load runs
 * Scan, and Scan passes each data element to HandRows when there is a sink. HandRows parks the
 * rows' error and log lines in the object, and a failed load clears them again. After a load with
 * a sink, ReleaseRowOutcome must be called, or the rows' error goes unseen.
 */
#include "tables/table_file.h"

#include "engine/core/file_text.h"
#include "engine/core/text_pieces.h"
#include "engine/object/world.h"
#include "engine/resources/resource_loader.h"
#include "engine/xml/xml_reader.h"
#include "tables/row_reader.h"
#include "tables/table_data_error.h"

namespace Framework::Table {
namespace {

engine::ResourceLoader* ActiveWorldResources() {
    engine::World* world = engine::World::Active();
    return world ? world->GetServices().resources : nullptr;
}

// The reader stops at a fault without saying it the way the rest of the game's files do; the
// document parser reads the whole text again and says it (the line and pugixml's words). Should
// the two ever disagree, the reader's own words are logged.
void LogSyntaxError(std::string_view text, const std::string& sourceName, const engine::XmlReader& reader) {
    const engine::Result<engine::XmlDocument> parsed = engine::XmlDocument::Parse(text, sourceName);
    const engine::Error error = parsed ? engine::Error{"XML syntax error: " + std::string(reader.ErrorText()),
                                                       sourceName, reader.LineAt(reader.Position())}
                                       : parsed.GetError();
    engine::LogError(error.Describe());
}

}  // namespace

TableFile::~TableFile() = default;

// A load that fails before the text is opened returns early and leaves the previously loaded table
// in place; a later failure leaves the object unloaded.
bool TableFile::LoadXml(std::string_view fileName, TableRowSink* sink) {
    engine::ResourceLoader* resources = _resources ? _resources : ActiveWorldResources();
    if (!resources) {
        engine::LogError("Table/" + std::string(fileName) +
                         ".xml: no resource loader to read it (no active world)");
        return false;
    }
    const std::string resourcePath = "Table/" + std::string(fileName);
    auto pieces = resources->OpenText(resourcePath);
    if (!pieces) {
        engine::LogError(pieces.GetError().Describe());
        return false;
    }
    UnloadXml();
    _sourceName = resourcePath + ".xml";
    // The pass uses up the pieces, so wording a fault needs the text a second time. This reads the
    // file again, and only when Scan asks; a file that cannot be read again gives an empty string.
    return Load(fileName, *pieces.Value(), sink, [&]() -> std::string {
        const auto file = resources->Resolve(resourcePath, engine::ResourceKind::Text);
        auto text = file ? engine::ReadFileText(file.Value()) : engine::Result<std::string>(file.GetError());
        return text ? std::move(text).Value() : std::string();
    });
}

bool TableFile::LoadXmlText(std::string_view text, std::string_view fileName) {
    UnloadXml();
    _sourceName = "Table/" + std::string(fileName) + ".xml";
    // Set after UnloadXml, which would drop it. The member keeps the copy alive for the pass below
    // and for a later ReadRows.
    _text = std::make_shared<const std::string>(text);
    engine::StringTextPieces pieces(*_text);
    return Load(fileName, pieces, nullptr, [&] { return *_text; });
}

void TableFile::ReadRows(TableRowSink& sink) {
    // Null unless the last load was a LoadXmlText that succeeded, so the text below has already
    // passed Scan once and the result needs no check.
    if (!_text) return;
    engine::StringTextPieces pieces(*_text);
    bool rootHasChildren = false;
    Scan(pieces, &sink, rootHasChildren, [&] { return *_text; });
}

template <typename WholeText>
bool TableFile::Load(std::string_view fileName, engine::TextPieces& pieces, TableRowSink* sink,
                     const WholeText& wholeText) {
    bool rootHasChildren = false;
    if (!Scan(pieces, sink, rootHasChildren, wholeText)) {
        // Also throws away row errors and lines held from earlier in the file, so the syntax fault
        // is the one reported.
        UnloadXml();
        return false;
    }
    engine::LogInfo("Table Load : " + std::string(fileName));
    if (!rootHasChildren) {
        UnloadXml();
        return false;
    }
    return true;
}

template <typename WholeText>
bool TableFile::Scan(engine::TextPieces& pieces, TableRowSink* sink, bool& rootHasChildren,
                     const WholeText& wholeText) {
    enum class Part { None, File, Columns, Data };
    engine::XmlReader reader(pieces, _pieceSize);
    Part part = Part::None;
    std::string fileName;
    std::size_t rows = 0;
    std::size_t columnsBegin = 0;
    const auto fail = [&] {
        const std::string text = wholeText();
        if (text.empty()) {
            // Cuts the folder off: "Table/UnitTable.xml" is logged as "UnitTable.xml". Both
            // loading methods put that prefix in front, so the cut stays in range.
            engine::LogError("Xml File Load Fail - " + _sourceName.substr(std::string_view("Table/").size()));
        } else {
            LogSyntaxError(text, _sourceName, reader);
        }
        return false;
    };
    // At the root's child's end tag.
    const auto endPart = [&] {
        // Written only at the end tag, over whatever an earlier element of the same kind left;
        // this is how the last one wins.
        if (part == Part::File) _fileName = fileName;
        if (part == Part::Columns) {
            // The view relies on the KeepFrom made at the start tag, which is lifted below once
            // the fragment is parsed. Passing the line of columnsBegin makes the nodes count lines
            // from the start of the file, not of the fragment.
            const std::string_view text = reader.View(columnsBegin, reader.ReadOffset());
            auto parsed = engine::XmlDocument::Parse(text, _sourceName, engine::XmlDocument::kUnlimitedDepth,
                                                     reader.LineAt(columnsBegin));
            if (parsed) _columns.emplace(std::move(parsed).Value());
            reader.KeepFrom(static_cast<std::size_t>(-1));
        }
        if (part == Part::Data) {
            _hasData = true;
            _rowCount = rows;
        }
        part = Part::None;
    };
    for (;;) {
        // Inside a row only the file's form matters: its plain cells and entries go by at once.
        if (part == Part::Data && reader.Depth() >= 3) {
            while (reader.NextPlainElement()) {
            }
        }
        const engine::XmlToken token = reader.Next();
        if (token == engine::XmlToken::End) break;
        // The root's child is at depth 2 on its start tag but at 1 on its end tag, when it is
        // already closed. Text directly under the root is at 1 as well.
        const int depth = reader.Depth();
        switch (token) {
            case engine::XmlToken::Error:
                return fail();
            case engine::XmlToken::StartElement:
                if (depth == 2) {
                    rootHasChildren = true;
                    const std::string_view name = reader.Name();
                    part = name == "file"     ? Part::File
                           : name == "colums" ? Part::Columns
                           : name == "data"   ? Part::Data
                                              : Part::None;
                    fileName.clear();
                    rows = 0;
                    columnsBegin = reader.Position() - 1;
                    if (part == Part::Columns) reader.KeepFrom(columnsBegin);
                    if (part == Part::Data && sink) {
                        // The sink moves this same reader forward, and the loop resumes where it
                        // stopped. If it consumed the data element's end tag, the loop will not
                        // meet that tag, so endPart must run here. If a bad row stopped it early,
                        // the loop checks the rest and reaches the end tag itself.
                        HandRows(reader, *sink);
                        // The rows' reading stops at the element's end, at a fault or at its own.
                        if (reader.Current() == engine::XmlToken::Error) return fail();
                        if (reader.Current() == engine::XmlToken::EndElement && reader.Depth() == 1)
                            endPart();
                    }
                } else if (depth == 3 && part == Part::Data) {
                    ++rows;
                }
                break;
            case engine::XmlToken::EndElement:
                if (depth == 1) endPart();
                break;
            case engine::XmlToken::Text:
            case engine::XmlToken::CData:
            case engine::XmlToken::Comment:
                if (depth == 1) rootHasChildren = true;
                if (depth == 2 && part == Part::Data) ++rows;
                // The name may arrive as several tokens, such as text followed by CDATA, so they
                // are joined; comments between them are left out.
                if (part == Part::File && token != engine::XmlToken::Comment) reader.AppendValue(fileName);
                break;
            case engine::XmlToken::End:
                break;
        }
    }
    return true;
}

// Runs once for each data element, replacing the rows, error and lines of the one before. Only a
// TableDataError is parked; other exceptions pass through to the caller of the load.
void TableFile::HandRows(engine::XmlReader& reader, TableRowSink& sink) {
    sink.DropRows();
    _rowError = nullptr;
    engine::LogHold hold;
    try {
        RowReader rows(reader);
        sink.TakeRows(rows, *this);
    } catch (const TableDataError&) {
        _rowError = std::current_exception();
    }
    _rowLines = hold.Take();
}

void TableFile::ReleaseRowOutcome() {
    for (const engine::LogLine& line : _rowLines) engine::Log(line.level, line.text);
    _rowLines.clear();
    // The member is emptied before the throw, so a second call logs and raises nothing. The
    // rethrown error keeps its own type, for example TableNumberError.
    if (std::exception_ptr error = std::exchange(_rowError, nullptr)) std::rethrow_exception(error);
}

void TableFile::UnloadXml() {
    _text.reset();
    _columns.reset();
    _hasData = false;
    _rowCount = 0;
    _fileName.clear();
    _rowLines.clear();
    _rowError = nullptr;
}

}  // namespace Framework::Table
