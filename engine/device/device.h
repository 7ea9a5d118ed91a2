// The device services the game asks of its host: keep the screen awake, landscape orientation,
// vibration, the device language, opening a web address, and quitting.
#pragma once

#include <string>
#include <string_view>

struct _SDL_Haptic;

namespace engine {

class AppLifecycle;

class Device {
public:
    // `headless`: no vibration motor is opened and addresses are logged instead of opened.
    Device(AppLifecycle& application, bool headless);
    ~Device();
    Device(const Device&) = delete;
    Device& operator=(const Device&) = delete;

    void KeepScreenOn(bool keepOn);
    // Landscape, the home button (or its side) to the right.
    void FixOrientationLandscapeLeft();

    // Prepares the vibration motor, where there is one; a log line where there is none.
    void InitializeVibration();
    // Vibrates once for `milliseconds`; without a motor it logs the first request instead.
    void Vibrate(int milliseconds);
    bool HasVibration() const { return _haptic != nullptr; }

    // The user's preferred UI language as a BCP-47 code such as "ko-KR"; "en" when unknown.
    std::string Language() const;

    // Opens `url` in the system browser. Only http and https addresses are opened.
    bool OpenUrl(std::string_view url);

    void Quit();

private:
    AppLifecycle& _application;
    bool _headless;
    ::_SDL_Haptic* _haptic = nullptr;
    bool _vibrationLogged = false;
};

}  // namespace engine
