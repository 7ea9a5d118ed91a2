#include "tables/table_file.h"

#include "engine/core/log.h"
#include "engine/object/world.h"
#include "engine/resources/resource_loader.h"
#include "engine/xml/xml_reader.h"

namespace Framework::Table {
namespace {

engine::ResourceLoader* ActiveWorldResources() {
    engine::World* world = engine::World::Active();
    return world ? world->GetServices().resources : nullptr;
}

// The reader stops at a fault without saying it the way the rest of the game's files do; the
// document parser reads the same text and says it (the line and pugixml's words). Should the two
// ever disagree, the reader's own words are logged.
void LogSyntaxError(std::string_view text, const std::string& sourceName, const engine::XmlReader& reader) {
    const engine::Result<engine::XmlDocument> parsed = engine::XmlDocument::Parse(text, sourceName);
    const engine::Error error = parsed ? engine::Error{"XML syntax error: " + std::string(reader.ErrorText()),
                                                       sourceName, reader.LineAt(reader.Position())}
                                       : parsed.GetError();
    engine::LogError(error.Describe());
}

}  // namespace

bool TableFile::LoadXml(std::string_view fileName) {
    engine::ResourceLoader* resources = _resources ? _resources : ActiveWorldResources();
    if (!resources) {
        engine::LogError("Table/" + std::string(fileName) +
                         ".xml: no resource loader to read it (no active world)");
        return false;
    }
    auto text = resources->LoadText("Table/" + std::string(fileName));
    if (!text) {
        engine::LogError(text.GetError().Describe());
        return false;
    }
    return Load(std::move(text).Value(), fileName);
}

bool TableFile::LoadXmlText(std::string_view text, std::string_view fileName) {
    return Load(std::make_shared<const std::string>(text), fileName);
}

bool TableFile::Load(std::shared_ptr<const std::string> text, std::string_view fileName) {
    UnloadXml();
    _sourceName = "Table/" + std::string(fileName) + ".xml";
    if (text->empty()) {
        engine::LogError("Xml File Load Fail - " + std::string(fileName) + ".xml");
        return false;
    }
    _text = std::move(text);
    bool rootHasChildren = false;
    if (!FindParts(rootHasChildren)) {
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

bool TableFile::FindParts(bool& rootHasChildren) {
    enum class Part { None, File, Columns, Data };
    const std::string_view text = *_text;
    engine::XmlReader reader(text);
    Part part = Part::None;
    std::string fileName;
    DataPart data;
    std::size_t columnsBegin = 0;
    std::optional<std::pair<std::size_t, std::size_t>> columns;
    for (;;) {
        // Inside a row only the file's form matters: its plain cells and entries go by at once.
        if (part == Part::Data && reader.Depth() >= 3) {
            while (reader.NextPlainElement()) {
            }
        }
        const engine::XmlToken token = reader.Next();
        if (token == engine::XmlToken::End) break;
        const int depth = reader.Depth();
        switch (token) {
            case engine::XmlToken::Error:
                LogSyntaxError(text, _sourceName, reader);
                return false;
            case engine::XmlToken::StartElement:
                if (depth == 2) {
                    rootHasChildren = true;
                    const std::string_view name = reader.Name();
                    part = name == "file"     ? Part::File
                           : name == "colums" ? Part::Columns
                           : name == "data"   ? Part::Data
                                              : Part::None;
                    fileName.clear();
                    columnsBegin = reader.Position() - 1;
                    data = DataPart{reader.TagBoundary(), 0, 0};
                } else if (depth == 3 && part == Part::Data) {
                    ++data.rows;
                }
                break;
            case engine::XmlToken::EndElement:
                if (depth != 1) break;
                if (part == Part::File) _fileName = fileName;
                if (part == Part::Columns) columns.emplace(columnsBegin, reader.ReadOffset());
                if (part == Part::Data) {
                    data.end = reader.TagBoundary();
                    _data = data;
                }
                part = Part::None;
                break;
            case engine::XmlToken::Text:
            case engine::XmlToken::CData:
            case engine::XmlToken::Comment:
                if (depth == 1) rootHasChildren = true;
                if (depth == 2 && part == Part::Data) ++data.rows;
                if (part == Part::File && token != engine::XmlToken::Comment) reader.AppendValue(fileName);
                break;
            case engine::XmlToken::End:
                break;
        }
    }
    if (columns) {
        const auto [begin, end] = *columns;
        auto parsed = engine::XmlDocument::Parse(text.substr(begin, end - begin), _sourceName,
                                                 engine::XmlDocument::kUnlimitedDepth, reader.LineAt(begin));
        if (parsed) _columns.emplace(std::move(parsed).Value());
    }
    return true;
}

void TableFile::UnloadXml() {
    _text.reset();
    _columns.reset();
    _data.reset();
    _fileName.clear();
}

}  // namespace Framework::Table
