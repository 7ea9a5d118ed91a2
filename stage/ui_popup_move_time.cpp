/*
 * Writes a move count and a formatted time into two labels, for a success and a fail popup that
 * differ only in their type names. SetText writes through the handles that RegisterControls fills,
 * so calling it earlier shows nothing.
 */
#include "stage/ui_popup_move_time.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>

#include "app/game_types.h"
#include "engine/object/node.h"
#include "engine/ui/text.h"
#include "ui/ui_mgr.h"

namespace Framework::UI {

// One constant registers both types; the second Add runs only if the first returns true.
[[maybe_unused]] static const bool kRegistered =
    GameTypes::Add<UIPopupSuccess>() && GameTypes::Add<UIPopupFail>();
namespace {

engine::Text* FirstLabelUnder(engine::Node* node) {
    return node ? node->GetComponentInSubtree<engine::Text>() : nullptr;
}

// "mm:ss" of whole minutes and whole seconds. Times that no play lasts (below 0, not a number,
// beyond a million seconds) are held to that range instead of overflowing.
std::string TimeText(float fTime) {
    constexpr float kLongest = 1.0e6f;
    // Not-a-number is caught first because std::clamp would let it through, and converting it to
    // int is undefined.
    const float seconds = std::isnan(fTime) ? 0.0f : std::clamp(fTime, 0.0f, kLongest);
    char text[32];
    // 125.7 s gives 2 whole minutes and 125 % 60 = 5, so "02:05". The two digits are a minimum
    // width: the longest time prints as "16666:40" and still fits the buffer.
    std::snprintf(text, sizeof text, "%02d:%02d", static_cast<int>(seconds / 60.0f),
                  static_cast<int>(seconds) % 60);
    return text;
}

}  // namespace

bool UIPopupMoveTime::RegisterControls() {
    _txtMove = FirstLabelUnder(FindControl("move"));
    _txtTime = FirstLabelUnder(FindControl("time"));
    ButtonAddListner("Btn_start", [this] { OnStartClick(); });
    ButtonAddListner("Btn_close", [this] { OnCloseClick(); });
    return true;
}

void UIPopupMoveTime::UnRegisterControls() {
    _txtMove.Reset();
    _txtTime.Reset();
}

void UIPopupMoveTime::SetText(int nMove, float fTime) {
    if (engine::Text* move = _txtMove.Get()) move->SetText(std::to_string(nMove));
    if (engine::Text* time = _txtTime.Get()) time->SetText(TimeText(fTime));
}

void UIPopupMoveTime::Close() {
    StartRoutine("ClosePopupRoutine", UIMgr::ClosePopupRoutine());
}

}  // namespace Framework::UI
