// Costs of the engine's object model: instantiating templates, running frames over many nodes,
// and resuming many routines.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>

#include "engine/object/type_registry.h"
#include "engine/object/world.h"
#include "engine/resources/resource_loader.h"
#include "engine/resources/template_library.h"
#include "engine/routine/routine.h"

namespace {

using namespace engine;

// Never asks to tick, so it adds nodes and components to a world without per-frame work of its
// own. Its one setting gives the template benchmarks an attribute to read and convert.
struct Passive : Component {
    static constexpr std::string_view kTypeName = "Bench.Passive";
    std::string_view TypeName() const override { return kTypeName; }
    Status Configure(AttributeReader& settings) override { return settings.Read("value", value); }
    int value = 0;
};

struct Ticking : Component {
    static constexpr std::string_view kTypeName = "Bench.Ticking";
    std::string_view TypeName() const override { return kTypeName; }
    void OnCreate() override { SetTicking(true); }
    // DoNotOptimize keeps the compiler from dropping the increment, the only work a tick does
    // here.
    void Tick() override { benchmark::DoNotOptimize(++ticks); }
    int ticks = 0;
};

// One 60 Hz frame by hand. Time moves first so that ticks and routines see the new step, and
// destroyed nodes are flushed last, after everything that might still use them in this frame.
void RunFrame(World& world) {
    world.Time().Advance(1.0 / 60.0);
    world.StartPendingComponents();
    world.TickComponents();
    world.ResumeFrameRoutines();
    world.ResumeEndOfFrameRoutines();
    world.FlushDestroyed();
}

// 500 nodes: 25 groups of 19 leaves, each node with a configured component.
std::string FiveHundredNodeTemplate() {
    std::string text = "<node name=\"root\" position=\"0,0\">\n";
    // 25 groups plus 25 * 19 = 475 leaves make the 500 nodes with a component; the root that holds
    // them comes on top and has none.
    for (int group = 0; group < 25; ++group) {
        text += "  <node name=\"group_" + std::to_string(group) +
                "\" position=\"10,20\"><Passive value=\"1\"/>\n";
        for (int leaf = 0; leaf < 19; ++leaf) {
            text += "    <node name=\"img_" + std::to_string(leaf) +
                    "\" position=\"1,2\" scale=\"1,1\"><Passive value=\"" + std::to_string(leaf) +
                    "\"/></node>\n";
        }
        text += "  </node>\n";
    }
    return text + "</node>\n";
}

void BM_InstantiateTemplateOf500Nodes(benchmark::State& state) {
    TypeRegistry types;
    (void)types.Register<Passive>();
    ResourceLoader resources(std::filesystem::temp_directory_path());
    TemplateLibrary templates(resources, types);
    // Parsed once, outside the loop, so the timing covers instantiation alone.
    auto checked = templates.Parse(FiveHundredNodeTemplate(), "bench.xml");
    World world;
    for (auto _ : state) {
        Node* root = templates.Instantiate(*checked.Value(), world);
        benchmark::DoNotOptimize(root);
        // Tearing the tree down is kept off the clock, and the flush empties the world so that
        // each iteration starts from the same state.
        state.PauseTiming();
        world.Destroy(*root);
        world.FlushDestroyed();
        state.ResumeTiming();
    }
    state.SetItemsProcessed(state.iterations() * 500);
}
BENCHMARK(BM_InstantiateTemplateOf500Nodes)->Unit(benchmark::kMicrosecond);

void BM_ParseAndCheckTemplateOf500Nodes(benchmark::State& state) {
    TypeRegistry types;
    (void)types.Register<Passive>();
    ResourceLoader resources(std::filesystem::temp_directory_path());
    TemplateLibrary templates(resources, types);
    // The text is built beforehand, leaving only parsing and checking in the timed loop.
    const std::string text = FiveHundredNodeTemplate();
    for (auto _ : state) benchmark::DoNotOptimize(templates.Parse(text, "bench.xml"));
}
BENCHMARK(BM_ParseAndCheckTemplateOf500Nodes)->Unit(benchmark::kMicrosecond);

void BM_FrameOver10000NodesWith200Ticking(benchmark::State& state) {
    World world;
    // 100 trees of one root and 99 leaves give 10000 nodes; two Ticking components on each root
    // give the 200.
    for (int tree = 0; tree < 100; ++tree) {
        Node* root = world.CreateNode("tree");
        for (int i = 0; i < 99; ++i) world.CreateNode("leaf", root)->AddComponent<Passive>();
        for (int i = 0; i < 2; ++i) root->AddComponent<Ticking>();
    }
    // An untimed first frame starts the pending components, so that one-off cost stays out of the
    // measured frames.
    RunFrame(world);
    for (auto _ : state) RunFrame(world);
}
BENCHMARK(BM_FrameOver10000NodesWith200Ticking)->Unit(benchmark::kMicrosecond);

// Never finishes, so the number of waiting routines stays the same from one iteration to the next.
Routine Forever() {
    for (;;) co_await NextFrame{};
}

void BM_Resume10000RoutinesInOneFrame(benchmark::State& state) {
    World world;
    Component* host = world.CreateNode("host")->AddComponent<Passive>();
    for (int i = 0; i < 10000; ++i) host->StartRoutine("r", Forever());
    world.Time().Advance(1.0 / 60.0);
    for (auto _ : state) {
        world.Time().Advance(1.0 / 60.0);
        // Called directly instead of through RunFrame, to leave ticking and flushing out of the
        // figure.
        world.ResumeFrameRoutines();
    }
    // Counts single resumes, so the reported rate is routines per second, not frames.
    state.SetItemsProcessed(state.iterations() * 10000);
}
BENCHMARK(BM_Resume10000RoutinesInOneFrame)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
