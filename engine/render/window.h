// Where frames go: a resizable, high-DPI aware window with its hardware renderer, or, for a
// headless run, an offscreen surface drawn by SDL's software renderer (no display needed).
#pragma once

#include <memory>
#include <string>

#include "engine/core/error.h"
#include "engine/render/bitmap.h"

struct SDL_Renderer;
struct SDL_Surface;
struct SDL_Window;

namespace engine {

struct WindowSettings {
    bool headless = false;
    bool fullscreen = false;
    int width = 1280;  // window size in screen points, or the offscreen surface in pixels
    int height = 720;
    std::string title;
};

class Window {
public:
    // Fails with a message that says what to do, e.g. when there is no display to open a window on.
    static Result<std::unique_ptr<Window>> Open(const WindowSettings& settings);
    ~Window();
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    SDL_Renderer* Device() const { return _device; }
    bool Headless() const { return _window == nullptr; }
    // The drawable size in pixels (larger than the window's size in points on high-DPI screens).
    void OutputSize(int& width, int& height) const;
    // Output pixels per window point, for turning mouse positions into pixels.
    float PixelsPerPoint() const;

    void ToggleFullscreen();
    bool Fullscreen() const;

    // The surface drawn onto offscreen; null in a window.
    SDL_Surface* Offscreen() const { return _surface; }
    // The frame drawn so far (call before Present).
    Result<Bitmap> ReadPixels() const;
    void Present();

private:
    Window() = default;
    SDL_Window* _window = nullptr;
    SDL_Surface* _surface = nullptr;  // headless only
    SDL_Renderer* _device = nullptr;
    bool _videoStarted = false;
};

}  // namespace engine
