// The managers above the UI layer as the UI reaches them: the scene manager, the application root
// and the sound and ad managers. Each plugs itself in when it starts. The link is weak: a manager that has
// gone (the title's terminate runs after the sound manager's release at shutdown) is simply not called.
#pragma once

#include <concepts>
#include <memory>

#include "app/define/scene_list.h"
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

// What the UI manager asks of the scene manager.
class IUIScenes {
public:
    virtual bool SetScene(Scene::SceneID eNext, bool bForce) = 0;
    virtual Scene::SceneID CurrentSceneID() const = 0;

protected:
    ~IUIScenes() = default;
};

// What the screens ask of the application root.
class IUIApplication {
public:
    // Rebuilds the whole application from the start scene.
    virtual void RestartApplication() = 0;

protected:
    ~IUIApplication() = default;
};

class UIOutlets {
public:
    template <typename Manager>
    requires std::derived_from<Manager, engine::Component> && std::derived_from<Manager, IUISound>
    static void PlugSound(Manager& manager) { _sound = &manager; }
    template <typename Manager>
    requires std::derived_from<Manager, engine::Component> && std::derived_from<Manager, IUIAds>
    static void PlugAds(Manager& manager) { _ads = &manager; }

    template <typename Manager>
    requires std::derived_from<Manager, engine::Component> && std::derived_from<Manager, IUIScenes>
    static void PlugScenes(Manager& manager) { _scenes = &manager; }
    template <typename Root>
    requires std::derived_from<Root, engine::Component> && std::derived_from<Root, IUIApplication>
    static void PlugApplication(Root& root) { _application = &root; }

    // The plugged-in manager, or null when none is (or it has gone).
    static IUISound* Sound() { return dynamic_cast<IUISound*>(_sound.Get()); }
    static IUIAds* Ads() { return dynamic_cast<IUIAds*>(_ads.Get()); }
    static IUIScenes* Scenes() { return dynamic_cast<IUIScenes*>(_scenes.Get()); }
    static IUIApplication* Application() { return dynamic_cast<IUIApplication*>(_application.Get()); }

private:
    static inline engine::Handle<engine::Component> _sound;
    static inline engine::Handle<engine::Component> _ads;
    static inline engine::Handle<engine::Component> _scenes;
    static inline engine::Handle<engine::Component> _application;
};

}  // namespace Framework::UI
