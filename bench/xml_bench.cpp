// The note-chart table of realistic size (3,000 rows, each with two arrays of 301 entries) in the
// game's table format, read through the game's table loader: the file step alone (the XML parse
// and finding the table's parts) and the whole load into rows.
#include <benchmark/benchmark.h>

#include <string>

#include "bench/table_text.h"
#include "engine/core/log.h"
#include "tables/base_tables.h"
#include "tables/table_file.h"

namespace {

using namespace Framework::Table;

const std::string& NoteTableText() {
    static const std::string text =
        bench_support::TableText("NoteTable", bench_support::kNoteRows, bench_support::NoteRow);
    return text;
}

void BM_ParseNoteTable(benchmark::State& state) {
    const std::string& text = NoteTableText();
    engine::LogCapture quiet;
    for (auto _ : state) {
        TableFile file;
        benchmark::DoNotOptimize(file.LoadXmlText(text, "NoteTable"));
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * text.size()));
}
BENCHMARK(BM_ParseNoteTable)->Unit(benchmark::kMillisecond);

void BM_LoadNoteTableRows(benchmark::State& state) {
    const std::string& text = NoteTableText();
    engine::LogCapture quiet;
    for (auto _ : state) {
        TableFile file;
        BaseNoteTable table;
        if (!file.LoadXmlText(text, "NoteTable") || !table.LoadRows(file) ||
            table.Count() != bench_support::kNoteRows) {
            state.SkipWithError("the generated note table did not load");
            return;
        }
        benchmark::DoNotOptimize(table.Find(10101));
    }
    state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(bench_support::kNoteRows));
}
BENCHMARK(BM_LoadNoteTableRows)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
