// The drawing system: each frame, after the routines, it draws the world's graphics in the order
// its draw order collects them (engine/render/draw_order.h) onto the reference canvas fitted to
// the window (or the offscreen surface), takes the screenshots that are due, and shows the frame.
// F11 toggles full screen.
//
// It is also the screen of the blocking movie player (engine/movie/movie_player.h): while a movie
// plays, each of its frames is shown at once, full screen, fitted into the canvas's letterbox on
// black, in a window and offscreen alike. The world's clock stands still meanwhile, so screenshots
// go by the movie's: a frame t seconds into a movie begun at world time T is the picture of T + t.
//
// Offscreen, nobody sees a frame unless something looks at it, so the world is drawn only when a
// screenshot is due or Capture asks for the frame (drawing is nearly all of a headless frame's cost).
// Movie frames are always shown: the surface after a movie keeps its last picture, as a window does.
#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <vector>

#include "engine/core/color.h"
#include "engine/core/error.h"
#include "engine/host/frame_system.h"
#include "engine/movie/movie_screen.h"
#include "engine/render/bitmap.h"
#include "engine/render/canvas_mapping.h"
#include "engine/render/draw_order.h"
#include "engine/render/screenshot_request.h"
#include "engine/render/window.h"

union SDL_Event;

namespace engine {

class FontLibrary;
class LabelCache;
class Painter;
class PlatformEvents;
class World;

class Renderer final : public FrameSystem, public MovieScreen {
public:
    // Opens the window (or the offscreen surface); fails with the reason when it cannot.
    static Result<std::unique_ptr<Renderer>> Open(const WindowSettings& settings,
                                                  std::vector<ScreenshotRequest> screenshots, World& world,
                                                  const std::filesystem::path& fontFolder,
                                                  std::unique_ptr<DrawOrder> order);
    ~Renderer() override;

    // The renderer of the running application; null when none runs.
    static Renderer* Active();

    // Listens for the full-screen key and window changes.
    void Listen(PlatformEvents& events);
    // The frame's drawing: every frame in a window, offscreen only when a screenshot is due.
    void Draw() override;
    // Draws the world now, whatever the window (benchmarks, and Capture of a frame not yet drawn).
    void DrawWorld();
    // Skips drawing (movies too) while off (measurements of the rest of the frame).
    void SetEnabled(bool enabled) { _enabled = enabled; }
    // Offscreen, draws every frame as a window does (for measuring or watching the drawing itself).
    void SetDrawEveryFrame(bool every) { _drawEveryFrame = every; }
    // What each frame is drawn over: black, or another colour for a measurement (Painter::SetBackground).
    void SetBackground(Color colour);

    void BeginMovie(int width, int height) override;
    void PresentFrame(const MovieFrame& frame) override;
    void EndMovie() override;

    const CanvasMapping& Mapping() const { return _mapping; }
    // A window position as fractions of its size, in canvas units.
    Vec2 WindowFractionToCanvas(Vec2 fraction) const;

    // The frame on the surface: the world as it stands now (drawn first if the world has moved on
    // since it was last drawn), or the movie picture last shown.
    Result<Bitmap> Capture();
    Status SaveScreenshot(const std::filesystem::path& file);

    // Labels set so far (a label that does not change is set once, however often it is drawn).
    std::size_t LabelRasterizations() const;
    // Frames of the world drawn so far.
    std::uint64_t FramesDrawn() const { return _frame; }
    // SDL draw calls of the last frame.
    std::size_t LastDrawCount() const { return _lastDrawCount; }

private:
    Renderer(World& world, std::unique_ptr<Window> window, const std::filesystem::path& fontFolder,
             std::vector<ScreenshotRequest> screenshots, std::unique_ptr<DrawOrder> order);
    void OnEvent(const SDL_Event& event);
    void UpdateMapping();
    bool ScreenshotDue(double now, double slack) const;
    // Takes the screenshots due by `now` + `slack` (seconds of world real time) of what is drawn.
    void TakeDueScreenshots(double now, double slack);

    World& _world;
    std::unique_ptr<Window> _window;
    std::unique_ptr<Painter> _painter;
    std::unique_ptr<FontLibrary> _fonts;
    std::unique_ptr<LabelCache> _labels;
    std::shared_ptr<Renderer*> _self;  // the event listener's way back here
    CanvasMapping _mapping;
    std::unique_ptr<DrawOrder> _order;
    std::vector<ScreenshotRequest> _screenshots;  // not yet taken, soonest first
    std::uint64_t _frame = 0;
    double _movieStart = 0.0;  // world real time when the movie playing began
    std::size_t _lastDrawCount = 0;
    bool _enabled = true;
    bool _drawEveryFrame;  // a window's way; offscreen only when asked
    bool _stale = false;   // the world has run a frame since the surface was drawn
};

}  // namespace engine
