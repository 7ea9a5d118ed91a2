// Framework::GameMgr: the player's progress and settings, kept in the preference store, and the
// choices of the current play. It loads once, at Initialize, and writes back only through its Save
// operations; each Save is one commit of the store, so a save is on disk whole or not at all.
//
// Without a preference store (it could not be opened) everything runs on the defaults in memory and
// the saves do nothing; Initialize says so in one warning line.
#pragma once

#include <cstdint>
#include <functional>
#include <initializer_list>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "app/component_singleton.h"
#include "app/define/game_enums.h"
#include "app/i_common_mgr.h"
#include "engine/core/error.h"
#include "progress/current_play.h"
#include "progress/insertion_ordered_map.h"
#include "progress/nuklet_collection.h"
#include "progress/play_timing.h"

namespace engine {
class PreferenceStore;
}

namespace Framework {

class GameMgr final : public Misc::ComponentSingleton<GameMgr>, public Interface::ICommonMgr {
public:
    static constexpr std::string_view kTypeName = "Framework.GameMgr";
    std::string_view TypeName() const override { return kTypeName; }

    // The device's UI language as a BCP-47 code ("ko-KR"). Unset, the engine's device answers, or
    // "en" when there is none.
    using DeviceLanguageSource = std::function<std::string()>;
    void SetDeviceLanguageSource(DeviceLanguageSource source) { _deviceLanguage = std::move(source); }

    bool Initialize(engine::Node* refParent) override;
    void Terminate() override;

    void LoadData();
    engine::Status SaveData();
    // The user experience with the level it reached, in one commit.
    engine::Status SaveUserExp();
    engine::Status SaveQuizData();
    engine::Status SaveLang();
    engine::Status SaveNoteSync();
    engine::Status SaveReview();
    engine::Status SaveOption();
    engine::Status SaveItemData();
    engine::Status SaveTutorialData();
    engine::Status SaveLastPlayTiming();
    // Stage progress and quiz statistics back to the start, then SaveData; level, experience,
    // items, settings, tutorials and play time stay.
    engine::Status ResetProgress();

    // Stored progress.
    int CompleteStage() const { return _completeStage; }
    void SetCompleteStage(int stage) { _completeStage = stage; }
    int TotalGameTime() const { return _totalGameTime; }
    void SetTotalGameTime(int seconds) { _totalGameTime = seconds; }
    int TotalProgressNumber() const { return _totalProgressNumber; }
    void SetTotalProgressNumber(int plays) { _totalProgressNumber = plays; }
    int UserLevel() const { return _userLevel; }
    void SetUserLevel(int level) { _userLevel = level; }
    std::uint32_t UserExp() const { return _userExp; }
    void SetUserExp(std::uint32_t exp) { _userExp = exp; }
    int LastPlayStage() const { return _lastPlayStageIDX; }
    void SetLastPlayStage(int stage) { _lastPlayStageIDX = stage; }
    std::uint32_t CurrentSongIDX() const { return _currSongIDX; }
    void SetCurrentSongIDX(std::uint32_t song) { _currSongIDX = song; }
    // 0 to 500; a stored value outside reads as the neutral 250.
    int NoteSync() const { return _noteSync; }
    void SetNoteSync(int sync) { _noteSync = sync; }
    // The player's timing in the last play with music and judged presses; none before the first.
    const std::optional<Progress::PlayTiming>& LastPlayTiming() const { return _lastPlayTiming; }
    void SetLastPlayTiming(const Progress::PlayTiming& timing) { _lastPlayTiming = timing; }
    int QuizSuccessCount() const { return _quizSuccessCount; }
    void SetQuizSuccessCount(int count) { _quizSuccessCount = count; }
    int QuizTotalCount() const { return _quizTotalCount; }
    void SetQuizTotalCount(int count) { _quizTotalCount = count; }
    bool ShowReview() const { return _showReview; }
    void SetShowReview(bool shown) { _showReview = shown; }

