// Loading all thirteen tables with the game's loader against a bare pugixml parse of the same
// files, over the game's own tables (size argument 0) and generated tables of realistic size (1,000, 3,000
// and 6,000 note-chart rows of two 301-entry arrays, 118 stages and units, 2,000 questions, 1,000 texts in
// ten languages...). Both sides read the files from disk on every iteration. Each run reports the peak heap
// of one load (every malloc of the program counted); after the runs it prints the time ratio at each size,
// the growth of the loader's peak heap per note row, and the process's peak RSS.
#include <benchmark/benchmark.h>
#include <sys/resource.h>
#include <unistd.h>

#include <array>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <memory>
#include <pugixml.hpp>
#include <sstream>
#include <string>
#include <vector>

#include "bench/heap_counter.h"
#include "bench/table_text.h"
#include "engine/core/log.h"
#include "engine/resources/resource_loader.h"
#include "tables/data_table_mgr.h"
#include "tables/table_helper.h"

namespace {

using bench_support::RowWriter;

// Times two ways of reading the same table files and compares them by speed and by peak heap.
// Root() turns a size argument into a folder, generating it on first use, and Measure() runs
// either GameLoad or BareParse over it, then once more for the heap figure. RatioReporter collects
// the results as the library reports them, and main prints the ratios from it after all runs are
// over. Both sides look for the files in a subfolder named Table, and this list must match the
// names WriteAllTables writes, because BareParse ends the program on a file it can't parse.
constexpr std::array<std::string_view, 13> kTables = {
    "StageTable",      "UnitTable",        "ElementTable",     "NoteTable", "SongTable",
    "ClearpointTable", "QuizTable",        "QuizbalanceTable", "ExpTable",  "ItemTable",
    "StringTable",     "UiLocalizedTable", "QuizkindTable"};

void WriteTable(const std::filesystem::path& folder, std::string_view name, std::size_t rows,
                const std::function<void(std::size_t, RowWriter&)>& row) {
    // The stream is a temporary, so the file is flushed and closed by the end of this statement.
    // The folder must already exist, since opening a stream does not create it.
    std::ofstream(folder / (std::string(name) + ".xml"), std::ios::binary)
        << bench_support::TableText(name, rows, row);
}

// A line of text in each of the ten languages, of realistic length.
std::string Phrase(std::size_t language, std::size_t id) {
    // The language is an index from 0 to 9 and is not range checked, so callers must write exactly
    // ten texts per row. Phrase(0, 7) gives "Atoms of the element 7 - Atoms of the element".
    static constexpr std::array<std::string_view, 10> words = {
        "Atoms of the element", "원소의 원자",
        "元素の原子",           "元素的原子",
        "元素的原子",           "Átomos del elemento",
        "Атомы элемента",       "Átomos do elemento",
        "อะตอมของธาตุ",          "Nguyên tử của nguyên tố"};
    return std::string(words[language]) + " " + std::to_string(id) + " - " + std::string(words[language]);
}

void WriteAllTables(const std::filesystem::path& folder, std::size_t noteRows) {
    std::filesystem::create_directories(folder);
    const auto name = [](std::string_view prefix, std::size_t i) {
        return std::string(prefix) + std::to_string(i);
    };
    WriteTable(folder, "StageTable", 118, [&](std::size_t i, RowWriter& row) {
        row.Number("Index", i)
            .Text("Notename", name("chart_", i))
            .Number("Notenumber", i % 7)
            .Number("StartUnitIDX", i);
        // With i from 1 to 118, LineNum alternates between 2 and 1, and Totalscore climbs from
        // 20150 to 37700.
        row.Number("LineNum", 1 + i % 2)
            .Number("Point", 100)
            .Number("Clearscore", 5000)
            .Number("Totalscore", 20000 + i * 150);
        row.Text("Nuklet", "Prefabs/Creature/creature_" + std::to_string(i % 4));
        for (std::string_view column : {"NormalBackground", "GoodBackground", "GreatBackground",
                                        "PerfectBackground", "BadBackground"}) {
            row.Text(column, name("bg/stage_back_", i % 12));
        }
        row.Text("StageEffect", "UIStageEffect")
            .Text("StageAniL", "anim_left")
            .Text("StageAniR", "anim_right");
        row.Number("ADPercentage", 30);
    });
    WriteTable(folder, "UnitTable", 118, [&](std::size_t i, RowWriter& row) {
        row.Number("ID", i)
            .Text("Periodic", name("El", i))
            .Number("NameIDX", 5000 + i)
            .Text("NukletEdge", name("edge_", i % 10));
        row.Text("ElementName", name("element_", i))
            .Text("ButtonLineImg", "key_line")
            .Text("ButtonTouchImg", "key_touch");
        row.Text("LongNoteimg", "tail_blue").Texts("FxSuccess", 10, [&](std::size_t l) {
            return name("fx_hit_", l);
        });
        row.Text("FxSuccess2", "fx_hold")
            .Text("FxFall", "fx_miss")
            .Text("LFX", "fx_l")
            .Text("LPerfectFX", "fx_lp");
        row.Text("RFX", "fx_r")
            .Text("RPerfectFX", "fx_rp")
            .Number("ExplanationIDX", 6000 + i)
            .Number("ProductIDX", 7000 + i);
        row.Text("Url", "https://example.org/elements/" + std::to_string(i))
            .Number("characteristic", 1 + i % 4);
        row.Number("Property", 1 + i % 10);
        for (std::string_view column :
             {"Elementary", "Middle", "High", "University", "Bachelor", "Master", "Doctor"}) {
            row.Number(column, i % 3);
        }
        row.Texts("Resource_L", 5, [&](std::size_t k) { return name("mask_l_", k); });
        row.Texts("Resource_R", 5, [&](std::size_t k) { return name("mask_r_", k); });
    });
    WriteTable(folder, "ElementTable", 118, [&](std::size_t i, RowWriter& row) {
        row.Number("Index", i)
            .Text("Interval", "0.5")
            .Text("Soundtrack", name("Sound/element/tone_", i))
            .Number("Unit", i);
    });
    // The one table whose row count depends on the size argument; the others stay fixed, so
    // differences between generated sizes come from note rows alone.
    WriteTable(folder, "NoteTable", noteRows, bench_support::NoteRow);
    WriteTable(folder, "SongTable", 40, [&](std::size_t i, RowWriter& row) {
        row.Number("ID", i).Number("Level", 1 + i * 2).Number("Line", i % 3).Number("NameIDX", 3000 + i);
        row.Number("MaxScore2Line", 90000).Number("MaxScore4Line", 120000).Number("MaxScore6Line", 150000);
        row.Number("Perfect", 300)
            .Number("Great", 200)
            .Number("Good", 100)
            .Text("SoundFile", name("Sound/song_", i));
        row.Number("ComposerIDX", 3500 + i)
            .Number("Difficult", i % 5)
            .Number("Endtime", 150)
            .Number("BurningGage", 30);
        row.Number("BurningTime", 8).Number("BurningValue", 4);
    });
    WriteTable(folder, "ClearpointTable", 3, [&](std::size_t i, RowWriter& row) {
        // The arithmetic is unsigned, so it must not drop below zero: k runs from 0 to 10 and the
        // values go from 50 down to 10. More than 13 entries would wrap around to huge numbers.
        row.Number("ID", i).Text("State", name("band_", i)).Numbers("Percentage", 11, [](std::size_t k) {
            return 50 - k * 4;
        });
        // The three rows get 30, 15 and 10; the division is exact for each of them.
        row.Number("StageClear", 30 / i);
    });
    WriteTable(folder, "QuizTable", 2000, [&](std::size_t i, RowWriter& row) {
        row.Number("Index", i)
            .Number("QuizIDX", 8000 + i % 40)
            .Number("AnswerType", 1 + i % 3)
            .Number("QuestionType", 1 + i % 5);
        // The offsets 0, 5, 9 and 17 differ modulo 118, so the answer and the three wrong ones are
        // four different values between 1 and 118. Row 118 gets 1, 6, 10 and 18.
        row.Number("Answer", 1 + i % 118)
            .Number("Wrong1", 1 + (i + 5) % 118)
            .Number("Wrong2", 1 + (i + 9) % 118);
        row.Number("Wrong3", 1 + (i + 17) % 118).Numbers("Reward", 10, [](std::size_t k) {
            return 1 + k % 4;
        });
        row.Number("Point", 10);
    });
    WriteTable(folder, "QuizbalanceTable", 118, [&](std::size_t i, RowWriter& row) {
        // Each minimum is paired with a maximum 39 higher, because both use the same remainder:
        // row 1 starts with 2 and 41. Even the largest possible maximum, 1939, stays within the
        // 2000 rows of QuizTable, so keep the three numbers in step when changing one.
        row.Number("stageidx", i).Numbers("quiztbidx_min", 5, [&](std::size_t k) {
            return 1 + (i + k * 17) % 1900;
        });
        row.Numbers("quiztbidx_max", 5, [&](std::size_t k) { return 40 + (i + k * 17) % 1900; });
    });
    WriteTable(folder, "ExpTable", 100, [&](std::size_t i, RowWriter& row) {
        // The threshold grows with the square of the row, from 250 to 2,500,000.
        row.Number("ID", i)
            .Number("SongExp", i * i * 250)
            .Text("BurningImg", name("badge_", i))
            .Text("BurningFx", "fx_burn");
    });
    WriteTable(folder, "ItemTable", 4, [&](std::size_t i, RowWriter& row) {
        row.Number("Index", i)
            .Number("Nameidx", 4100 + i)
            .Number("ItemCommentIDX", 4200 + i)
            .Text("IconImg", name("item_", i));
        row.Number("Type", i).Number("Value", 200).Number("location", i == 2 ? 2 : 1).Number("Slot", i);
    });
    WriteTable(folder, "StringTable", 1000, [&](std::size_t i, RowWriter& row) {
        row.Number("Index", 4000 + i).Texts("language", 10, [&](std::size_t l) { return Phrase(l, i); });
    });
    WriteTable(folder, "UiLocalizedTable", 300, [&](std::size_t i, RowWriter& row) {
        row.Number("index", i).Texts("language", 10, [&](std::size_t l) { return Phrase(l, i); });
    });
    WriteTable(folder, "QuizkindTable", 6, [&](std::size_t i, RowWriter& row) {
        row.Number("Index", i)
            .Number("QuziNameidx", 4300 + i)
            .Number("QuziCommentIDX", 4400 + i)
            .Number("Taget", 1 + i % 3);
        // Max runs from 20 to 115, which keeps each range ascending and below the 118 rows of the
        // unit and element tables.
        row.Number("Min", 1)
            .Number("Max", 1 + i * 19)
            .Number("Total", 10)
            .Number("Good", 8)
            .Number("Middle", 5);
        row.Number("Wrong", 0);
    });
}

// The generated resources root: written on first use, removed with everything in it at exit.
class GeneratedTables {
public:
    // The process id and the row count in the name keep concurrent runs, and the sizes within one
    // run, out of each other's folders.
    explicit GeneratedTables(std::size_t noteRows)
        : _root(std::filesystem::temp_directory_path() /
                ("nuklets-tables-bench-" + std::to_string(::getpid()) + "-" + std::to_string(noteRows))) {
        WriteAllTables(_root / "Table", noteRows);
    }
    ~GeneratedTables() {
        // With the error_code overload a failed delete is ignored instead of throwing from a
        // destructor.
        std::error_code ignored;
        std::filesystem::remove_all(_root, ignored);
    }
    // Each object owns its folder. A copy's destructor would delete the files while the other
    // object still hands out their path.
    GeneratedTables(const GeneratedTables&) = delete;
    GeneratedTables& operator=(const GeneratedTables&) = delete;

