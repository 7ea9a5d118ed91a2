// The sound and ad managers as the screens reach them. Each manager plugs itself in when it
// starts. The link is weak: a manager that has gone (the title's terminate runs after the sound
// manager's release at shutdown) is simply not called.
#pragma once

#include <concepts>
#include <memory>

#include "engine/object/component.h"
#include "engine/object/handle.h"

namespace engine {
class AudioClip;
}

namespace Framework::UI {

class UIBase;

// What the screens ask of the sound manager.
class IUISound {
public:
    virtual void PlayClickSound() = 0;
    virtual bool SoundPlay(std::shared_ptr<const engine::AudioClip> audioClip, bool bOneShot, bool bBGM) = 0;
    virtual void SoundStop2D(bool bgm) = 0;

protected:
    ~IUISound() = default;
};

// What the screens ask of the ad manager.
class IUIAds {
public:
    virtual void PlayBannerAd(UIBase& callUI) = 0;
    // callUI hears the outcome through its ReceiveMessage; nothing happens when no ad is ready.
    virtual void PlayRewardedVideoAd(UIBase* callUI) = 0;
    virtual void ShowReview() = 0;

protected:
    ~IUIAds() = default;
};

class UIOutlets {
public:
    template <typename Manager>
    requires std::derived_from<Manager, engine::Component> && std::derived_from<Manager, IUISound>
    static void PlugSound(Manager& manager) { _sound = &manager; }
    template <typename Manager>
    requires std::derived_from<Manager, engine::Component> && std::derived_from<Manager, IUIAds>
    static void PlugAds(Manager& manager) { _ads = &manager; }

    // The plugged-in manager, or null when none is (or it has gone).
    static IUISound* Sound() { return dynamic_cast<IUISound*>(_sound.Get()); }
    static IUIAds* Ads() { return dynamic_cast<IUIAds*>(_ads.Get()); }

private:
    static inline engine::Handle<engine::Component> _sound;
    static inline engine::Handle<engine::Component> _ads;
};

}  // namespace Framework::UI
