// A frame of the title screen, the first screen a player can touch, in the real game headless at
// 1280x720 on the software renderer: the frame's update (events, controls, ticks, routines) and its
// drawing measured apart, and the drawing set against a bare SDL2 loop that makes as many copies
// over the same pixels.
//
// To build the bare loop's copies, each graphic of the screen is drawn alone once: that tells how
// many copies it makes and what it puts where. Its box of pixels is cut into as many strips, each
// a texture of exactly its size (so no copy scales) holding those pixels, opaque where the graphic
// drew and clear elsewhere, as the game's pictures mostly are.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "app_root/game_entry.h"
#include "bench/bare_sdl_quads.h"
#include "bench/frame_counts.h"
#include "engine/render/graphic.h"
#include "engine/render/renderer.h"
#include "engine/runtime/headless_driver.h"
#include "engine/ui/draw_list.h"
#include "scenes/scene_mgr.h"

namespace {

using namespace engine;
using Framework::Scene::SceneID;
using Framework::Scene::SceneMgr;

struct PixelBox {
    int left = 0, top = 0, width = 0, height = 0;
};

bool Drawn(Rgba pixel) {
    return pixel.r != 0 || pixel.g != 0 || pixel.b != 0;
}

// The smallest box holding every pixel that is not the black of a cleared frame; empty if none is.
PixelBox Footprint(const Bitmap& frame) {
    int left = frame.Width(), top = frame.Height(), right = -1, bottom = -1;
    for (int y = 0; y < frame.Height(); ++y) {
        for (int x = 0; x < frame.Width(); ++x) {
            if (!Drawn(frame.At(x, y))) continue;
            left = std::min(left, x);
            right = std::max(right, x);
            top = std::min(top, y);
            bottom = std::max(bottom, y);
        }
    }
    if (right < 0) return {};
    return {left, top, right - left + 1, bottom - top + 1};
}

Bitmap Cut(const Bitmap& frame, const PixelBox& box) {
    Bitmap piece(box.width, box.height);
    for (int y = 0; y < box.height; ++y) {
        for (int x = 0; x < box.width; ++x) {
            Rgba pixel = frame.At(box.left + x, box.top + y);
            pixel.a = Drawn(pixel) ? 255 : 0;
            piece.Set(x, y, pixel);
        }
    }
    return piece;
}

struct BareScreen {
    std::vector<Bitmap> pictures;
    std::vector<bench_support::BareQuad> quads;

    // `copies` strips over `box`, top to bottom, each of whole pixels.
    void AddStrips(const Bitmap& frame, const PixelBox& box, std::size_t copies) {
        const int count = static_cast<int>(copies);
        for (int i = 0; i < count; ++i) {
            const int top = box.top + box.height * i / count;
            const int bottom = box.top + box.height * (i + 1) / count;
            if (bottom == top) continue;
            const PixelBox strip{box.left, top, box.width, bottom - top};
            quads.push_back({pictures.size(),
                             {static_cast<float>(strip.left), static_cast<float>(strip.top),
                              static_cast<float>(strip.width), static_cast<float>(strip.height)}});
            pictures.push_back(Cut(frame, strip));
        }
    }
};

// The game from its start to a settled title screen, with the drawing of every frame on.
class TitleScreen {
public:
    TitleScreen() {
        _data = std::filesystem::temp_directory_path() /
                ("nuklets-title-bench-" + std::to_string(std::random_device{}()));
        RuntimeOptions options;
        options.assetsRoot = std::filesystem::path(NUKLETS_SOURCE_DIR) / "assets";
        options.dataFolder = _data;
        _driver = std::make_unique<HeadlessDriver>(options);
        Framework::RegisterGame(_driver->GetRuntime());
        _driver->Start();
        _reached = _driver->RunUntil(
            [] {
                const SceneMgr* scenes = SceneMgr::RegisteredInstance();
                return scenes && scenes->CurrentSceneID() == SceneID::INTRO && scenes->CurrentScene();
            },
            60 * 30);
        _driver->RunSeconds(2.0);  // the banner ad comes up a little after the title
    }
    ~TitleScreen() {
        _driver.reset();
        std::error_code ignored;
        std::filesystem::remove_all(_data, ignored);
    }
    bool Reached() const { return _reached; }
    HeadlessDriver& Driver() { return *_driver; }
    Renderer& Drawing() { return *Renderer::Active(); }

    // A graphic that covers no pixel (a clear one) still makes its copies; they go to a 1x1 corner.
    BareScreen Bare() {
        DrawList list;
        list.Collect(_driver->GetWorld());
        std::vector<Graphic*> graphics;
        for (const DrawItem& item : list.Items()) graphics.push_back(item.graphic);
        for (Graphic* graphic : graphics) graphic->SetEnabled(false);
        BareScreen bare;
        for (Graphic* graphic : graphics) {
            graphic->SetEnabled(true);
            Drawing().DrawWorld();
            graphic->SetEnabled(false);
            Result<Bitmap> frame = Drawing().Capture();
            if (!frame) continue;
            const PixelBox box = Footprint(frame.Value());
            bare.AddStrips(frame.Value(), box.width > 0 ? box : PixelBox{0, 0, 1, 1},
                           Drawing().LastDrawCount());
        }
        for (Graphic* graphic : graphics) graphic->SetEnabled(true);
        Drawing().DrawWorld();
        return bare;
    }

private:
    std::filesystem::path _data;
    std::unique_ptr<HeadlessDriver> _driver;
    bool _reached = false;
};

TitleScreen& Screen() {
    static TitleScreen screen;
    return screen;
}

void BM_TitleFrameUpdate(benchmark::State& state) {
    TitleScreen& screen = Screen();
    if (!screen.Reached()) return state.SkipWithError("the game did not reach its title screen");
    screen.Drawing().SetEnabled(false);
    const bench_support::FrameCounts counts;
    for (auto _ : state) screen.Driver().RunFrames(1);
    counts.Report(state);
    screen.Drawing().SetEnabled(true);
}
BENCHMARK(BM_TitleFrameUpdate)->Unit(benchmark::kMicrosecond);

void BM_TitleFrameDraw(benchmark::State& state) {
    TitleScreen& screen = Screen();
    if (!screen.Reached()) return state.SkipWithError("the game did not reach its title screen");
    const bench_support::FrameCounts counts;
    for (auto _ : state) screen.Drawing().DrawWorld();
    counts.Report(state, screen.Drawing().LastDrawCount());
}
BENCHMARK(BM_TitleFrameDraw)->Unit(benchmark::kMicrosecond);

void BM_BareSdlTitleQuads(benchmark::State& state) {
    TitleScreen& screen = Screen();
    if (!screen.Reached()) return state.SkipWithError("the game did not reach its title screen");
    BareScreen like = screen.Bare();
    bench_support::BareSdlQuads bare(like.pictures, std::move(like.quads));
    const bench_support::FrameCounts counts;
    for (auto _ : state) bare.DrawFrame();
    counts.Report(state, bare.QuadCount());
}
BENCHMARK(BM_BareSdlTitleQuads)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