    const std::filesystem::path& Root() const { return _root; }

private:
    std::filesystem::path _root;
};

// The size argument that stands for the game's own tables, as shipped, rather than generated ones.
constexpr std::int64_t kGameTables = 0;

// The tables with `noteRows` note-chart rows, written on first use; the game's own for kGameTables.
const std::filesystem::path& Root(std::size_t noteRows) {
    static const std::filesystem::path shipped = std::filesystem::path(NUKLETS_SOURCE_DIR) / "assets";
    // Returns before the map is touched, so the game's own assets never get an owner that would
    // delete them.
    if (noteRows == kGameTables) return shipped;
    static std::map<std::size_t, std::unique_ptr<GeneratedTables>> written;
    // Indexing the map creates an empty pointer for a new size, which the next line fills. The
    // returned path lives in the object behind that pointer, so it stays valid when further sizes
    // are added. The map is static, so the folders last until the program exits.
    std::unique_ptr<GeneratedTables>& tables = written[noteRows];
    if (!tables) tables = std::make_unique<GeneratedTables>(noteRows);
    return tables->Root();
}

void GameLoad(const std::filesystem::path& root) {
    engine::LogCapture quiet;
    engine::ResourceLoader resources(root);  // fresh, so that every load reads the files
    Framework::Table::DataTableMgr& tables = Framework::Table::DataTableMgr::Instance();
    // The manager is a singleton that is handed the address of a local loader, so the order
    // matters: initialize, set the resources, load, and terminate before the loader goes out of
    // scope. Terminate is part of the measured call.
    tables.Initialize(nullptr);
    tables.SetResources(&resources);
    // A failed load ends the whole program instead of yielding a misleading time. std::exit still
    // destroys static objects, so the generated folders are removed.
    if (!tables.LoadAll()) {
        std::fprintf(stderr, "tables_bench: LoadAll failed\n");
        std::exit(1);
    }
    // 10101 is the key NoteRow gives its first row: song 1 times 10000, plus 1 % 3 times 100, plus
    // 1. Passing the result to DoNotOptimize keeps the lookup from being dropped as unused.
    benchmark::DoNotOptimize(Framework::Table::TableHelper::GetNoteTable(10101));
    tables.Terminate();
}

void BareParse(const std::filesystem::path& root) {
    // Text and document are released at the end of each pass, so the peak heap of this side is
    // that of the most demanding single table, not the sum of all thirteen.
    for (std::string_view table : kTables) {
        std::ifstream stream(root / "Table" / (std::string(table) + ".xml"), std::ios::binary);
        std::ostringstream contents;
        contents << stream.rdbuf();
        // Moving the stream lets C++20 hand over its buffer instead of copying it. load_buffer
        // then makes its own copy of the text, so both are on the heap while the tree is built.
        const std::string text = std::move(contents).str();
        pugi::xml_document document;
        const pugi::xml_parse_result parsed = document.load_buffer(text.data(), text.size());
        // A file that could not be opened leaves an empty text, which pugixml rejects for having
        // no root element, so a missing table ends the program here as well.
        if (!parsed) std::exit(1);
        benchmark::DoNotOptimize(document.first_child());
    }
}

// Heap high-water mark of one call above what was in use before it.
using Load = void (*)(const std::filesystem::path& root);

std::size_t PeakHeapOf(Load load, const std::filesystem::path& root) {
    const std::size_t before = bench_support::g_heapNow;
    // Lowers the recorded peak to the present level, or a higher peak from an earlier load would
    // be reported again. With 10 MiB in use before and a peak of 34 MiB during the load, the
    // result is 24 MiB.
    bench_support::g_heapPeak = before;
    load(root);
    return bench_support::g_heapPeak - before;
}

void Measure(benchmark::State& state, Load load) {
    // Fetched before the loop, so generating the files is not timed.
    const std::filesystem::path& root = Root(static_cast<std::size_t>(state.range(0)));
    for (auto _ : state) load(root);
    // The peak comes from one extra load after the timed loop, which keeps resetting and reading
    // the counter out of the measured time.
    state.counters["peak_heap_MiB"] = static_cast<double>(PeakHeapOf(load, root)) / (1024.0 * 1024.0);
}

void BM_GameLoader(benchmark::State& state) {
    Measure(state, GameLoad);
}
void BM_BarePugixml(benchmark::State& state) {
    Measure(state, BareParse);
}
constexpr std::array<std::int64_t, 3> kNoteRowCounts = {1000, 3000, 6000};

// Repeated, since a whole load allocates and frees a great deal and the machine's noise shows.
void NoteRowCounts(benchmark::internal::Benchmark* benchmark) {
    benchmark->Arg(kGameTables);
    for (const std::int64_t rows : kNoteRowCounts) benchmark->Arg(rows);
    // Only the aggregates of the five repetitions are reported, and RatioReporter depends on the
    // median being among them.
    benchmark->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);
}
BENCHMARK(BM_GameLoader)->Apply(NoteRowCounts);
BENCHMARK(BM_BarePugixml)->Apply(NoteRowCounts);

