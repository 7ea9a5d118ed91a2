// Parsing and walking a table the size of the note-chart table: 3,000 rows, each with two arrays
// of 301 entries, read the way the table loader reads it.
#include <benchmark/benchmark.h>

#include <string>

#include "engine/xml/xml_document.h"

namespace {

constexpr int kRows = 3000;
constexpr int kEntries = 301;

std::string AppendArray(std::string out, const char* name, int row) {
    out += "    <";
    out += name;
    out += ">\n";
    for (int entry = 0; entry < kEntries; ++entry) {
        out += "      <value>" + std::to_string((row * 7 + entry * 13) % 5000) + "</value>\n";
    }
    out += "    </";
    out += name;
    out += ">\n";
    return out;
}

const std::string& NoteTableText() {
    static const std::string text = [] {
        std::string out = "<NoteTable>\n  <file>NoteTable</file>\n  <colums/>\n  <data>\n";
        for (int row = 0; row < kRows; ++row) {
            out += "  <row>\n    <id>" + std::to_string(row + 1) + "</id>\n";
            out = AppendArray(AppendArray(std::move(out), "time", row), "lane", row);
            out += "  </row>\n";
        }
        return out + "  </data>\n</NoteTable>\n";
    }();
    return text;
}

void BM_ParseNoteTable(benchmark::State& state) {
    const std::string& text = NoteTableText();
    for (auto _ : state) {
        auto document = engine::XmlDocument::Parse(text, "Table/NoteTable.xml");
        benchmark::DoNotOptimize(document.Ok());
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * text.size()));
}
BENCHMARK(BM_ParseNoteTable)->Unit(benchmark::kMillisecond);

void BM_ReadNoteTableCells(benchmark::State& state) {
    auto document = engine::XmlDocument::Parse(NoteTableText(), "Table/NoteTable.xml");
    if (!document) {
        state.SkipWithError(document.GetError().Describe().c_str());
        return;
    }
    const engine::XmlNode data = document.Value().Root().FirstChild("data");
    std::string scratch;
    for (auto _ : state) {
        std::size_t characters = 0;
        for (engine::XmlNode row : data.Children()) {
            characters += row.FirstChild("id").InnerText(scratch).size();
            for (const char* array : {"time", "lane"}) {
                for (engine::XmlNode entry : row.FirstChild(array).Children()) {
                    characters += entry.InnerText(scratch).size();
                }
            }
        }
        benchmark::DoNotOptimize(characters);
    }
    state.SetItemsProcessed(state.iterations() * kRows * (2 * kEntries + 1));
}
BENCHMARK(BM_ReadNoteTableCells)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
