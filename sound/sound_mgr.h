// Framework::Sound::SoundMgr: the game's background music and sound effects.
//
// One music source ("MainSoundObj") and a fixed pool of effect sources per group (one group,
// "Sound2D", of 20). Sources handed out are never taken back by themselves: when the pool is used
// up, the oldest handed-out source is reused, cutting its sound. Playing an effect allocates
// nothing and creates no node. Whether a sound may play at all (the player's options) is for the
// caller to decide: the screens test the options before they ask (UIBase::SoundPlay).
//
// After Terminate every call is a no-op: the shutdown releases this manager before the title
// screen's terminate asks it to stop the music.
#pragma once

#include <list>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "app/component_singleton.h"
#include "app/define/game_enums.h"
#include "app/i_common_mgr.h"
#include "engine/object/handle.h"
#include "engine/routine/routine.h"
#include "sound/sound_obj_list_item.h"
#include "ui/ui_outlets.h"

namespace engine {
class AudioClip;
class AudioListener;
class AudioSource;
}  // namespace engine

namespace Framework::Sound {

class SoundMgr final : public Misc::ComponentSingleton<SoundMgr>,
                       public Interface::ICommonMgr,
                       public UI::IUISound {
public:
    static constexpr std::string_view kTypeName = "Framework.Sound.SoundMgr";
    std::string_view TypeName() const override { return kTypeName; }

    using Clip = std::shared_ptr<const engine::AudioClip>;

    struct SoundGroup {
        std::string GroupName;
        int SrcMax = 0;
        DEFINE::ROLLOFF_TYPE RollOff = DEFINE::ROLLOFF_TYPE::NONE;
    };
    static constexpr std::string_view kMainSoundObjName = "MainSoundObj";
    static constexpr std::string_view kSound2D = "Sound2D";
    static constexpr int kSound2DCount = 20;

    // Attaches under the root, builds the listener, the music source and the pool, loads the click,
    // and becomes the screens' sound manager.
    bool Initialize(engine::Node* refParent) override;
    // Forgets every source and clip and releases the manager.
    void Terminate() override;

    // Music (bBGM) on the music source, looping unless bOneShot; the music already there starts
    // again from its beginning. An effect on the next pool source. False for no clip or no source.
    bool SoundPlay(Clip audioClip, bool bOneShot, bool bBGM) override;
    // The sound of an element table row; clips that are not one-shot are cached by path.
    bool SoundPlay2D(int elementIdx, bool bOneShot, bool bBGM);
    void PlayClickSound() override;

    // Pauses (true) or resumes the music and every handed-out effect source.
    void OnGamePause(bool gamePause);
    void PauseBGM(bool gamePause);
    void StopBGM();
    // true: stops the music (its clip stays); false: stops every handed-out 2D effect source.
    void SoundStop2D(bool bgm) override;
    // Stops the first handed-out 2D effect source that plays this clip.
    void SoundStop2D(std::string_view szSoundName);
    void SoundStop2D(const char* szSoundName) { SoundStop2D(std::string_view(szSoundName)); }

    // Fades the music out over fTime, then plays the cached clip szSoundName (nothing when it is
    // not cached). Starting it stops the one of its kind that runs.
    void FadeInOutBGMAndPlay(float fTime, std::string_view szSoundName);
    // Fades the music out over fTime, then stops it and clears its clip.
    void FadeOutBGM4Stop(float fTime);

    bool IsPlayingSoundGroup(std::string_view groupName) const;
    engine::AudioSource* GetPlayingSoundSource(std::string_view szSoundName) const;
    // Switches the standby listener on or off.
    void SetAudioListenerStandBy(bool standBy);

    // Stops the fades, takes every source back into its pool without a clip, stops the music,
    // clears its clip and empties the clip cache.
    void ClearGameSceneSound() { UnloadSoundAll(); }
    void DestroySoundItemAll(std::string_view groupName, bool bRemoveContainer);
    void AddSound(const Clip& clip, std::string_view soundFileName);
    void RemoveSound(std::string_view soundFileName);
    DEFINE::ROLLOFF_TYPE GetRollOffTypeGroup(std::string_view groupName) const;
    // Sounds are loaded on request; nothing is preloaded.
    void PreLoadSoundObj(const std::vector<int>& /*ingameSound*/) {}

    // The music source and the node of the pool, or null before Initialize and after Terminate.
    engine::AudioSource* MusicSource() const { return m_srcBGM.Get(); }
    engine::Node* MainSoundOBJ() const { return _mainSoundOBJ.Get(); }

private:
    using SourceList = std::list<SoundOBJListItem>;
    using SourceMap = std::map<std::string, SourceList, std::less<>>;

    void BuildPool();
    SoundOBJListItem MakeSourceItem(const SoundGroup& group) const;
    SoundOBJListItem* TakeSource(std::string_view groupName);
    bool PlayMusic(const Clip& audioClip, bool bOneShot);
    bool PlayEffect(const Clip& audioClip, bool bOneShot);
    Clip CachedOrLoaded(const std::string& path, bool bOneShot);
    void UnloadSoundAll();
    // Every handed-out source of the groups without roll-off, in order.
    template <typename Visit>
    void ForEachHandedOut2D(Visit&& visit) const;

    engine::Routine FadeOutBGM(float fInOutTime);
    engine::Routine FadeOutBGMAndPlay(float fInOutTime, std::string szSoundName);
    engine::Routine FadeMusicDown(float fInOutTime);
    void EndFade();

    std::vector<SoundGroup> _SoundGroupList;
    SourceMap _useSrcList;
    SourceMap _unuseSrcList;
    std::map<std::string, Clip, std::less<>> m_dicSoundAudioClip;
    engine::Handle<engine::AudioListener> _staindingListener;
    engine::Handle<engine::AudioSource> m_srcBGM;
    engine::Handle<engine::Node> _mainSoundOBJ;
    Clip _clickClip;
};

}  // namespace Framework::Sound
