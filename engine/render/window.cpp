/*
 * Opens the surface that frames are drawn to, either a real window or an offscreen bitmap, and
 * gives both the same SDL renderer interface. Open fills the object step by step, and the
 * destructor releases whatever was reached. Sizes and pixels are read through the renderer, so
 * they work in both modes, while the fullscreen calls do nothing without a window.
 */
#include "engine/render/window.h"

#include <SDL.h>

#include <string>

#include "engine/core/log.h"

namespace engine {
namespace {

std::string SdlError() {
    return SDL_GetError();
}

}  // namespace

Result<std::unique_ptr<Window>> Window::Open(const WindowSettings& settings) {
    // Owned from the start, so each early return below destroys the partly opened window and
    // releases just what it already holds.
    std::unique_ptr<Window> window(new Window());
    if (settings.headless) {
        window->_surface =
            SDL_CreateRGBSurfaceWithFormat(0, settings.width, settings.height, 32, SDL_PIXELFORMAT_RGBA32);
        if (!window->_surface) return Error{"cannot make the offscreen surface: " + SdlError()};
        // This renderer draws straight into the surface's memory, so the surface must live as long
        // as it does. The video subsystem is not started on this path.
        window->_device = SDL_CreateSoftwareRenderer(window->_surface);
        if (!window->_device) return Error{"cannot make the software renderer: " + SdlError()};
        SDL_SetRenderDrawBlendMode(window->_device, SDL_BLENDMODE_BLEND);
        return window;
    }
    SDL_SetHint(SDL_HINT_ORIENTATIONS, "LandscapeLeft LandscapeRight");
    // DPI awareness is settled when the video subsystem starts, so the hint has to come before it.
    SDL_SetHint(SDL_HINT_WINDOWS_DPI_AWARENESS, "permonitorv2");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        return Error{"no display to open a window on (" + SdlError() +
                     "); run with --headless to draw offscreen"};
    }
    // Recorded at once, so the destructor shuts the subsystem down even if a later step fails.
    window->_videoStarted = true;
    // With no display SDL falls back to drivers that show nothing; a player would wait for ever.
    const std::string driver = SDL_GetCurrentVideoDriver() ? SDL_GetCurrentVideoDriver() : "";
    if (driver == "offscreen" || driver == "dummy") {
        return Error{"no display to open a window on (SDL's video driver is '" + driver +
                     "'); run with --headless to draw offscreen"};
    }
    Uint32 flags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    if (settings.fullscreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
    window->_window = SDL_CreateWindow(settings.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                       settings.width, settings.height, flags);
    if (!window->_window) {
        return Error{"cannot open a window (" + SdlError() + "); run with --headless to draw offscreen"};
    }
    // Presenting waits for the display's refresh where the renderer can: no tearing, and a still
    // screen does not draw faster than it is shown.
    window->_device =
        SDL_CreateRenderer(window->_window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
    // Each attempt asks for less: first vsync is dropped, then hardware acceleration.
    if (!window->_device) window->_device = SDL_CreateRenderer(window->_window, -1, SDL_RENDERER_ACCELERATED);
    if (!window->_device) window->_device = SDL_CreateRenderer(window->_window, -1, SDL_RENDERER_SOFTWARE);
    if (!window->_device) return Error{"cannot make a renderer for the window: " + SdlError()};
    SDL_RendererInfo info{};
    // Read back from the renderer, because one of the fallbacks may have been taken and the
    // request alone proves nothing.
    const bool vsync =
        SDL_GetRendererInfo(window->_device, &info) == 0 && (info.flags & SDL_RENDERER_PRESENTVSYNC);
    LogInfo(
        std::string("Window - ") + (info.name ? info.name : "renderer") +
        (vsync ? ", frames wait for the display's refresh" : ", no vsync: frames are paced by the clock"));
    SDL_SetRenderDrawBlendMode(window->_device, SDL_BLENDMODE_BLEND);
    return window;
}

// Released in reverse order of dependence: the renderer draws into the surface or window, and the
// window needs the video subsystem.
Window::~Window() {
    if (_device) SDL_DestroyRenderer(_device);
    if (_surface) SDL_FreeSurface(_surface);
    if (_window) SDL_DestroyWindow(_window);
    if (_videoStarted) SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

void Window::OutputSize(int& width, int& height) const {
    if (SDL_GetRendererOutputSize(_device, &width, &height) == 0) return;
    // If the query fails, the offscreen surface still knows its size; a window reports 1 x 1, so
    // callers do not get a zero to divide by.
    width = _surface ? _surface->w : 1;
    height = _surface ? _surface->h : 1;
}

// Compares the drawable width with the window's width in points: 2560 pixels over 1280 points
// gives 2. Offscreen, or when the window reports no width, the ratio is 1.
float Window::PixelsPerPoint() const {
    if (!_window) return 1.0f;
    int points = 0, unused = 0, pixels = 0;
    SDL_GetWindowSize(_window, &points, &unused);
    OutputSize(pixels, unused);
    return points > 0 ? static_cast<float>(pixels) / static_cast<float>(points) : 1.0f;
}

void Window::ToggleFullscreen() {
    if (!_window) return;
    // A flag of 0 returns to a plain window.
    SDL_SetWindowFullscreen(_window, Fullscreen() ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP);
}

bool Window::Fullscreen() const {
    return _window && (SDL_GetWindowFlags(_window) & SDL_WINDOW_FULLSCREEN_DESKTOP) != 0;
}

Result<Bitmap> Window::ReadPixels() const {
    int width = 0, height = 0;
    OutputSize(width, height);
    // Sized from the renderer's output, so a high-DPI window is read in real pixels. Read the
    // frame before Present, after which SDL does not guarantee the back buffer's contents.
    Bitmap frame(width, height);
    if (SDL_RenderReadPixels(_device, nullptr, SDL_PIXELFORMAT_RGBA32, frame.Data(), frame.Pitch()) != 0) {
        return Error{"cannot read the frame: " + SdlError()};
    }
    return frame;
}

void Window::Present() {
    SDL_RenderPresent(_device);
}

}  // namespace engine
