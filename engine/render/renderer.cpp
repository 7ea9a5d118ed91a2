/*
 * Takes each frame from the world to the screen: it refits the canvas mapping to the output size,
 * clears through the painter, lets the collected graphics draw themselves, saves the screenshots
 * that are due and presents. Movie pictures take a parallel path that shares the mapping, painter
 * and screenshot queue. A frame that Draw skips is marked stale, so that Capture draws the world
 * before reading pixels. The queue is sorted by time, so only its front is tested for being due.
 */
#include "engine/render/renderer.h"

#include <SDL.h>

#include <algorithm>

#include "engine/core/log.h"
#include "engine/host/app_lifecycle.h"
#include "engine/host/platform_events.h"
#include "engine/object/world.h"
#include "engine/render/font_library.h"
#include "engine/render/graphic.h"
#include "engine/render/label_cache.h"
#include "engine/render/painter.h"
#include "engine/render/window.h"

namespace engine {
namespace {

// Device copies of gone textures and labels not drawn for a while are let go this often.
constexpr std::uint64_t kSweepFrames = 120;
// Counted in drawn frames, as _frame is, so labels do not age while offscreen drawing is skipped.
constexpr std::uint64_t kLabelIdleFrames = 600;

Renderer* g_active = nullptr;

}  // namespace

Result<std::unique_ptr<Renderer>> Renderer::Open(const WindowSettings& settings,
                                                 std::vector<ScreenshotRequest> screenshots, World& world,
                                                 const std::filesystem::path& fontFolder,
                                                 std::unique_ptr<DrawOrder> order) {
    auto window = Window::Open(settings);
    if (!window) return window.GetError();
    std::stable_sort(
        screenshots.begin(), screenshots.end(),
        [](const ScreenshotRequest& a, const ScreenshotRequest& b) { return a.seconds < b.seconds; });
    return std::unique_ptr<Renderer>(
        new Renderer(world, std::move(window).Value(), fontFolder, std::move(screenshots), std::move(order)));
}

// The initializers read _window and _fonts, so both must stay declared before the members built
// from them.
Renderer::Renderer(World& world, std::unique_ptr<Window> window, const std::filesystem::path& fontFolder,
                   std::vector<ScreenshotRequest> screenshots, std::unique_ptr<DrawOrder> order)
    : _world(world),
      _window(std::move(window)),
      _painter(std::make_unique<Painter>(_window->Device(), _window->Offscreen())),
      _fonts(std::make_unique<FontLibrary>(fontFolder)),
      _labels(std::make_unique<LabelCache>(_window->Device(), *_fonts)),
      _self(std::make_shared<Renderer*>(this)),
      _order(std::move(order)),
      _screenshots(std::move(screenshots)),
      _drawEveryFrame(!_window->Headless()) {
    UpdateMapping();
    g_active = this;
}

Renderer::~Renderer() {
    *_self = nullptr;
    // A renderer constructed later has replaced the pointer, and must stay active when this one
    // goes.
    if (g_active == this) g_active = nullptr;
    for (const ScreenshotRequest& request : _screenshots) {
        LogWarning("Renderer - no screenshot " + request.file.string() + ": the run ended before " +
                   std::to_string(request.seconds) + " s");
    }
    // Device textures go before the device.
    _labels.reset();
    _painter.reset();
}

Renderer* Renderer::Active() {
    return g_active;
}

void Renderer::Listen(PlatformEvents& events) {
    // The listener shares ownership of the _self holder, not of the renderer: the destructor nulls
    // it, so an event arriving later finds null and is ignored.
    events.AddListener([self = _self](const SDL_Event& event) {
        if (*self) (*self)->OnEvent(event);
    });
}

void Renderer::OnEvent(const SDL_Event& event) {
    if (event.type == SDL_KEYDOWN && event.key.keysym.sym == SDLK_F11 && !event.key.repeat)
        _window->ToggleFullscreen();
}

void Renderer::UpdateMapping() {
    int width = 0;
    int height = 0;
    _window->OutputSize(width, height);
    if (width != _mapping.OutputWidth() || height != _mapping.OutputHeight())
        _mapping = CanvasMapping(width, height);
}

Vec2 Renderer::WindowFractionToCanvas(Vec2 fraction) const {
    return _mapping.ToCanvas({fraction.x * static_cast<float>(_mapping.OutputWidth()),
                              fraction.y * static_cast<float>(_mapping.OutputHeight())});
}

void Renderer::Draw() {
    if (!_enabled) return;
    const FrameTime& time = _world.Time();
    // Half a frame of slack, as for the quit-after-seconds limit, so "@2" at 60 fps is frame 120.
    const double now = time.RealTime();
    // At 60 fps the slack is about 0.0083 s, so a request for 2 s is due from a clock of about
    // 1.9917 s, even if the summed frame times fall just short of 2.
    const double slack = time.UnscaledDeltaTime() * 0.5;
    if (!_drawEveryFrame && !ScreenshotDue(now, slack)) {
        _stale = true;
        return;
    }
    DrawWorld();
    // Taken before Present, because SDL does not promise that the back buffer keeps its contents
    // once it has been presented.
    TakeDueScreenshots(now, slack);
    _window->Present();
}

void Renderer::DrawWorld() {
    ++_frame;
    _stale = false;
    UpdateMapping();
    _painter->BeginFrame(_mapping);
    // Starts as none, matching the whole viewport that BeginFrame leaves, so SetClip is called
    // only where the clip changes from one item to the next.
    std::optional<Rect> clip;
    for (const DrawItem& item : _order->Collect(_world)) {
        if (item.clip != clip) {
            clip = item.clip;
            _painter->SetClip(clip);
        }
        DrawContext context{*_painter, *_labels, item.layout.toCanvas, item.layout.rect, _frame};
        item.graphic->Draw(context);
    }
    _lastDrawCount = _painter->DrawCount();
    if (_frame % kSweepFrames == 0) {
        _painter->ReleaseUnused();
        _labels->Sweep(_frame, kLabelIdleFrames);
    }
}

void Renderer::SetBackground(Color colour) {
    _painter->SetBackground(colour);
}

void Renderer::BeginMovie(int /*width*/, int /*height*/) {
    _movieStart = _world.Time().RealTime();
}

void Renderer::PresentFrame(const MovieFrame& frame) {
    if (!_enabled) return;
    UpdateMapping();
    _painter->BeginFrame(_mapping);
    _painter->DrawPicture(frame.width, frame.height, frame.rgba);
    _lastDrawCount = _painter->DrawCount();
    // Keeps Capture from drawing the world over the movie picture when world frames were skipped
    // before the movie.
    _stale = false;
    // In a movie begun at 10 s, the frame for 2.5 s takes the requests up to 12.5 s; no slack is
    // added.
    TakeDueScreenshots(_movieStart + frame.seconds, 0.0);
    _window->Present();
}

void Renderer::EndMovie() {
    _painter->ReleasePicture();
}

bool Renderer::ScreenshotDue(double now, double slack) const {
    return !_screenshots.empty() && _screenshots.front().seconds <= now + slack;
}

void Renderer::TakeDueScreenshots(double now, double slack) {
    while (ScreenshotDue(now, slack)) {
        const ScreenshotRequest request = _screenshots.front();
        // Removed before saving, so a failed save is not retried and the destructor does not
        // report it as never reached. Several requests due together all save this same frame.
        _screenshots.erase(_screenshots.begin());
        if (Status saved = SaveScreenshot(request.file); !saved) {
            LogError("Renderer - screenshot failed: " + saved.GetError().Describe());
            if (AppLifecycle* lifecycle = _world.GetServices().lifecycle) lifecycle->ReportFailure(1);
        } else {
            LogInfo("Renderer - screenshot " + request.file.string() + " at " + std::to_string(now) + " s");
        }
    }
}

Result<Bitmap> Renderer::Capture() {
    if (_stale) DrawWorld();
    return _window->ReadPixels();
}

Status Renderer::SaveScreenshot(const std::filesystem::path& file) {
    Result<Bitmap> frame = Capture();
    if (!frame) return frame.GetError();
    return frame.Value().SavePng(file);
}

std::size_t Renderer::LabelRasterizations() const {
    return _labels->RasterizeCount();
}

}  // namespace engine
