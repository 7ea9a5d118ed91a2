/*
 * Passes the game's host requests to SDL and hands quitting to the application's lifecycle object.
 * The haptic handle ties the vibration methods together: InitializeVibration fills it, Vibrate
 * plays on it and the destructor releases it. While it is non-null, this object also holds one
 * reference on SDL's haptic subsystem.
 */
#include "engine/device/device.h"

#include <SDL.h>

#include "engine/core/log.h"
#include "engine/host/app_lifecycle.h"

namespace engine {

Device::Device(AppLifecycle& application, bool headless) : _application(application), _headless(headless) {}

Device::~Device() {
    if (_haptic) {
        SDL_HapticClose(_haptic);
        SDL_QuitSubSystem(SDL_INIT_HAPTIC);
    }
}

void Device::KeepScreenOn(bool keepOn) {
    if (keepOn) {
        SDL_DisableScreenSaver();
    } else {
        SDL_EnableScreenSaver();
    }
}

void Device::FixOrientationLandscapeLeft() {
    SDL_SetHint(SDL_HINT_ORIENTATIONS, "LandscapeLeft");
}

void Device::InitializeVibration() {
    if (_haptic || _headless) return;
    if (SDL_InitSubSystem(SDL_INIT_HAPTIC) != 0) return;
    if (SDL_NumHaptics() > 0) _haptic = SDL_HapticOpen(0);
    // A motor that opens but cannot rumble is dropped again, so a non-null handle means Vibrate
    // has something to play on.
    if (_haptic && SDL_HapticRumbleInit(_haptic) != 0) {
        SDL_HapticClose(_haptic);
        _haptic = nullptr;
    }
    // Balances the init above; the destructor quits the subsystem only when a handle was kept.
    if (!_haptic) SDL_QuitSubSystem(SDL_INIT_HAPTIC);
}

void Device::Vibrate(int milliseconds) {
    if (_haptic && SDL_HapticRumblePlay(_haptic, 0.75f, static_cast<Uint32>(milliseconds)) == 0) return;
    // Once: a game vibrates on every hit, and a log line each time would bury everything else.
    if (_vibrationLogged) return;
    _vibrationLogged = true;
    LogInfo("Device - vibrate " + std::to_string(milliseconds) +
            " ms requested; no vibration motor (logged once)");
}

std::string Device::Language() const {
    SDL_Locale* locales = SDL_GetPreferredLocales();
    std::string code = "en";
    if (locales && locales[0].language) {
        code = locales[0].language;
        if (locales[0].country) code += std::string("-") + locales[0].country;
    }
    // The language and country strings belong to this block, so they are copied into `code` before
    // it is freed.
    SDL_free(locales);
    return code;
}

bool Device::OpenUrl(std::string_view url) {
    // Addresses come from data files: never let one name a local file or another scheme.
    if (!url.starts_with("https://") && !url.starts_with("http://")) {
        LogWarning("Device - refused to open '" + std::string(url) +
                   "': only http and https addresses are opened");
        return false;
    }
    if (_headless) {
        LogInfo("Device - open URL " + std::string(url));
        return true;
    }
    // A string_view need not end in a null character, which SDL_OpenURL relies on.
    const std::string address(url);
    if (SDL_OpenURL(address.c_str()) != 0) {
        LogWarning(std::string("Device - could not open ") + address + ": " + SDL_GetError());
        return false;
    }
    return true;
}

void Device::Quit() {
    _application.RequestQuit(0);
}

}  // namespace engine
