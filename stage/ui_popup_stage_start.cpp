/*
 * Fills the popup from the stage, unit, song and item tables, keeps what the player picks, and
 * hands it to the current play on start. RegisterControls binds the named controls to handles, and
 * SetStage then writes through them, so it has to run after the binding. Song and item presses
 * change only the popup's own choices; nothing leaves it until OnStartClick copies them into
 * GameMgr and takes the ticked items. SetStage settles the lock first, and OnStartClick tests that
 * flag as well as the button being hidden. Item, close, link and reward presses share one click
 * delay, which Tick runs down.
 */
#include "stage/ui_popup_stage_start.h"

#include <string>
#include <utility>

#include "app/define/game_enums.h"
#include "app/define/string_define.h"
#include "app/define/ui_message.h"
#include "app/game_types.h"
#include "app/resource_mgr.h"
#include "engine/core/log.h"
#include "engine/device/device.h"
#include "engine/object/node.h"
#include "engine/object/world.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/text.h"
#include "progress/game_mgr.h"
#include "quiz/ui_popup_quiz.h"
#include "stage/ui_popup_ad_reward.h"
#include "stage/song_list.h"
#include "tables/base_tables.h"
#include "tables/table_helper.h"
#include "ui/format_text.h"
#include "ui/image_from_texture.h"
#include "ui/localization_mgr.h"
#include "ui/ui_mgr.h"
#include "ui/ui_outlets.h"

