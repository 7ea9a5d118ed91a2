// Resources roots for table tests: the committed fixtures, or a temp folder the test writes into.
#pragma once

#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>

#include "engine/core/log.h"
#include "engine/resources/resource_loader.h"
#include "tests/support/temp_folder.h"

namespace table_test {

inline std::filesystem::path FixtureRoot() {
    return std::filesystem::path(NUKLETS_SOURCE_DIR) / "tests/tables/fixtures";
}

// A resources root holding copies of chosen fixture tables and tables written by the test.
class TableFolder {
public:
    TableFolder() : _resources(_folder.Path()) {
        std::filesystem::create_directories(_folder.Path() / "Table");
    }

    engine::ResourceLoader& Resources() { return _resources; }

    void Write(std::string_view name, std::string_view text) {
        std::ofstream(_folder.Path() / "Table" / (std::string(name) + ".xml"), std::ios::binary) << text;
    }
    void CopyFixture(std::string_view name) {
        const std::string file = std::string(name) + ".xml";
        std::filesystem::copy_file(FixtureRoot() / "Table" / file, _folder.Path() / "Table" / file,
                                   std::filesystem::copy_options::overwrite_existing);
    }

private:
    testing_support::TempFolder _folder;
    engine::ResourceLoader _resources;
};

// A whole table document around the given children of "data".
inline std::string TableText(std::string_view rows) {
    return "<table><file>Test</file><colums/><data>" + std::string(rows) + "</data></table>";
}

// True when some line has exactly this level and text.
inline bool HasLine(const engine::LogCapture& capture, engine::LogLevel level, std::string_view text) {
    for (const engine::LogLine& line : capture.Lines()) {
        if (line.level == level && line.text == text) return true;
    }
    return false;
}

}  // namespace table_test
