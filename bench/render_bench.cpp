// The cost of drawing a busy screen: the stage map's 118 element buttons, each a textured image
// with a number label, on the headless software renderer. The frame's update and its drawing are
// measured apart, and the drawing is set against a bare SDL2 loop that copies the same number of
// textured quads of the same sizes (the floor any engine on this renderer pays). Goal: drawing
// within 1.3x of the bare loop, and no label set again while it does not change.
//
// The same screen with a dozen busy particle emitters over it measures whole frames with effects
// and counts the C++ heap allocations each makes: in steady state (emitters full, particles dying
// and being born every frame) the goal is none.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "bench/bare_sdl_quads.h"
#include "bench/frame_counts.h"
#include "engine/object/node.h"
#include "engine/render/bitmap.h"
#include "engine/render/renderer.h"
#include "engine/runtime/headless_driver.h"

namespace {

using namespace engine;

constexpr int kButtons = 118;
constexpr int kColumns = 18;
constexpr float kTile = 60.0f;
constexpr float kPitch = 64.0f;
constexpr int kEmitters = 12;

engine::Vec2 TileCentre(int index) {
    return {(static_cast<float>(index % kColumns) - 8.5f) * kPitch,
            250.0f - static_cast<float>(index / kColumns) * kPitch};
}

std::string StageMapTemplate() {
    std::string text = "<node name=\"UIStage\"><Canvas/>\n";
    for (int i = 0; i < kButtons; ++i) {
        const Vec2 at = TileCentre(i);
        text += "<node name=\"btn_stage_" + std::to_string(i + 1) + "\" position=\"" + std::to_string(at.x) +
                "," + std::to_string(at.y) + "\" size=\"60,60\"><Image sprite=\"bench/tile\"/><Button/>" +
                "<node name=\"txt_number\"><Text text=\"" + std::to_string(i + 1) +
                "\" size=\"20\" align=\"center\"/></node></node>\n";
    }
    // Off until the effects benchmark: looping emitters as busy as the play screen's hit effects.
    text += "<node name=\"effects\" active=\"false\">\n";
    for (int i = 0; i < kEmitters; ++i) {
        text += "<node name=\"fx_" + std::to_string(i) + "\" position=\"" + std::to_string(-550 + 100 * i) +
                ",0\"><ParticleSystem loop=\"true\" rate=\"90\" lifetime=\"0.6,1.2\" speed=\"40,160\" " +
                "size=\"36,8\" startColor=\"#ffe080\" endColor=\"#ff800000\" gravity=\"0,-120\" " +
                "texture=\"Textures/bench/spark\" blend=\"additive\" maxParticles=\"120\"/></node>\n";
    }
    return text + "</node></node>\n";
}

Bitmap TilePicture() {
    Bitmap tile(64, 64, {40, 90, 160, 255});
    tile.Fill(4, 4, 56, 56, {90, 150, 220, 255});
    return tile;
}

// One headless game with the screen built and every label already set.
class StageMap {
public:
    StageMap() {
        _root = std::filesystem::temp_directory_path() /
                ("nuklets-render-bench-" + std::to_string(std::random_device{}()));
        std::filesystem::create_directories(_root / "Textures" / "bench");
        std::filesystem::create_directories(_root / "data");
        // The game's own fonts, from the source tree this file sits in.
        std::error_code ignored;
        std::filesystem::create_directory_symlink(
            std::filesystem::path(__FILE__).parent_path().parent_path() / "assets" / "Fonts", _root / "Fonts",
            ignored);
        (void)TilePicture().SavePng(_root / "Textures" / "bench" / "tile.png");
        (void)Bitmap(16, 16, {255, 255, 255, 200}).SavePng(_root / "Textures" / "bench" / "spark.png");
        RuntimeOptions options;
        options.assetsRoot = _root;
        options.dataFolder = _root / "data";
        _driver = std::make_unique<HeadlessDriver>(options);
        _driver->Start();
        auto checked = _driver->GetRuntime().Templates().Parse(StageMapTemplate(), "stage_map.xml");
        if (checked) _driver->GetRuntime().Templates().Instantiate(*checked.Value(), _driver->GetWorld());
        _driver->RunFrames(2);
    }
    ~StageMap() {
        _driver.reset();
        std::error_code ignored;
        std::filesystem::remove_all(_root, ignored);
    }
    HeadlessDriver& Driver() { return *_driver; }
    Renderer& Drawing() { return *Renderer::Active(); }
    Node& Effects() { return *_driver->GetWorld().FindNode("effects"); }

private:
    std::filesystem::path _root;
    std::unique_ptr<HeadlessDriver> _driver;
};

StageMap& Screen() {
    static StageMap screen;
    return screen;
}

// Everything of a frame but the drawing: events, touches to the controls, ticks, routines.
void BM_StageMapFrameUpdate(benchmark::State& state) {
    StageMap& screen = Screen();
    screen.Drawing().SetEnabled(false);
    const bench_support::FrameCounts counts;
    for (auto _ : state) screen.Driver().RunFrames(1);
    counts.Report(state);
    screen.Drawing().SetEnabled(true);
}
BENCHMARK(BM_StageMapFrameUpdate)->Unit(benchmark::kMicrosecond);

void BM_StageMapFrameDraw(benchmark::State& state) {
    StageMap& screen = Screen();
    const std::size_t setBefore = screen.Drawing().LabelRasterizations();
    const bench_support::FrameCounts counts;
    for (auto _ : state) screen.Drawing().DrawWorld();
    counts.Report(state, screen.Drawing().LastDrawCount(),
                  screen.Drawing().LabelRasterizations() - setBefore);
}
BENCHMARK(BM_StageMapFrameDraw)->Unit(benchmark::kMicrosecond);

// Whole frames (update and drawing) with the emitters running, once they have filled up.
void BM_StageMapFrameWithEffects(benchmark::State& state) {
    StageMap& screen = Screen();
    screen.Effects().SetActive(true);
    screen.Drawing().SetDrawEveryFrame(true);
    screen.Driver().RunFrames(180);
    const std::size_t setBefore = screen.Drawing().LabelRasterizations();
    const bench_support::FrameCounts counts;
    for (auto _ : state) screen.Driver().RunFrames(1);
    counts.Report(state, screen.Drawing().LastDrawCount(),
                  screen.Drawing().LabelRasterizations() - setBefore);
    screen.Drawing().SetDrawEveryFrame(false);
    screen.Effects().SetActive(false);
}
BENCHMARK(BM_StageMapFrameWithEffects)->Unit(benchmark::kMicrosecond);

// The same quads straight through SDL: one texture per label, one for the tiles.
void BM_BareSdlSameQuads(benchmark::State& state) {
    std::vector<Bitmap> pictures{TilePicture()};
    std::vector<bench_support::BareQuad> quads;
    for (int i = 0; i < kButtons; ++i) {
        const Vec2 at = TileCentre(i);
        quads.push_back({0, {at.x + 640.0f - kTile / 2, 360.0f - at.y - kTile / 2, kTile, kTile}});
        const Bitmap label(i < 9 ? 12 : i < 99 ? 23 : 34, 27, {255, 255, 255, 128});
        const float w = static_cast<float>(label.Width());
        const float h = static_cast<float>(label.Height());
        quads.push_back({pictures.size(), {at.x + 640.0f - w / 2, 360.0f - at.y - h / 2, w, h}});
        pictures.push_back(label);
    }
    bench_support::BareSdlQuads bare(pictures, std::move(quads));
    const bench_support::FrameCounts counts;
    for (auto _ : state) bare.DrawFrame();
    counts.Report(state, bare.QuadCount());
}
BENCHMARK(BM_BareSdlSameQuads)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