namespace Framework::UI {

// Evaluated during static initialisation, so the type is registered without an explicit call.
// Nothing reads the value, hence the attribute.
[[maybe_unused]] static const bool kRegistered = GameTypes::Add<UIPopupStageStart>();
namespace {

using DEFINE::STRING_DEFINE;
using Table::TableHelper;

// Joins without separator or padding: "btn_item_" and 1 give "btn_item_1". Control names count
// from 1 while the arrays count from 0, so callers pass the index plus one.
std::string Numbered(std::string_view name, int number) {
    return std::string(name) + std::to_string(number);
}

std::string StringByStringTable(std::uint32_t index) {
    return Localization::LocalizationMgr::Instance().GetStringByStringTable(index);
}

// A handle that yields no control is skipped, so a layout lacking one label does not stop the rest
// of the fill. Show treats nodes the same way.
void SetLabel(const engine::Handle<engine::Text>& label, std::string text) {
    if (engine::Text* found = label.Get()) found->SetText(std::move(text));
}

void Show(const engine::Handle<engine::Node>& node, bool shown) {
    if (engine::Node* found = node.Get()) found->SetActive(shown);
}

// Marker i (0 on) shown only for the 1-based value `value`.
template <std::size_t N>
void ShowMarker(const std::array<engine::Handle<engine::Node>, N>& markers, std::uint32_t value) {
    // Value 3 shows only index 2. Value 0 matches no marker and hides the whole row, which is how
    // ShowElement clears the markers when there is no unit; a value above N hides the row as well.
    for (std::size_t i = 0; i < N; ++i) Show(markers[i], i + 1 == value);
}

std::shared_ptr<const engine::Texture> Texture(const std::string& name) {
    return Resource::ResourceMgr::Instance().GetTexture2D(name);
}

// `line` is the zero-based lane choice: 0 is two lanes, 1 is four, and every other value falls to
// the six-lane score.
std::uint32_t MaxScore(const Table::SongTable& song, std::uint32_t line) {
    switch (line) {
        case 0:
            return song.m_dwMaxScore2Line;
        case 1:
            return song.m_dwMaxScore4Line;
        default:
            return song.m_dwMaxScore6Line;
    }
}

// A list item's labels and difficulty pictures for `song`, and its button.
void FillSongItem(engine::Node& item, const Table::SongTable& song) {
    const std::string title = StringByStringTable(song.m_dwNameIDX);
    const std::string composer = StringByStringTable(song.m_dwComposerIDX);
    // The table's difficulty starts at 0 and the picture names at 1, so difficulty 2 keeps
    // "difficulty_3".
    const std::string difficulty = Numbered("difficulty_", static_cast<int>(song.m_dwDifficult) + 1);
    item.VisitSubtree([&](engine::Node& node) {
        // Any text node not named txt_title receives the composer, so a further label added to the
        // item template would show the composer too.
        if (auto* text = node.GetComponent<engine::Text>())
            text->SetText(node.Name() == "txt_title" ? title : composer);
        // The substring test picks out the difficulty pictures, and the exact comparison leaves
        // one of them active. Pictures with other names are left as they are.
        if (node.GetComponent<engine::Image>() && node.Name().find("difficulty_") != std::string::npos)
            node.SetActive(node.Name() == difficulty);
    });
}

}  // namespace

void UIPopupStageStart::Tick() {
    _clickDelay.Tick(GetWorld().Time().SmoothDeltaTime());
}

bool UIPopupStageStart::RegisterControls() {
    _imgEdge = FindControl<engine::Image>("img_edge");
    _imgName = FindControl<engine::Image>("img_name");
    _txtState = FindControl<engine::Text>("txt_state");
    _txtSongTitle = FindControl<engine::Text>("txt_song");
    _txtSongComposer = FindControl<engine::Text>("txt_composer");
    for (int e = 0; e < kElementSlots; ++e) {
        Element& element = _elements[e];
        // The two elements follow different naming schemes. The third group marker of the first is
        // "property_2_3" and of the second "property2_2_3"; the digit after the prefix is 1 for
        // state and 2 for group.
        const std::string suffix = e == 0 ? "" : "_2";
        const std::string marker = e == 0 ? "property_" : "property2_";
        element.txtNumber = FindControl<engine::Text>("txt_nuklet_number" + suffix);
        element.txtName = FindControl<engine::Text>("txt_nuklet_name" + suffix);
        for (int i = 0; i < kStateMarkers; ++i)
            element.objState[i] = FindControl(Numbered(marker + "1_", i + 1));
        for (int i = 0; i < kGroupMarkers; ++i)
            element.objProperty[i] = FindControl(Numbered(marker + "2_", i + 1));
        for (int i = 0; i < 3; ++i)
            element.txtExplain[i] =
                FindControl<engine::Text>(Numbered(e == 0 ? "txt_explain_" : "txt_explain2_", i + 1));
        _slots[e].objActiveNuklet = FindControl(Numbered("nuklet_", e + 1));
        _slots[e].imgActiveEdge = FindControl<engine::Image>(Numbered("img_edge_", e + 1));
        _slots[e].imgActiveName = FindControl<engine::Image>(Numbered("img_nuklet_", e + 1));
    }
    for (int i = 0; i < kDifficultyMarkers; ++i)
        _objDifficulty[i] = FindControl(Numbered("difficulty_", i + 1));
    for (int i = 0; i < kLaneMarkers; ++i) _objLine[i] = FindControl(Numbered("group_line_", i + 1));
    _selectSong = FindControl<engine::ScrollView>("scroll_song");
    // The list starts hidden because OnSong ignores a press while it is active; left visible, the
    // song button would do nothing until the list was cancelled.
    if (engine::ScrollView* list = _selectSong.Get()) list->GetNode().SetActive(false);
    for (int slot = 0; slot < kItemSlots; ++slot) {
        ItemSlot& item = _items[slot];
        item.objItem = FindControl(Numbered("Item_", slot + 1));
        // Each slot stays hidden until FillItems has an item for it, so slots beyond the available
        // stage items never appear.
        Show(item.objItem, false);
        item.imgItem = FindControl<engine::Image>(Numbered("btn_item_", slot + 1));
        // `slot` is captured by value, as the listener runs long after the loop variable is gone.
        ButtonAddListner(Numbered("btn_item_", slot + 1), [this, slot] { OnBtnClickItem(slot); });
        item.imgItemCheck = FindControl<engine::Image>(Numbered("img_item_check_", slot + 1));
        if (engine::Image* check = item.imgItemCheck.Get()) check->GetNode().SetActive(false);
        item.txtItemName = FindControl<engine::Text>(Numbered("txt_item_name_", slot + 1));
        item.txtItemCount = FindControl<engine::Text>(Numbered("txt_count_", slot + 1));
    }
    // Start and close are also kept as nodes because ShowLocked hides the one and moves the other.
    _btnStart = FindControl("Btn_start");
    _btnClose = FindControl("Btn_close");
    ButtonAddListner("Btn_start", [this] { OnStartClick(); });
    ButtonAddListner("Btn_close", [this] { OnCloseClick(); });
    ButtonAddListner("btn_url", [this] { OnURL(); });
    ButtonAddListner("btn_url2", [this] { OnURL2(); });
    ButtonAddListner("btn_song", [this] { OnSong(); });
    ButtonAddListner("btn_cancel", [this] { OnSelectSongCancel(); });
    ButtonAddListner("btn_ADReward", [this] { OnBtnClickADReward(); });
    _objTutorial = FindControl("tutorial");
    // The tutorial shows only while its key is not yet done; Terminate sets the key, whether or
    // not a stage was started.
    Show(_objTutorial, !GameMgr::Instance().DoTutorial(kTutorialKey));
    return true;
}

// Drops the control handles only. The choices, the ticks and the list of song indices keep their
// values.
void UIPopupStageStart::UnRegisterControls() {
    _elements = {};
    _slots = {};
    _items = {};
    _imgEdge.Reset();
    _imgName.Reset();
    _txtSongTitle.Reset();
    _txtSongComposer.Reset();
    _txtState.Reset();
    _selectSong.Reset();
    _objTutorial.Reset();
    _objLine = {};
    _objDifficulty = {};
    _btnStart.Reset();
    _btnClose.Reset();
}

void UIPopupStageStart::Terminate() {
    UnRegisterControls();
    GameMgr& game = GameMgr::Instance();
    game.SetTutorial(kTutorialKey, true);
    (void)game.SaveTutorialData();  // a failed save logs itself
    UIPopupBase::Terminate();
}

void UIPopupStageStart::ReceiveMessage(int nMessage, std::string_view /*szCallUID*/, int /*nValue*/) {
    // After a skip the request is over, so a reward report that still arrives finds nothing
    // pending and grants nothing.
    if (nMessage == DEFINE::UI_MESSAGE::UI_MESSAGE_AD_SKIPPED) _rewardPending = false;
    // A finished video grants once, however often the ad service reports it.
    if (nMessage != DEFINE::UI_MESSAGE::UI_MESSAGE_AD_REWARDAD || !std::exchange(_rewardPending, false)) return;
    UIMgr* ui = UIMgr::RegisteredInstance();
    if (auto* reward = ui ? ui->AddUIPopup<UIPopupADReward>() : nullptr) reward->InitData(kAdRewardItem, kAdRewardCount);
}

// A call with no selected unit or a stage below 1 is refused before anything changes. The select
// index serves only as that check; the start index decides the lower element slots and the unit
// handed to the play. The choices are stored near the end, so on a new popup an early return
// leaves _choiceStage at 0, which OnStartClick refuses.
void UIPopupStageStart::SetStage(int nStage, std::uint32_t nStartUnitIDX, std::uint32_t nSelectUnitIDX) {
    if (nSelectUnitIDX == 0 || nStage < 1) return;
    _checkItem = {};
    // -1 marks a slot without an item; OnBtnClickItem refuses such a slot, so it can never be
    // ticked and reach the used items.
    _itemIDX = {-1, -1, -1};
    // Whether start is offered is settled first: nothing that fails below may leave a locked (or
    // unknown) stage startable.
    const Table::StageTable* stage = TableHelper::GetStageTable(nStage);
    const GameMgr& game = GameMgr::Instance();
    // The stage after the last completed one is open: with 4 completed, stage 5 can be started and
    // stage 6 is locked.
    ShowLocked(!stage || nStage > game.CompleteStage() + 1);
    if (!stage) {
        engine::LogError("Stage Table Not Exist!!! INDEX : " + std::to_string(nStage));
        return;
    }
    const Table::UnitTable* first = TableHelper::GetUnitTable(static_cast<int>(stage->m_dwStartUnitIDX));
    if (!first) {
        engine::LogError("Unit Table Not Exist!!! INDEX : " + std::to_string(stage->m_dwStartUnitIDX));
        return;
    }
    // The following element is simply the next unit index. It may have no row, and the fills below
    // take null for that and show blanks.
    const Table::UnitTable* next = TableHelper::GetUnitTable(static_cast<int>(stage->m_dwStartUnitIDX) + 1);

    SetImageFromTexture(_imgEdge.Get(), Texture(GetUnitBackTexture(first->m_szNukletEdge)));
    SetImageFromTexture(_imgName.Get(), Texture(GetUnitTexture(first->m_szElementName)));
    ShowElement(_elements[0], first);
    ShowElement(_elements[1], next);
    ShowExplanations(first, next);

    // A list that cannot be made is logged; the rest of the popup is still filled.
    if (!FillSongList()) engine::LogError("song_item Not Exist!!!");

    // An open stage shows the experience gained next to the total score of the stage;
    // OnBtnClickSong later replaces this text with the best possible score of the picked song.
    SetLabel(_txtState, _locked ? StringByStringTable(STRING_DEFINE::STRING_14)
                                : FormatText(StringByStringTable(STRING_DEFINE::STRING_15),
                                             {std::to_string(game.GetStageExp(nStage)),
                                              std::to_string(stage->m_dwTotalscore)}));
    FillElementSlots(*stage, nStartUnitIDX);
    _choiceUnitIDX = nStartUnitIDX;
    _choiceStage = nStage;
    // The same current song that FillSongList presents when it is listed, so the stored choice and
    // the shown song agree until the player picks another.
    _choiceSongIDX = game.CurrentSongIDX();
    FillItems();
}

// A null unit empties both labels and hides both marker rows, so nothing of an element shown
// before stays visible.
void UIPopupStageStart::ShowElement(const Element& element, const Table::UnitTable* unit) const {
    SetLabel(element.txtName, unit ? StringByStringTable(unit->m_dwNameIDX) : std::string());
    SetLabel(element.txtNumber, unit ? std::to_string(unit->m_dwID) : std::string());
    ShowMarker(element.objState, unit ? unit->m_dwcharacteristic : 0);
    ShowMarker(element.objProperty, unit ? unit->m_dwProperty : 0);
}

void UIPopupStageStart::ShowExplanations(const Table::UnitTable* first, const Table::UnitTable* next) const {
    // Without a following element every explanation stays empty, the first element's too.
    const Table::UnitTable* units[] = {first, next};
    for (int e = 0; e < kElementSlots; ++e) {
        const Table::UnitTable* unit = next ? units[e] : nullptr;
        const std::array<engine::Handle<engine::Text>, 3>& labels = _elements[e].txtExplain;
        SetLabel(labels[0], unit ? StringByStringTable(unit->m_dwExplanationIDX) : std::string());
        SetLabel(labels[1], unit ? StringByStringTable(unit->m_dwProductIDX) : std::string());
        // This label doubles as storage: OnURL and OnURL2 open whatever text it holds, and an
        // empty one opens nothing.
        SetLabel(labels[2], unit ? unit->m_szUrl : std::string());
    }
}

// Rebuilds the list from scratch for the current user level. If a template cannot be made it stops
// there: items already added stay, but the content height is not updated.
bool UIPopupStageStart::FillSongList() {
    ClearSongList();
    engine::ScrollView* list = _selectSong.Get();
    engine::Node* content = list ? list->Content() : nullptr;
    const GameMgr& game = GameMgr::Instance();
    float height = 0.0f;
    for (std::uint32_t index : Stage::SongsForLevel(game.UserLevel())) {
        const Table::SongTable* song = TableHelper::GetSongTable(static_cast<int>(index));
        engine::Node* item = Resource::ResourceMgr::Instance().GetUITemplate(kSongItemTemplate);
        if (!item) return false;
        FillSongItem(*item, *song);
        // The listener carries the song's table index, not its position in the list, so a press
        // does not depend on the order of the list.
        if (auto* button = item->GetComponent<engine::Button>())
            button->AddClickListener([this, index] { OnBtnClickSong(index); });
        // Read before the branch below, since without a content node the item is destroyed there
        // while its height is still added up.
        const float pitch = engine::RectTransform::Of(*item).Size().y;
        if (content) {
            item->SetParent(content);
            // Items stack downwards by their centres: with a height of 80 the first sits at -40
            // and the second at -120, and two of them make the content 160 high.
            item->SetLocalPosition({0.0f, -height - pitch / 2.0f});
            item->SetLocalScale({1.0f, 1.0f});
            item->SetLocalRotation(0.0f);
        } else {
            // With no content node to hold it the item would be left without a parent. The loop
            // still goes on, because it also records the listed songs and shows the current one.
            GetWorld().Destroy(*item);
        }
        height += pitch;
        _listedSongs.push_back(index);
        // The current song is presented only if the user level has unlocked it; otherwise the song
        // labels and markers are not touched here.
        if (index == game.CurrentSongIDX()) ShowChosenSong(*song);
    }
    if (content) {
        engine::RectTransform& rect = engine::RectTransform::Of(*content);
        // The width is kept and only the height follows the items, so the scroll range matches the
        // list just built.
        rect.SetSize({rect.Size().x, height});
        list->ScrollBy({});
    }
    return true;
}

void UIPopupStageStart::ClearSongList() {
    // Cleared before the early return, so the recorded songs are empty even when there is no list
    // control.
    _listedSongs.clear();
    engine::ScrollView* list = _selectSong.Get();
    engine::Node* content = list ? list->Content() : nullptr;
    if (!content) return;
    // The walk by index relies on Destroy leaving the children in place during the loop; were they
    // detached at once, every second one would be passed over.
    for (std::size_t i = 0; i < content->ChildCount(); ++i) GetWorld().Destroy(content->Child(i));
}

// Used both for the current song while the list is filled and for a song the player picks.
// Difficulty and lane values are compared from 0, unlike the markers that ShowMarker handles.
void UIPopupStageStart::ShowChosenSong(const Table::SongTable& song) {
    SetLabel(_txtSongTitle, StringByStringTable(song.m_dwNameIDX));
    SetLabel(_txtSongComposer, StringByStringTable(song.m_dwComposerIDX));
    for (int i = 0; i < kDifficultyMarkers; ++i)
        Show(_objDifficulty[i], static_cast<std::uint32_t>(i) == song.m_dwDifficult);
    for (int i = 0; i < kLaneMarkers; ++i) Show(_objLine[i], static_cast<std::uint32_t>(i) == song.m_dwLine);
    // A line value beyond the three lane markers shows none of them and leaves the earlier lane
    // choice in place here.
    if (song.m_dwLine < kLaneMarkers) _choiceLineIDX = song.m_dwLine;
    _currSongTable = &song;
}

void UIPopupStageStart::FillElementSlots(const Table::StageTable& stage, std::uint32_t nStartUnitIDX) const {
    for (int n = 0; n < kElementSlots; ++n) {
        const ElementSlot& slot = _slots[n];
        const Table::UnitTable* unit = TableHelper::GetUnitTable(static_cast<int>(nStartUnitIDX) + n);
        if (unit) {
            SetImageFromTexture(slot.imgActiveEdge.Get(), Texture(GetUnitBackTexture(unit->m_szNukletEdge)));
            SetImageFromTexture(slot.imgActiveName.Get(), Texture(GetUnitTexture(unit->m_szElementName)));
        }
        // A slot needs both a unit and a place within the stage's line count: with a count of 1
        // only the first slot shows, even if the next unit exists.
        Show(slot.objActiveNuklet, unit && static_cast<std::uint32_t>(n) < stage.m_dwLineNum);
    }
}

void UIPopupStageStart::FillItems() {
    const GameMgr& game = GameMgr::Instance();
    int slot = 0;
    for (const Stage::StageItem& stageItem : Stage::StageItems()) {
        // Stage items beyond the available slots are dropped; without the stop the arrays would be
        // indexed past their end.
        if (slot == kItemSlots) break;
        const ItemSlot& item = _items[slot];
        SetImageFromTexture(item.imgItem.Get(), Texture(GetItemTexture(stageItem.row->m_szIconImg)));
        SetLabel(item.txtItemName, StringByStringTable(stageItem.row->m_dwNameidx));
        SetLabel(item.txtItemCount, std::to_string(game.GetItemCount(stageItem.index)));
        if (engine::Image* check = item.imgItemCheck.Get()) check->GetNode().SetActive(false);
        // Ties the slot to its item. The button handler knows only the slot number and looks up
        // the item here, for the count check and later for the removal.
        _itemIDX[slot] = stageItem.index;
        Show(item.objItem, true);
        ++slot;
    }
}

// Sets the flag and the button together, since OnStartClick relies on the flag. Only a locked
// stage moves the close button: to x 0, with its height kept.
void UIPopupStageStart::ShowLocked(bool locked) {
    _locked = locked;
    Show(_btnStart, !locked);
    if (engine::Node* close = _btnClose.Get(); close && locked)
        close->SetLocalPosition({0.0f, close->LocalPosition().y});
}

void UIPopupStageStart::OnBtnClickItem(int nValue) {
    if (nValue < 0 || nValue >= kItemSlots || _itemIDX[nValue] < 0) return;
    // An item the player has none of cannot be ticked. The click delay is asked last, so a press
    // refused for the count does not reach it. Ticking takes nothing from the stock; that happens
    // on start.
    if (GameMgr::Instance().GetItemCount(_itemIDX[nValue]) <= 0 || !_clickDelay.Accept()) return;
    PlayClickSound();
    _checkItem[nValue] = !_checkItem[nValue];
    if (engine::Image* check = _items[nValue].imgItemCheck.Get())
        check->GetNode().SetActive(_checkItem[nValue]);
}

void UIPopupStageStart::OnSong() {
    engine::ScrollView* list = _selectSong.Get();
    if (!list || list->GetNode().ActiveSelf()) return;
    PlayClickSound();
    list->GetNode().SetActive(true);
}

void UIPopupStageStart::OnSelectSongCancel() {
    if (engine::ScrollView* list = _selectSong.Get()) list->GetNode().SetActive(false);
}

void UIPopupStageStart::OnBtnClickSong(std::uint32_t nSongIDX) {
    PlayClickSound();
    OnSelectSongCancel();
    _choiceSongIDX = nSongIDX;
    const Table::SongTable* song = TableHelper::GetSongTable(static_cast<int>(nSongIDX));
    if (!song) {
        engine::LogError("Song Table Not Exist!!! INDEX : " + std::to_string(nSongIDX));
        return;
    }
    ShowChosenSong(*song);
    _choiceLineIDX = song->m_dwLine;
    SetLabel(_txtState, FormatText(StringByStringTable(STRING_DEFINE::STRING_13),
                                   {std::to_string(MaxScore(*song, _choiceLineIDX))}));
}

void UIPopupStageStart::OnStartClick() {
    // Start is offered only for an open stage; a press that reaches a hidden button does nothing.
    if (_clickStart || _locked || _choiceStage < 1) return;
    _clickStart = true;
    PlayClickSound();
    GameMgr& game = GameMgr::Instance();
    game.Play().SetCurrentStage(_choiceStage);
    game.Play().SetCurrentUnitIDX(_choiceUnitIDX);
    game.Play().SetCurrentSelectLine(_choiceLineIDX);
    game.SetCurrentSongIDX(_choiceSongIDX);
    // A reference into the play, so clearing it drops the items of an earlier play before the
    // ticked ones are added.
    std::vector<int>& used = game.Play().ListItem();
    used.clear();
    for (int slot = 0; slot < kItemSlots; ++slot) {
        if (!_checkItem[slot]) continue;
        used.push_back(_itemIDX[slot]);
        game.RemoveItem(_itemIDX[slot]);
    }
    (void)game.SaveItemData();  // a failed save logs itself
    // Opened last, when the play already holds the stage, unit, lanes, song and items and the
    // stock has been saved.
    if (UIMgr* ui = UIMgr::RegisteredInstance()) ui->AddUIPopup<UIPopupQuiz>();
}

// The back key ends here too, so both ways of closing share the click delay and the sound.
void UIPopupStageStart::OnCloseClick() {
    if (!_clickDelay.Accept()) return;
    PlayClickSound();
    StartRoutine("ClosePopupRoutine", UIMgr::ClosePopupRoutine());
}

void UIPopupStageStart::OnURL() {
    OpenUrl(_elements[0].txtExplain[2]);
}

void UIPopupStageStart::OnURL2() {
    OpenUrl(_elements[1].txtExplain[2]);
}

void UIPopupStageStart::OpenUrl(const engine::Handle<engine::Text>& address) {
    if (!_clickDelay.Accept()) return;
    PlayClickSound();
    const engine::Text* label = address.Get();
    engine::Device* device = GetWorld().GetServices().device;
    if (label && device && !label->GetText().empty()) device->OpenUrl(label->GetText());
}

void UIPopupStageStart::OnBtnClickADReward() {
    if (!_clickDelay.Accept()) return;
    PlayClickSound();
    // Set before the ad service is called, so a result reported during the call still finds the
    // request pending.
    _rewardPending = true;
    if (IUIAds* ads = UIOutlets::Ads()) ads->PlayRewardedVideoAd(this);
}

}  // namespace Framework::UI
