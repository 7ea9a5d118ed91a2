// Framework::UI::UIPopupStageStart: the popup a press on an element of the stage map opens. It
// presents the stage's element and the one after it (pictures, name, number, state and group
// markers, explanation, uses and web link), the songs the user level has unlocked with the chosen
// song's difficulty, lanes and composer, and the three stage items with their counts. An open
// stage starts from here: the choices go into the current play, the ticked items are used up and
// the stage quiz opens over this popup. A locked stage offers only close, centred, whatever else
// could not be filled.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "app/define/common_define.h"
#include "engine/object/handle.h"
#include "ui/click_delay.h"
#include "ui/back_key_popup.h"
#include "ui/stage_popups.h"
#include "ui/ui_popup_base.h"

namespace engine {
class Image;
class Node;
class ScrollView;
class Text;
}  // namespace engine

namespace Framework::Table {
struct SongTable;
struct StageTable;
struct UnitTable;
}  // namespace Framework::Table

namespace Framework::UI {

class UIPopupStageStart final : public UIPopupBase, public IStageStartPopup, public IBackKeyPopup {
public:
    static constexpr std::string_view kTypeName = "Framework.UI.UIPopupStageStart";
    static constexpr std::string_view kTutorialKey = "StageStart";
    static constexpr std::string_view kSongItemTemplate = "song_item";
    static constexpr int kItemSlots = DEFINE::COMMON_DEFINE::STAGE_GAME_ITEM_COUNT;
    static constexpr int kElementSlots = 2;
    static constexpr int kStateMarkers = 4;
    static constexpr int kGroupMarkers = 10;
    static constexpr int kLaneMarkers = 3;
    static constexpr int kDifficultyMarkers = 5;
    // The reward of a rewarded video watched from here: three of the clear-all item.
    static constexpr int kAdRewardItem = 2;
    static constexpr int kAdRewardCount = 3;
    std::string_view TypeName() const override { return kTypeName; }

    void OnCreate() override { SetTicking(true); }
    // The click delay runs down.
    void Tick() override;
    bool RegisterControls() override;
    void UnRegisterControls() override;
    // Marks the tutorial done and saves it.
    void Terminate() override;
    // A finished rewarded video opens the reward popup; other messages are ignored.
    void ReceiveMessage(int nMessage, std::string_view szCallUID, int nValue) override;

    void SetStage(int nStage, std::uint32_t nStartUnitIDX, std::uint32_t nSelectUnitIDX) override;

    void OnStartClick();
    void OnCloseClick();
    void OnBackKey() override { OnCloseClick(); }
    void OnURL();
    void OnURL2();
    void OnSong();
    void OnSelectSongCancel();
    void OnBtnClickADReward();
    void OnBtnClickItem(int nValue);
    void OnBtnClickSong(std::uint32_t nSongIDX);

    // What the tests and the benchmark read.
    bool Locked() const { return _locked; }
    int ChoiceStage() const { return _choiceStage; }
    std::uint32_t ChoiceSongIDX() const { return _choiceSongIDX; }
    std::uint32_t ChoiceLineIDX() const { return _choiceLineIDX; }
    bool ItemChecked(int slot) const { return _checkItem[slot]; }
    int ItemIDX(int slot) const { return _itemIDX[slot]; }
    // The songs listed, in list order.
    const std::vector<std::uint32_t>& ListedSongs() const { return _listedSongs; }

    static std::string GetUnitTexture(std::string_view name) { return "unit/element/" + std::string(name); }
    static std::string GetUnitBackTexture(std::string_view name) { return "unit/back/" + std::string(name); }
    static std::string GetItemTexture(std::string_view name) { return std::string(name); }

private:
    bool _rewardPending = false;  // a rewarded video asked for and not yet finished or skipped
    // The labels and markers of one of the two presented elements.
    struct Element {
        engine::Handle<engine::Text> txtName;
        engine::Handle<engine::Text> txtNumber;
        std::array<engine::Handle<engine::Node>, kStateMarkers> objState;
        std::array<engine::Handle<engine::Node>, kGroupMarkers> objProperty;
        std::array<engine::Handle<engine::Text>, 3> txtExplain;  // explanation, uses, web address
    };
    struct ElementSlot {
        engine::Handle<engine::Node> objActiveNuklet;
        engine::Handle<engine::Image> imgActiveEdge;
        engine::Handle<engine::Image> imgActiveName;
    };
    struct ItemSlot {
        engine::Handle<engine::Node> objItem;
        engine::Handle<engine::Image> imgItem;
        engine::Handle<engine::Image> imgItemCheck;
        engine::Handle<engine::Text> txtItemName;
        engine::Handle<engine::Text> txtItemCount;
    };

    void ShowElement(const Element& element, const Table::UnitTable* unit) const;
    void ShowExplanations(const Table::UnitTable* first, const Table::UnitTable* next) const;
    // Lists the songs the user level has unlocked; false when a list item cannot be made.
    bool FillSongList();
    void ShowChosenSong(const Table::SongTable& song);
    void FillElementSlots(const Table::StageTable& stage, std::uint32_t nStartUnitIDX) const;
    void FillItems();
    void ShowLocked(bool locked);
    void ClearSongList();
    void OpenUrl(const engine::Handle<engine::Text>& address);

    std::array<Element, kElementSlots> _elements;
    std::array<ElementSlot, kElementSlots> _slots;
    std::array<ItemSlot, kItemSlots> _items;
    engine::Handle<engine::Image> _imgEdge;
    engine::Handle<engine::Image> _imgName;
    engine::Handle<engine::Text> _txtSongTitle;
    engine::Handle<engine::Text> _txtSongComposer;
    engine::Handle<engine::Text> _txtState;
    engine::Handle<engine::ScrollView> _selectSong;
    engine::Handle<engine::Node> _objTutorial;
    std::array<engine::Handle<engine::Node>, kLaneMarkers> _objLine;
    std::array<engine::Handle<engine::Node>, kDifficultyMarkers> _objDifficulty;
    engine::Handle<engine::Node> _btnStart;
    engine::Handle<engine::Node> _btnClose;

    const Table::SongTable* _currSongTable = nullptr;
    std::vector<std::uint32_t> _listedSongs;
    std::array<bool, kItemSlots> _checkItem{};
    std::array<int, kItemSlots> _itemIDX{-1, -1, -1};
    Stage::ClickDelay _clickDelay;
    int _choiceStage = 0;
    std::uint32_t _choiceUnitIDX = 0;
    std::uint32_t _choiceSongIDX = 0;
    std::uint32_t _choiceLineIDX = 0;
    bool _clickStart = false;
    bool _locked = false;
};

}  // namespace Framework::UI