// Prints as usual and keeps each benchmark's median time and peak heap (or its single run's) by
// name and size, for the ratios.
class RatioReporter : public benchmark::ConsoleReporter {
public:
    struct Figures {
        double time = 0;
        double peakHeapMiB = 0;
    };
    void ReportRuns(const std::vector<Run>& runs) override {
        for (const Run& run : runs) {
            // Accepts the median and plain single runs, and passes over the other aggregates such
            // as mean and standard deviation, which would overwrite the entry under the same key.
            const bool median = run.run_type == Run::RT_Aggregate && run.aggregate_name == "median";
            if (!median && run.run_type != Run::RT_Iteration) continue;
            const auto peak = run.counters.find("peak_heap_MiB");
            // The key has the form "BM_GameLoader/3000", which Find must build in the same way.
            // The time is in the benchmark's own unit, the same for both functions, so their ratio
            // needs no conversion. A run without the counter is stored with a peak of 0.
            figures[run.run_name.function_name + "/" + run.run_name.args] = {
                run.GetAdjustedRealTime(), peak == run.counters.end() ? 0.0 : double(peak->second)};
        }
        // The base class does the printing, so it has to be called or the console would show no
        // results.
        ConsoleReporter::ReportRuns(runs);
    }
    // Gives null for a benchmark that did not run, for example one excluded by a filter on the
    // command line. The pointer refers into the map.
    const Figures* Find(std::string_view function, std::int64_t rows) const {
        const auto it = figures.find(std::string(function) + "/" + std::to_string(rows));
        return it == figures.end() ? nullptr : &it->second;
    }
    std::map<std::string, Figures> figures;
};