    // The language texts are shown in; fixed for the whole run.
    DEFINE::eLanguage Language() const { return _language; }
    void SetLanguage(DEFINE::eLanguage language) { _language = language; }
    // The language the player chose for the next start: what the store holds, and what every save
    // writes. Choosing writes it at once and leaves the running language as it is.
    DEFINE::eLanguage ChosenLanguage() const { return _chosenLanguage; }
    engine::Status ChooseLanguage(DEFINE::eLanguage language);

    // The current play's choices and the run's counters, never stored.
    Progress::CurrentPlay& Play() { return _play; }
    const Progress::CurrentPlay& Play() const { return _play; }

    // Per stage, 1 to STAGE_MAX_COUNT; other stages are refused with an error line. Absent reads 0.
    int GetStageScore(int stage) const;
    void SetStageScore(int stage, int score);
    void ClearStageScore() { _dicScore.clear(); }
    int GetStageExp(int stage) const;
    void AddStageExp(int stage, int value);
    void SetStageExp(int stage, int value);  // only an existing entry
    void ClearStageExp() { _dicStageExp.clear(); }

    // Item ids are 0 or above. Counts never go below 0 through RemoveItem.
    int GetItemCount(int id) const;
    void SetItemCount(int id, int count);  // only an existing entry
    void AddItem(int id, int count);
    void RemoveItem(int id);
    void RemoveAllItem() { _dicItem.Clear(); }

    bool GetOption(DEFINE::eOption option) const;
    void SetOption(DEFINE::eOption option, bool on);
    // Keys are non-empty and hold neither "-" nor ",", which the stored form uses.
    void SetTutorial(std::string_view key, bool done);
    bool DoTutorial(std::string_view key) const;

    int GetQuizPercentage() const;
    void ClearQuizData();

    // Unit ids of a characteristic (and property); null when no unit has it.
    const Progress::NukletCollection::UnitSet* GetProperty(int characteristic, std::uint32_t property) const;
    const Progress::NukletCollection::UnitSet* GetProperty(int characteristic) const;

private:
    using Writer = void (GameMgr::*)(engine::PreferenceStore&) const;

    void LoadCounters();
    void LoadLanguage();
    void LoadQuiz();
    void LoadPositionMaps();
    void LoadPairMaps();
    void LoadGradeData();
    void LoadPlayTiming();
    DEFINE::eLanguage DeviceLanguage() const;

    engine::PreferenceStore* Store() const;
    engine::Status Save(std::string_view operation, std::initializer_list<Writer> writers);
    void WriteProgress(engine::PreferenceStore& store) const;
    void WriteUserExp(engine::PreferenceStore& store) const;
    void WriteLanguage(engine::PreferenceStore& store) const;
    void WriteNoteSync(engine::PreferenceStore& store) const;
    void WriteQuiz(engine::PreferenceStore& store) const;
    void WriteReview(engine::PreferenceStore& store) const;
    void WriteOption(engine::PreferenceStore& store) const;
    void WriteItems(engine::PreferenceStore& store) const;
    void WriteTutorials(engine::PreferenceStore& store) const;
    void WritePlayTiming(engine::PreferenceStore& store) const;

    int _completeStage = 0;
    int _totalGameTime = 0;
    int _totalProgressNumber = 0;
    int _userLevel = 1;
    std::uint32_t _userExp = 0;
    int _lastPlayStageIDX = 1;
    std::uint32_t _currSongIDX = 1;
    DEFINE::eLanguage _language = DEFINE::eLanguage::LANG_ENG;
    DEFINE::eLanguage _chosenLanguage = DEFINE::eLanguage::LANG_ENG;
    int _noteSync = 250;
    std::optional<Progress::PlayTiming> _lastPlayTiming;
    int _quizSuccessCount = 0;
    int _quizTotalCount = 0;
    bool _showReview = false;
    std::map<int, int> _dicScore;
    std::map<int, int> _dicStageExp;
    Progress::InsertionOrderedMap<int, int> _dicItem;
    Progress::InsertionOrderedMap<std::string, int> _dicTutorial;
    std::map<int, int> _dicOption;

    Progress::CurrentPlay _play;
    Progress::NukletCollection _nuklets;

    DeviceLanguageSource _deviceLanguage;
};

}  // namespace Framework
