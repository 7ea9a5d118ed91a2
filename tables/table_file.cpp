#include "tables/table_file.h"

#include "engine/core/log.h"
#include "engine/object/world.h"
#include "engine/resources/resource_loader.h"

namespace Framework::Table {
namespace {

engine::ResourceLoader* ActiveWorldResources() {
    engine::World* world = engine::World::Active();
    return world ? world->GetServices().resources : nullptr;
}

}  // namespace

bool TableFile::LoadXml(std::string_view fileName) {
    engine::ResourceLoader* resources = _resources ? _resources : ActiveWorldResources();
    if (!resources) {
        engine::LogError("Table/" + std::string(fileName) +
                         ".xml: no resource loader to read it (no active world)");
        return false;
    }
    const auto text = resources->LoadText("Table/" + std::string(fileName));
    if (!text) {
        engine::LogError(text.GetError().Describe());
        return false;
    }
    return LoadXmlText(*text.Value(), fileName);
}

bool TableFile::LoadXmlText(std::string_view text, std::string_view fileName) {
    UnloadXml();
    _sourceName = "Table/" + std::string(fileName) + ".xml";
    if (text.empty()) {
        engine::LogError("Xml File Load Fail - " + std::string(fileName) + ".xml");
        return false;
    }
    engine::Result<engine::XmlDocument> parsed = engine::XmlDocument::Parse(text, _sourceName);
    if (!parsed) {
        engine::LogError(parsed.GetError().Describe());
        return false;
    }
    engine::LogInfo("Table Load : " + std::string(fileName));
    _document.emplace(std::move(parsed).Value());
    const engine::XmlNode root = _document->Root();
    BaseTable mainTable(_sourceName);
    if (!mainTable.Init(root)) {
        UnloadXml();
        return false;
    }
    for (engine::XmlNode child = root.FirstChild(); child; child = child.NextSibling()) {
        const std::string_view name = child.Name();
        if (name == "file") {
            _fileName = child.InnerText();
        } else if (name == "colums") {
            _columNode = child;
            _columTable.emplace(_sourceName);
            _columTable->Init(child);
        } else if (name == "data") {
            _dataNode = child;
            _dataTable.emplace(_sourceName);
            _dataTable->Init(child);
        }
    }
    return true;
}

void TableFile::UnloadXml() {
    _dataTable.reset();
    _columTable.reset();
    _dataNode = {};
    _columNode = {};
    _fileName.clear();
    _document.reset();
}

}  // namespace Framework::Table
