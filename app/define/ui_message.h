// Codes a child UI sends to its parent (SendToMessage / ReceiveMessage).
#pragma once

namespace Framework::DEFINE {

struct UI_MESSAGE {
    static constexpr int UI_MESSAGE_AD_NONE = 0;
    static constexpr int UI_MESSAGE_AD_FAILED = 1;
    static constexpr int UI_MESSAGE_AD_SKIPPED = 2;
    static constexpr int UI_MESSAGE_AD_REWARDAD = 3;
    static constexpr int UI_MESSAGE_AD_STILTIALAD = 4;
    static constexpr int UI_MESSAGE_MSGBOX_OK = 5;
    static constexpr int UI_MESSAGE_MSGBOX_CANCEL = 6;
};

}  // namespace Framework::DEFINE
