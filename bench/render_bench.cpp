// The cost of drawing a busy screen: the stage map's 118 element buttons, each a textured image
// with a number label, on the headless software renderer. The frame's update and its drawing are
// measured apart, and the drawing is set against a bare SDL2 loop that copies the same number of
// textured quads of the same sizes (the floor any engine on this renderer pays). Goal: drawing
// within 1.3x of the bare loop, and no label set again while it does not change.
#include <SDL2/SDL.h>
#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "engine/render/bitmap.h"
#include "engine/render/renderer.h"
#include "engine/runtime/headless_driver.h"

namespace {

using namespace engine;

constexpr int kButtons = 118;
constexpr int kColumns = 18;
constexpr float kTile = 60.0f;
constexpr float kPitch = 64.0f;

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
    return text + "</node>\n";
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
    for (auto _ : state) screen.Driver().RunFrames(1);
    screen.Drawing().SetEnabled(true);
}
BENCHMARK(BM_StageMapFrameUpdate)->Unit(benchmark::kMicrosecond);

void BM_StageMapFrameDraw(benchmark::State& state) {
    StageMap& screen = Screen();
    const std::size_t setBefore = screen.Drawing().LabelRasterizations();
    for (auto _ : state) screen.Drawing().Draw();
    state.counters["quads"] = static_cast<double>(screen.Drawing().LastDrawCount());
    state.counters["labels_set_per_frame"] =
        static_cast<double>(screen.Drawing().LabelRasterizations() - setBefore) /
        static_cast<double>(state.iterations());
}
BENCHMARK(BM_StageMapFrameDraw)->Unit(benchmark::kMicrosecond);

// The same quads straight through SDL: one texture per label, one for the tiles.
void BM_BareSdlSameQuads(benchmark::State& state) {
    SDL_Surface* target = SDL_CreateRGBSurfaceWithFormat(0, 1280, 720, 32, SDL_PIXELFORMAT_RGBA32);
    SDL_Renderer* device = SDL_CreateSoftwareRenderer(target);
    const Bitmap tilePixels = TilePicture();
    SDL_Texture* tile = SDL_CreateTexture(device, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, 64, 64);
    SDL_UpdateTexture(tile, nullptr, tilePixels.Data(), tilePixels.Pitch());
    SDL_SetTextureBlendMode(tile, SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(tile, SDL_ScaleModeLinear);
    std::vector<SDL_Texture*> labels;
    for (int i = 0; i < kButtons; ++i) {
        const Bitmap label(i < 9 ? 12 : i < 99 ? 23 : 34, 27, {255, 255, 255, 128});
        SDL_Texture* texture = SDL_CreateTexture(device, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC,
                                                 label.Width(), label.Height());
        SDL_UpdateTexture(texture, nullptr, label.Data(), label.Pitch());
        SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
        labels.push_back(texture);
    }
    for (auto _ : state) {
        SDL_SetRenderDrawColor(device, 0, 0, 0, 255);
        SDL_RenderClear(device);
        for (int i = 0; i < kButtons; ++i) {
            const Vec2 at = TileCentre(i);
            const SDL_FRect box{at.x + 640.0f - kTile / 2, 360.0f - at.y - kTile / 2, kTile, kTile};
            SDL_RenderCopyF(device, tile, nullptr, &box);
            int w = 0, h = 0;
            SDL_QueryTexture(labels[static_cast<std::size_t>(i)], nullptr, nullptr, &w, &h);
            const SDL_FRect text{at.x + 640.0f - static_cast<float>(w) / 2,
                                 360.0f - at.y - static_cast<float>(h) / 2, static_cast<float>(w),
                                 static_cast<float>(h)};
            SDL_RenderCopyF(device, labels[static_cast<std::size_t>(i)], nullptr, &text);
        }
        SDL_RenderPresent(device);
    }
    for (SDL_Texture* texture : labels) SDL_DestroyTexture(texture);
    SDL_DestroyTexture(tile);
    SDL_DestroyRenderer(device);
    SDL_FreeSurface(target);
}
BENCHMARK(BM_BareSdlSameQuads)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
