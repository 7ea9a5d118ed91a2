/*
 * Plays music on one dedicated source and effects on a pool of sources that Initialize builds.
 * Each pool group has a free list and a handed-out list; playing an effect moves an item to the
 * second, and UnloadSoundAll moves them all back. Clips requested without the one-shot flag are
 * cached by path, and the fade into new music draws only from that cache. The fades are routines
 * that go on after the call that started them. Terminate empties the lists and handles, so later
 * plays and stops end at their null checks.
 */
#include "sound/sound_mgr.h"

#include "app/resource_mgr.h"
#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_listener.h"
#include "engine/audio/audio_source.h"
#include "engine/core/log.h"
#include "engine/object/node.h"
#include "engine/object/world.h"
#include "sound/sound_paths.h"
#include "tables/table_helper.h"

namespace Framework::Sound {
namespace {

using DEFINE::ROLLOFF_TYPE;

constexpr std::string_view kFadeOutRoutine = "FadeOutBGM";
constexpr std::string_view kFadeAndPlayRoutine = "FadeOutBGMAndPlay";
// The fades lower the volume in ten equal steps, one every tenth of the fade time.
constexpr float kFadeStep = 0.1f;

bool IsCustom(ROLLOFF_TYPE rollOff) {
    return rollOff == ROLLOFF_TYPE::CUSTOM_1 || rollOff == ROLLOFF_TYPE::CUSTOM_2 ||
           rollOff == ROLLOFF_TYPE::CUSTOM_3;
}

// A source without a clip matches no name, not even an empty one. Names are compared rather than
// pointers, so a clip loaded again under the same name still counts as the same sound.
bool HoldsClip(const engine::AudioSource& source, std::string_view name) {
    return source.Clip() && source.Clip()->Name() == name;
}

}  // namespace

bool SoundMgr::Initialize(engine::Node* refParent) {
    if (!ValidateComponent(refParent)) return false;
    SetHideFlags(engine::HideFlags::None);
    engine::AudioListener* listener = GetNode().AddComponent<engine::AudioListener>();
    listener->SetEnabled(false);
    _staindingListener = listener;
    engine::Node* main = GetWorld().CreateNode(std::string(kMainSoundObjName), &GetNode());
    m_srcBGM = main->AddComponent<engine::AudioSource>();
    _mainSoundOBJ = main;
    BuildPool();
    _clickClip = Resource::ResourceMgr::Instance().GetAudioClip(SoundPath::kButtonClick);
    UI::UIOutlets::PlugSound(*this);
    return true;
}

void SoundMgr::BuildPool() {
    _SoundGroupList.push_back({std::string(kSound2D), kSound2DCount, ROLLOFF_TYPE::NONE});
    for (const SoundGroup& group : _SoundGroupList) {
        // Indexing creates the empty handed-out list. Without this entry TakeSource would not find
        // the group and would refuse every effect.
        _useSrcList[group.GroupName];
        SourceList& free = _unuseSrcList[group.GroupName];
        for (int i = 0; i < group.SrcMax; ++i) free.push_back(MakeSourceItem(group));
    }
}

SoundOBJListItem SoundMgr::MakeSourceItem(const SoundGroup& group) const {
    engine::Node* node = nullptr;
    if (IsCustom(group.RollOff)) {
        // Custom roll-offs come configured in their own templates.
        node = Resource::ResourceMgr::Instance().GetSoundObj(static_cast<int>(group.RollOff));
        if (!node) node = GetWorld().CreateNode(group.GroupName);
    } else {
        node = GetWorld().CreateNode(group.GroupName);
        node->AddComponent<engine::AudioSource>();
    }
    node->SetName(group.GroupName);
    node->SetActive(false);
    node->SetParent(_mainSoundOBJ.Get());
    return {node, node->GetComponent<engine::AudioSource>(), false};
}

// The empty maps make TakeSource return null, and the reset handles stop the music calls. The
// members are emptied before ReleaseComponent gives the manager up.
void SoundMgr::Terminate() {
    m_dicSoundAudioClip.clear();
    _useSrcList.clear();
    _unuseSrcList.clear();
    _SoundGroupList.clear();
    _mainSoundOBJ.Reset();
    m_srcBGM.Reset();
    _staindingListener.Reset();
    _clickClip.reset();
    ReleaseComponent();
}

// Moves the front of the free list to the back of the handed-out list, which therefore runs from
// oldest to newest. Splicing relinks list nodes without copying them, so the returned pointer
// stays valid while the item is in either list. With all 20 sources out, the 21st request sends
// the front one through the free list and back to the end. Null means an unknown or empty group.
SoundOBJListItem* SoundMgr::TakeSource(std::string_view groupName) {
    const auto used = _useSrcList.find(groupName);
    const auto free = _unuseSrcList.find(groupName);
    if (used == _useSrcList.end() || free == _unuseSrcList.end()) return nullptr;
    // Pool used up: the oldest handed-out source goes again, even while it still sounds.
    if (free->second.empty()) {
        if (used->second.empty()) return nullptr;
        free->second.splice(free->second.end(), used->second, used->second.begin());
    }
    used->second.splice(used->second.end(), free->second, free->second.begin());
    return &used->second.back();
}

bool SoundMgr::SoundPlay(Clip audioClip, bool bOneShot, bool bBGM) {
    if (!audioClip) return false;
    return bBGM ? PlayMusic(audioClip, bOneShot) : PlayEffect(audioClip, bOneShot);
}

bool SoundMgr::PlayMusic(const Clip& audioClip, bool bOneShot) {
    engine::AudioSource* music = m_srcBGM.Get();
    if (!music) return false;
    // A fade that was stopped halfway leaves the volume lowered, so each start of music restores
    // it.
    music->SetVolume(1.0f);
    if (HoldsClip(*music, audioClip->Name())) {
        music->Stop();
    } else {
        music->SetClip(audioClip);
        music->SetLoop(!bOneShot);
    }
    music->Play();
    return true;
}

bool SoundMgr::PlayEffect(const Clip& audioClip, bool bOneShot) {
    SoundOBJListItem* item = TakeSource(kSound2D);
    engine::AudioSource* source = item ? item->AudioSrc.Get() : nullptr;
    if (!source) return false;
    source->SetClip(audioClip);
    // Pool nodes are built inactive, so the node is switched on before Play.
    if (engine::Node* node = item->SoundOBJ.Get()) node->SetActive(true);
    source->Play();
    item->OneShot = bOneShot;
    return true;
}

bool SoundMgr::SoundPlay2D(int elementIdx, bool bOneShot, bool bBGM) {
    const Table::ElementTable* row = Table::TableHelper::GetElementTable(elementIdx);
    if (!row) {
        engine::LogError("elementTbl null");
        return false;
    }
    const Clip clip = CachedOrLoaded(row->m_szSoundtrack, bOneShot);
    if (!clip) {
        engine::LogError("AudioClip null : " + row->m_szSoundtrack);
        return false;
    }
    return SoundPlay(clip, bOneShot, bBGM);
}

// A failed load is not stored, so the next request tries again. A one-shot request can use a
// cached clip but does not add one, so FadeInOutBGMAndPlay finds a path only after a request
// without bOneShot or an AddSound.
SoundMgr::Clip SoundMgr::CachedOrLoaded(const std::string& path, bool bOneShot) {
    if (const auto cached = m_dicSoundAudioClip.find(path); cached != m_dicSoundAudioClip.end())
        return cached->second;
    Clip clip = Resource::ResourceMgr::Instance().GetAudioClip(path);
    if (clip && !bOneShot) AddSound(clip, path);
    return clip;
}

void SoundMgr::PlayClickSound() {
    if (_clickClip) SoundPlay(_clickClip, true, false);
}

void SoundMgr::OnGamePause(bool gamePause) {
    PauseBGM(gamePause);
    for (const auto& [group, sources] : _useSrcList) {
        for (const SoundOBJListItem& item : sources) {
            engine::AudioSource* source = item.AudioSrc.Get();
            if (!source) continue;
            gamePause ? source->Pause() : source->Resume();
        }
    }
}

void SoundMgr::PauseBGM(bool gamePause) {
    engine::AudioSource* music = m_srcBGM.Get();
    if (!music || !music->Clip()) return;
    gamePause ? music->Pause() : music->Resume();
}

void SoundMgr::StopBGM() {
    engine::AudioSource* music = m_srcBGM.Get();
    if (music && music->Clip()) music->Stop();
}

// Calls visit with each live source until it returns false, which ends the whole walk and not just
// the current group. A group whose container DestroySoundItemAll removed is skipped.
template <typename Visit>
void SoundMgr::ForEachHandedOut2D(Visit&& visit) const {
    for (const SoundGroup& group : _SoundGroupList) {
        if (group.RollOff != ROLLOFF_TYPE::NONE) continue;
        const auto used = _useSrcList.find(group.GroupName);
        if (used == _useSrcList.end()) continue;
        for (const SoundOBJListItem& item : used->second) {
            if (engine::AudioSource* source = item.AudioSrc.Get()) {
                if (!visit(*source)) return;
            }
        }
    }
}

void SoundMgr::SoundStop2D(bool bgm) {
    if (bgm) {
        StopBGM();
        return;
    }
    ForEachHandedOut2D([](engine::AudioSource& source) {
        source.Stop();
        return true;
    });
}

void SoundMgr::SoundStop2D(std::string_view szSoundName) {
    ForEachHandedOut2D([&](engine::AudioSource& source) {
        if (!HoldsClip(source, szSoundName)) return true;
        source.Stop();
        return false;
    });
}

void SoundMgr::FadeInOutBGMAndPlay(float fTime, std::string_view szSoundName) {
    if (!m_srcBGM) return;
    StopRoutine(kFadeAndPlayRoutine);
    // The name is copied into a string because the routine runs on after this call, when the
    // caller's view may no longer be valid.
    StartRoutine(std::string(kFadeAndPlayRoutine), FadeOutBGMAndPlay(fTime, std::string(szSoundName)));
}

void SoundMgr::FadeOutBGM4Stop(float fTime) {
    if (!m_srcBGM) return;
    StopRoutine(kFadeOutRoutine);
    StartRoutine(std::string(kFadeOutRoutine), FadeOutBGM(fTime));
}

// The volume step is worked out once from the starting volume, which keeps the steps equal: from
// 0.8 over 2 seconds, the volume drops by 0.08 every 0.2 seconds. Rounding in elapsed can decide
// whether the last step runs, so the volume need not reach zero here; the callers rely on EndFade
// to silence the source.
engine::Routine SoundMgr::FadeMusicDown(float fInOutTime) {
    const float stepSeconds = fInOutTime * kFadeStep;
    engine::AudioSource* music = m_srcBGM.Get();
    if (!music) co_return;
    const float volumeStep = music->Volume() * kFadeStep;
    for (float elapsed = stepSeconds; elapsed <= fInOutTime; elapsed += stepSeconds) {
        // The source is looked up after every wait: the manager may be gone by then.
        music = m_srcBGM.Get();
        if (!music) co_return;
        music->SetVolume(music->Volume() - volumeStep);
        if (music->Volume() <= 0.0f) co_return;
        co_await engine::WaitSeconds{stepSeconds};
    }
}

// Full volume is restored so that the next music does not start faint. With the clip cleared, a
// later PlayMusic of the same music assigns it anew, loop setting included.
void SoundMgr::EndFade() {
    engine::AudioSource* music = m_srcBGM.Get();
    if (!music) return;
    music->SetVolume(1.0f);
    music->Stop();
    music->SetClip(nullptr);
}

engine::Routine SoundMgr::FadeOutBGM(float fInOutTime) {
    co_await FadeMusicDown(fInOutTime);
    EndFade();
}

engine::Routine SoundMgr::FadeOutBGMAndPlay(float fInOutTime, std::string szSoundName) {
    const auto cached = m_dicSoundAudioClip.find(szSoundName);
    if (cached == m_dicSoundAudioClip.end()) co_return;
    // The routine keeps its own reference to the clip, because the cache entry can be removed
    // while the fade waits.
    const Clip next = cached->second;
    co_await FadeMusicDown(fInOutTime);
    EndFade();
    if (engine::AudioSource* music = m_srcBGM.Get()) {
        music->SetClip(next);
        music->Play();
    }
}

bool SoundMgr::IsPlayingSoundGroup(std::string_view groupName) const {
    const auto used = _useSrcList.find(groupName);
    if (used == _useSrcList.end()) return false;
    for (const SoundOBJListItem& item : used->second) {
        if (const engine::AudioSource* source = item.AudioSrc.Get(); source && source->IsPlaying())
            return true;
    }
    return false;
}

// Searches only the Sound2D group and goes by the clip alone. A source that has finished keeps its
// clip, so the result can be silent; among several matches the one handed out longest ago is
// returned.
engine::AudioSource* SoundMgr::GetPlayingSoundSource(std::string_view szSoundName) const {
    if (szSoundName.empty()) {
        engine::LogInfo("SoundMgr GetPlayingSoundSource - no sound name");
        return nullptr;
    }
    const auto used = _useSrcList.find(kSound2D);
    if (used == _useSrcList.end()) return nullptr;
    for (const SoundOBJListItem& item : used->second) {
        engine::AudioSource* source = item.AudioSrc.Get();
        if (source && HoldsClip(*source, szSoundName)) return source;
    }
    return nullptr;
}

void SoundMgr::SetAudioListenerStandBy(bool standBy) {
    if (engine::AudioListener* listener = _staindingListener.Get()) listener->SetEnabled(standBy);
}

void SoundMgr::UnloadSoundAll() {
    // The fades are stopped first, since one that resumed later could put its clip back on the
    // music source.
    StopAllRoutines();
    for (auto& [group, used] : _useSrcList) {
        for (SoundOBJListItem& item : used) {
            if (engine::Node* node = item.SoundOBJ.Get()) node->SetParent(_mainSoundOBJ.Get());
            if (engine::AudioSource* source = item.AudioSrc.Get()) source->SetClip(nullptr);
        }
        SourceList& free = _unuseSrcList[group];
        free.splice(free.end(), used);
    }
    for (auto& [group, free] : _unuseSrcList) {
        for (SoundOBJListItem& item : free) {
            if (engine::AudioSource* source = item.AudioSrc.Get()) source->SetClip(nullptr);
        }
    }
    if (engine::AudioSource* music = m_srcBGM.Get()) music->SetClip(nullptr);
    m_dicSoundAudioClip.clear();
}

// Works on both lists of the group. Whether the containers are erased or only emptied, TakeSource
// then returns null for the group, so its effects no longer play.
void SoundMgr::DestroySoundItemAll(std::string_view groupName, bool bRemoveContainer) {
    for (SourceMap* sources : {&_useSrcList, &_unuseSrcList}) {
        const auto group = sources->find(groupName);
        if (group == sources->end()) continue;
        for (SoundOBJListItem& item : group->second) {
            engine::Node* node = item.SoundOBJ.Get();
            item = {};
            if (node) GetWorld().Destroy(*node);
        }
        if (bRemoveContainer) {
            sources->erase(group);
        } else {
            group->second.clear();
        }
    }
}

void SoundMgr::AddSound(const Clip& clip, std::string_view soundFileName) {
    if (!clip || m_dicSoundAudioClip.contains(soundFileName)) return;
    m_dicSoundAudioClip.emplace(std::string(soundFileName), clip);
}

void SoundMgr::RemoveSound(std::string_view soundFileName) {
    const auto cached = m_dicSoundAudioClip.find(soundFileName);
    if (cached == m_dicSoundAudioClip.end()) return;
    const bool hadClip = cached->second != nullptr;
    // The cache gives up its reference before the unload of unused assets is requested; otherwise
    // it would still be holding the clip.
    m_dicSoundAudioClip.erase(cached);
    if (hadClip) Resource::ResourceMgr::UnloadUnusedAssets();
}

// NONE is also the answer for an unknown group, so it does not prove that the group exists.
DEFINE::ROLLOFF_TYPE SoundMgr::GetRollOffTypeGroup(std::string_view groupName) const {
    for (const SoundGroup& group : _SoundGroupList) {
        if (group.GroupName == groupName) return group.RollOff;
    }
    return ROLLOFF_TYPE::NONE;
}

}  // namespace Framework::Sound
