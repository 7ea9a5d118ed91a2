/*
 * Moves the player's progress and settings between the preference store's texts and the fields in
 * memory. LoadData fills the fields, with a default in place of a stored value it cannot use;
 * after that the getters and plain setters touch memory alone. Save opens one batch, runs the
 * writers it is given over the current fields and commits, so a change lasts only once a save that
 * includes its writer has succeeded. Loading has to come before the first save, because the
 * writers store whatever the fields hold at that moment.
 */
#include "progress/game_mgr.h"

#include <algorithm>

#include "app/define/common_define.h"
#include "engine/core/log.h"
#include "engine/core/saturating.h"
#include "engine/device/device.h"
#include "engine/object/world.h"
#include "engine/prefs/preference_store.h"
#include "progress/device_language.h"
#include "progress/progress_codec.h"
#include "progress/progress_keys.h"
#include "progress/stored_values.h"
#include "tables/data_table_mgr.h"

namespace Framework {
namespace {

using DEFINE::COMMON_DEFINE;
using DEFINE::eLanguage;
using DEFINE::eOption;
using namespace Progress;

// The key of a stored list's first part: "5-7" means stages 1 and 2 in a stage list, but options 0
// and 1 in the option list.
constexpr int kFirstStage = 1;
constexpr int kFirstOption = 0;
constexpr int kOptionCount = static_cast<int>(eOption::OPTION_NUM);
// One past the last language, so it can stand for "none chosen" without clashing with a real one.
constexpr int kNoLanguage = static_cast<int>(eLanguage::LANG_NUM);

// Logs the refusal itself, so the setters that ask it only have to skip their write.
bool IsStage(int stage) {
    if (stage >= kFirstStage && stage <= COMMON_DEFINE::STAGE_MAX_COUNT) return true;
    engine::LogError("GameMgr - stage " + std::to_string(stage) + " is outside 1.." +
                     std::to_string(COMMON_DEFINE::STAGE_MAX_COUNT));
    return false;
}

// The writers run inside Save's batch, where a failed write fails the whole batch and Commit
// reports it: the single write's own status adds nothing.
void BatchSetInt(engine::PreferenceStore& store, std::string_view key, int value) {
    (void)store.SetInt(key, value);
}
void BatchSetString(engine::PreferenceStore& store, std::string_view key, std::string_view value) {
    (void)store.SetString(key, value);
}

// Looks up with find because operator[] would insert the missing key: a mere read would then
// lengthen the stored list and make SetStageExp take the stage for an existing entry.
int ValueOr0(const std::map<int, int>& values, int key) {
    const auto found = values.find(key);
    return found != values.end() ? found->second : 0;
}

// A stored text the parse cannot use falls back to the key's default, which always parses.
template <typename Parse>
auto ReadParsed(const StoredValues& stored, TextKey key, Parse parse) {
    const std::string text = stored.Read(key);
    if (auto parsed = parse(text)) return *parsed;
    StoredValues::WarnUnusable(key.name, text, key.defaultValue);
    // Dereferenced without a check, so a key read this way needs a default that its own parser
    // accepts; for the quiz that includes its rule on the two counts.
    return *parse(key.defaultValue);
}

// A stored list whose broken pieces fall back alone: the rest is kept, and one line per key names
// the first few broken pieces, however many there are.
template <typename Pairs, typename Decode>
Pairs ReadPieces(const StoredValues& stored, TextKey key, std::string_view expected, Decode decode) {
    constexpr std::size_t kPiecesNamed = 3;
    std::vector<std::string> skipped;
    // The decoder returns the usable pairs and appends a copy of each broken piece to skipped.
    Pairs pairs = decode(stored.Read(key), skipped);
    if (skipped.empty()) return pairs;
    std::string named;
    // With four broken pieces a, b, c and d the line names "a", "b", "c" and ends in "and 1 more".
    for (std::size_t i = 0; i < std::min(skipped.size(), kPiecesNamed); ++i) {
        named += (i == 0 ? "piece \"" : ", \"") + skipped[i] + "\"";
    }
    const std::string more = skipped.size() > kPiecesNamed
                                 ? " and " + std::to_string(skipped.size() - kPiecesNamed) + " more"
                                 : "";
    engine::LogWarning("GameMgr - stored \"" + std::string(key.name) + "\" " + named + more + " not " +
                       std::string(expected) + "; skipped, the rest kept");
    return pairs;
}

// Fixes the first key, so that ReadPieces can call every decoder with the same two arguments.
PositionMap StageList(std::string_view text, std::vector<std::string>& skipped) {
    return DecodePositions(text, kFirstStage, skipped);
}
PositionMap OptionList(std::string_view text, std::vector<std::string>& skipped) {
    return DecodePositions(text, kFirstOption, skipped);
}

}  // namespace

// A failed validation returns before anything is loaded. A device language source has to be set
// before this call, since the language is settled during the load.
bool GameMgr::Initialize(engine::Node* refParent) {
    if (!ValidateComponent(refParent)) return false;
    SetHideFlags(engine::HideFlags::None);
    LoadData();
    return true;
}

// Requests no save: whatever changed since the last one has to be saved before this call.
void GameMgr::Terminate() {
    ReleaseComponent();
}

void GameMgr::LoadData() {
    if (!Store()) {
        engine::LogWarning(
            "GameMgr - no preference store; progress runs on defaults in memory and is not saved");
    }
    // The loaders below replace their fields instead of merging into them, so calling LoadData
    // again drops unsaved changes.
    _play.ResetRunCounters();
    LoadCounters();
    LoadQuiz();
    LoadPositionMaps();
    LoadPairMaps();
    LoadLanguage();
    LoadGradeData();
    LoadPlayTiming();
}

void GameMgr::LoadCounters() {
    const StoredValues stored(Store());
    _completeStage = stored.Read(kCompleteStageKey);
    _totalGameTime = stored.Read(kPlayTimeKey);
    _totalProgressNumber = stored.Read(kProgressNumberKey);
    // The level and the note sync are checked against a range; the other integers here are taken
    // as stored.
    _userLevel = stored.ReadInRange(kUserLevelKey, 1, COMMON_DEFINE::MAX_LEVEL);
    // Kept as text because the unsigned value can exceed an int: 3000000000 fits here but not in
    // an integer key.
    _userExp = ReadParsed(stored, kUserExpKey, ParseUnsigned);
    _lastPlayStageIDX = stored.Read(kLastPlayStageKey);
    // The cast undoes the one in WriteProgress: song 4294967295 is written as -1 and comes back
    // unchanged.
    _currSongIDX = static_cast<std::uint32_t>(stored.Read(kLastSongIndexKey));
    _noteSync = stored.ReadInRange(kNoteSyncKey, kNoteSyncMin, kNoteSyncMax);
    _showReview = stored.Read(kShowReviewKey) == 1;
}

void GameMgr::LoadQuiz() {
    // More right answers than answers can only be damage.
    const auto decode = [](std::string_view text) {
        std::optional<QuizCounts> counts = DecodeQuiz(text);
        // Both counts stand or fall together: "7-5" is refused and the default supplies both,
        // while "5-5" passes.
        return counts && counts->success <= counts->total ? counts : std::nullopt;
    };
    const QuizCounts counts = ReadParsed(StoredValues(Store()), kQuizPercentKey, decode);
    _quizSuccessCount = counts.success;
    _quizTotalCount = counts.total;
}

void GameMgr::LoadPositionMaps() {
    const StoredValues stored(Store());
    constexpr std::string_view kNumber = "a number";
    _dicScore = ReadPieces<PositionMap>(stored, kStageScoreKey, kNumber, StageList);
    _dicStageExp = ReadPieces<PositionMap>(stored, kStageExpKey, kNumber, StageList);
    _dicOption = ReadPieces<PositionMap>(stored, kOptionKey, kNumber, OptionList);
    // Every option the list lacks takes its default: a store written before the sound-effect option
    // existed gains it switched on, and a short or broken list loses no more than its damage.
    // A broken part was logged already; only options past the end of a stored list are news.
    std::vector<std::string> none;
    // Decoded by the same function as the stored list, so both maps number their options alike.
    const PositionMap defaults = OptionList(kOptionKey.defaultValue, none);
    const std::string text = stored.Read(kOptionKey);
    // Broken parts count too: "1-x-1" has two dashes and so three parts. Option 1 was already
    // reported as broken, and only options from 3 on can be reported as missing. An empty text has
    // no part, though the dash count plus one would give 1.
    const auto storedParts = text.empty() ? 0 : std::count(text.begin(), text.end(), '-') + 1;
    // A list with exactly this many parts ends just before the sound-effect option. That is the
    // older form, which is filled up without a warning.
    const auto beforeSoundEffects = static_cast<int>(eOption::OPTION_SOUND_EFF);
    std::string missing;
    for (const auto& [option, on] : defaults) {
        // emplace leaves an existing entry alone, so a stored value is never replaced by the
        // default; added is true only for an option that was absent.
        const bool added = _dicOption.emplace(option, on).second;
        if (added && option >= storedParts && storedParts != beforeSoundEffects && stored.Has(kOptionKey)) {
            missing += (missing.empty() ? "" : ", ") + std::to_string(option);
        }
    }
    if (!missing.empty()) {
        engine::LogWarning("GameMgr - stored \"Option\" lacks option " + missing + "; using the default");
    }
}

// No defaults are merged in here, unlike the options: a missing item reads as 0 and a missing
// tutorial as not done.
void GameMgr::LoadPairMaps() {
    const StoredValues stored(Store());
    constexpr std::string_view kPair = "a key, \"-\" and a number";
    _dicItem = ReadPieces<ItemMap>(stored, kItemKey, kPair, DecodeItemPairs);
    _dicTutorial = ReadPieces<FlagMap>(stored, kTutorialKey, kPair, DecodeFlagPairs);
}

// Empty until a play has been timed; a text that does not read is dropped, as if none had been.
void GameMgr::LoadPlayTiming() {
    const StoredValues stored(Store());
    const std::string text = stored.Read(kLastPlayTimingKey);
    _lastPlayTiming = DecodePlayTiming(text);
    // An empty text is the normal state before the first timed play, so only a non-empty one is
    // worth a warning.
    if (!_lastPlayTiming && !text.empty()) StoredValues::WarnUnusable(kLastPlayTimingKey.name, text, "");
}

// The stored language is the player's choice for this start; without one the device decides, and
// that choice reaches the store with the next save.
void GameMgr::LoadLanguage() {
    // The upper bound is kNoLanguage and not the last language, so that the "none chosen" mark is
    // accepted as a stored value.
    const int stored = StoredValues(Store()).ReadInRange(kLanguageKey, 0, kNoLanguage);
    _language = stored == kNoLanguage ? DeviceLanguage() : static_cast<eLanguage>(stored);
    // Both start equal and part only through ChooseLanguage or SetLanguage. Once a save has stored
    // the device's language, later starts read that and no longer ask the device.
    _chosenLanguage = _language;
}

eLanguage GameMgr::DeviceLanguage() const {
    if (_deviceLanguage) return LanguageFromCode(_deviceLanguage());
    const engine::Device* device = GetWorld().GetServices().device;
    return LanguageFromCode(device ? device->Language() : "en");
}

// Asked of the world at each use and not cached. The result can be null: Save tests for it, and
// the loaders hand it on to StoredValues.
engine::PreferenceStore* GameMgr::Store() const {
    return GetWorld().GetServices().preferences;
}

// Returns an error before opening a batch when the store is absent or read-only. The fields keep
// their new values after any failure, so a later save writes them again.
engine::Status GameMgr::Save(std::string_view operation, std::initializer_list<Writer> writers) {
    engine::PreferenceStore* store = Store();
    if (!store) return engine::Error{"GameMgr - " + std::string(operation) + ": no preference store"};
    // The store said once that it is read-only and the player was told; each save need not repeat it.
    if (store->ReadOnly())
        return engine::Error{"GameMgr - " + std::string(operation) + ": the store is read-only"};
    // Has to be open before the first writer runs, since the writers call the store directly and
    // know nothing of the batch.
    engine::PreferenceBatch batch = store->BeginBatch();
    // A failed write fails the batch, and Commit reports it.
    for (Writer write : writers) (this->*write)(*store);
    engine::Status committed = batch.Commit();
    if (!committed)
        engine::LogError("GameMgr - " + std::string(operation) +
                         " failed: " + committed.GetError().Describe());
    return committed;
}

// Leaves out the tutorials, the review flag and the play timing, which reach the store only
// through their own saves. The level is written twice, by WriteProgress and WriteUserExp, from the
// same field.
engine::Status GameMgr::SaveData() {
    return Save("SaveData",
                {&GameMgr::WriteProgress, &GameMgr::WriteUserExp, &GameMgr::WriteLanguage,
                 &GameMgr::WriteNoteSync, &GameMgr::WriteQuiz, &GameMgr::WriteOption, &GameMgr::WriteItems});
}
engine::Status GameMgr::SaveUserExp() {
    return Save("SaveUserExp", {&GameMgr::WriteUserExp});
}
engine::Status GameMgr::SaveQuizData() {
    return Save("SaveQuizData", {&GameMgr::WriteQuiz});
}
engine::Status GameMgr::SaveLang() {
    return Save("SaveLang", {&GameMgr::WriteLanguage});
}
engine::Status GameMgr::SaveNoteSync() {
    return Save("SaveNoteSync", {&GameMgr::WriteNoteSync});
}
engine::Status GameMgr::SaveOption() {
    return Save("SaveOption", {&GameMgr::WriteOption});
}
engine::Status GameMgr::SaveItemData() {
    return Save("SaveItemData", {&GameMgr::WriteItems});
}
engine::Status GameMgr::SaveTutorialData() {
    return Save("SaveTutorialData", {&GameMgr::WriteTutorials});
}
engine::Status GameMgr::SaveLastPlayTiming() {
    return Save("SaveLastPlayTiming", {&GameMgr::WritePlayTiming});
}

// The flag is set before the write, so it holds for this run even if the save fails. WriteReview
// stores a constant 1 and does not read the flag.
engine::Status GameMgr::SaveReview() {
    _showReview = true;
    return Save("SaveReview", {&GameMgr::WriteReview});
}

// If the save fails the choice stays in memory, and the next save that includes WriteLanguage
// writes it.
engine::Status GameMgr::ChooseLanguage(eLanguage language) {
    _chosenLanguage = language;
    return SaveLang();
}

// Memory is cleared first and then written in one commit. If that fails, the store still has the
// old progress while this run goes on with the cleared one. SaveData also writes any other pending
// changes its writers cover.
engine::Status GameMgr::ResetProgress() {
    _play.SetCurrentStage(1);
    _completeStage = 0;
    ClearStageExp();
    ClearStageScore();
    ClearQuizData();
    return SaveData();
}

void GameMgr::WriteProgress(engine::PreferenceStore& store) const {
    BatchSetInt(store, kCompleteStageKey.name, _completeStage);
    BatchSetInt(store, kPlayTimeKey.name, _totalGameTime);
    BatchSetInt(store, kProgressNumberKey.name, _totalProgressNumber);
    BatchSetInt(store, kUserLevelKey.name, _userLevel);
    BatchSetInt(store, kLastPlayStageKey.name, _lastPlayStageIDX);
    BatchSetInt(store, kLastSongIndexKey.name, static_cast<int>(_currSongIDX));
    // Stages without an entry below the highest one are written as 0, so after the next load they
    // count as existing entries.
    BatchSetString(store, kStageScoreKey.name, EncodePositions(_dicScore, kFirstStage));
    BatchSetString(store, kStageExpKey.name, EncodePositions(_dicStageExp, kFirstStage));
}

// The level goes with the experience that reached it: stored apart, a quit between the two saves
// would leave a level below its experience.
void GameMgr::WriteUserExp(engine::PreferenceStore& store) const {
    BatchSetString(store, kUserExpKey.name, std::to_string(_userExp));
    BatchSetInt(store, kUserLevelKey.name, _userLevel);
}

// The chosen language, not the running one: a choice made in the settings must survive every later
// save of this run, which would otherwise put the running language back.
void GameMgr::WriteLanguage(engine::PreferenceStore& store) const {
    BatchSetInt(store, kLanguageKey.name, static_cast<int>(_chosenLanguage));
}

void GameMgr::WriteNoteSync(engine::PreferenceStore& store) const {
    BatchSetInt(store, kNoteSyncKey.name, _noteSync);
}

void GameMgr::WriteQuiz(engine::PreferenceStore& store) const {
    BatchSetString(store, kQuizPercentKey.name, EncodeQuiz({_quizSuccessCount, _quizTotalCount}));
}

void GameMgr::WriteReview(engine::PreferenceStore& store) const {
    BatchSetInt(store, kShowReviewKey.name, 1);
}

// An option missing below the highest one would be written as 0 and come back switched off, not at
// its default. LoadPositionMaps therefore has to fill the map before this runs.
void GameMgr::WriteOption(engine::PreferenceStore& store) const {
    BatchSetString(store, kOptionKey.name, EncodePositions(_dicOption, kFirstOption));
}

void GameMgr::WriteItems(engine::PreferenceStore& store) const {
    BatchSetString(store, kItemKey.name, EncodePairs(_dicItem));
}

void GameMgr::WriteTutorials(engine::PreferenceStore& store) const {
    BatchSetString(store, kTutorialKey.name, EncodePairs(_dicTutorial));
}

void GameMgr::WritePlayTiming(engine::PreferenceStore& store) const {
    // The empty text is what LoadPlayTiming reads as no play timed yet.
    BatchSetString(store, kLastPlayTimingKey.name, _lastPlayTiming ? EncodePlayTiming(*_lastPlayTiming) : "");
}

int GameMgr::GetStageScore(int stage) const {
    return ValueOr0(_dicScore, stage);
}

void GameMgr::SetStageScore(int stage, int score) {
    if (IsStage(stage)) _dicScore[stage] = score;
}

int GameMgr::GetStageExp(int stage) const {
    return ValueOr0(_dicStageExp, stage);
}

void GameMgr::AddStageExp(int stage, int value) {
    // The stage is checked first because operator[] creates an entry, starting at 0. The sum goes
    // through SaturatingAdd since a plain signed overflow would be undefined.
    if (IsStage(stage)) _dicStageExp[stage] = engine::SaturatingAdd(_dicStageExp[stage], value);
}

void GameMgr::SetStageExp(int stage, int value) {
    // Needs no stage check, since it cannot create an entry; an unknown stage is ignored without a
    // log line.
    if (auto found = _dicStageExp.find(stage); found != _dicStageExp.end()) found->second = value;
}

int GameMgr::GetItemCount(int id) const {
    const int* count = _dicItem.Find(id);
    return count ? *count : 0;
}

void GameMgr::SetItemCount(int id, int count) {
    if (int* known = _dicItem.Find(id)) *known = count;
}

void GameMgr::AddItem(int id, int count) {
    // The encoder writes negative numbers as 0, so id -5 would be stored as item 0 and be mixed up
    // with the real one.
    if (id < 0) {
        engine::LogError("GameMgr - AddItem: item id " + std::to_string(id) + " is below 0");
        return;
    }
    _dicItem.Set(id, GetItemCount(id) + count);
}

void GameMgr::RemoveItem(int id) {
    // Takes one away and keeps the entry at 0, so the item holds its place in the stored order and
    // SetItemCount still reaches it.
    if (int* known = _dicItem.Find(id)) *known = std::max(*known - 1, 0);
}

bool GameMgr::GetOption(eOption option) const {
    const auto found = _dicOption.find(static_cast<int>(option));
    // Only 1 means on; any other stored number, such as 2, reads as off.
    if (found != _dicOption.end()) return found->second == 1;
    engine::LogError("GameMgr - GetOption: no option " + std::to_string(static_cast<int>(option)));
    return false;
}

void GameMgr::SetOption(eOption option, bool on) {
    const int index = static_cast<int>(option);
    // The list is stored by position, so a stray index of 1000 would make every later save write
    // 1001 parts.
    if (index < kFirstOption || index >= kOptionCount) {
        engine::LogError("GameMgr - SetOption: no option " + std::to_string(index));
        return;
    }
    _dicOption[index] = on ? 1 : 0;
}

void GameMgr::SetTutorial(std::string_view key, bool done) {
    // Key "a-b" would be stored as "a-b-1", which splits into three parts and is skipped at the
    // next load; "a,b" would come back as a tutorial named "b".
    if (key.empty() || key.find_first_of("-,") != std::string_view::npos) {
        engine::LogError("GameMgr - SetTutorial: key \"" + std::string(key) + "\" cannot be stored");
        return;
    }
    _dicTutorial.Set(key, done ? 1 : 0);
}

bool GameMgr::DoTutorial(std::string_view key) const {
    const int* flag = _dicTutorial.Find(key);
    return flag && *flag > 0;
}

int GameMgr::GetQuizPercentage() const {
    // Guards the division before the first answer. The result below is cut, not rounded: 2 right
    // of 3 gives 66.
    if (_quizTotalCount <= 0) return 0;
    return static_cast<int>(static_cast<float>(_quizSuccessCount) / static_cast<float>(_quizTotalCount) *
                            100.0f);
}

void GameMgr::ClearQuizData() {
    _quizSuccessCount = 0;
    _quizTotalCount = 0;
}

void GameMgr::LoadGradeData() {
    // Cleared before the table is looked up, so a missing table leaves empty groups and not those
    // of an earlier load. The groups are built only here, so the unit table has to be available by
    // then.
    _nuklets.Clear();
    const auto* units = Table::DataTableMgr::Instance().FindEx<Table::BaseUnitTable>();
    if (!units) {
        engine::LogWarning("GameMgr - no unit table; the element groups are empty");
        return;
    }
    for (const auto& [key, unit] : units->GetEnumrator()) _nuklets.Add(unit);
}

// The set belongs to _nuklets, so the pointer must not be kept across another LoadData, which
// clears the groups.
const NukletCollection::UnitSet* GameMgr::GetProperty(int characteristic, std::uint32_t property) const {
    return _nuklets.Find(characteristic, property);
}

const NukletCollection::UnitSet* GameMgr::GetProperty(int characteristic) const {
    return _nuklets.Find(characteristic);
}

}  // namespace Framework