// The growth of a benchmark's peak heap per note row between the smallest and the largest size.
void PrintGrowth(const RatioReporter& reporter, std::string_view function) {
    const RatioReporter::Figures* small = reporter.Find(function, kNoteRowCounts.front());
    const RatioReporter::Figures* large = reporter.Find(function, kNoteRowCounts.back());
    // Without both ends of the range there is no growth to compute, so nothing is printed.
    if (!small || !large) return;
    // Taking the difference of two sizes cancels the cost of the fixed-size tables. If the peak
    // rose from 12 MiB at 1000 rows to 62 MiB at 6000, that would be 50 * 1024 / 5000, or 10.24
    // KiB per row.
    const double rows = static_cast<double>(kNoteRowCounts.back() - kNoteRowCounts.front());
    // A string_view need not end in a null character, so its length is passed along through %.*s.
    std::printf("%.*s peak heap growth: %.2f KiB per note row\n", static_cast<int>(function.size()),
                function.data(), (large->peakHeapMiB - small->peakHeapMiB) * 1024.0 / rows);
}

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    RatioReporter reporter;
    // The reporter replaces the default console output and is filled during this call, so the
    // figures can be looked up only afterwards.
    benchmark::RunSpecifiedBenchmarks(&reporter);
    std::vector<std::int64_t> sizes{kGameTables};
    sizes.insert(sizes.end(), kNoteRowCounts.begin(), kNoteRowCounts.end());
    for (const std::int64_t rows : sizes) {
        const RatioReporter::Figures* game = reporter.Find("BM_GameLoader", rows);
        const RatioReporter::Figures* bare = reporter.Find("BM_BarePugixml", rows);
        // Sizes for which either side did not run are left out, since a ratio needs both.
        if (!game || !bare) continue;
        const std::string what =
            rows == kGameTables ? "the game's own tables" : std::to_string(rows) + " note rows";
        std::printf("%s: game loader / bare pugixml parse %.2fx; peak heap %.1f MiB against %.1f MiB\n",
                    what.c_str(), game->time / bare->time, game->peakHeapMiB, bare->peakHeapMiB);
    }
    PrintGrowth(reporter, "BM_GameLoader");
    PrintGrowth(reporter, "BM_BarePugixml");
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    // Linux gives ru_maxrss in KiB, so one division yields MiB. Unlike the peaks above, this
    // figure covers the whole process, including the generation of the tables.
    std::printf("peak RSS of the process: %.1f MiB\n", static_cast<double>(usage.ru_maxrss) / 1024.0);
    benchmark::Shutdown();
    return 0;
}
