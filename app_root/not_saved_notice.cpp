/*
 * Maps the reason progress cannot be saved to a string table id, fills the store's file into that
 * text and puts the result on screen. The language must be settled before the call, since the text
 * is fetched at that moment.
 */
#include "app_root/not_saved_notice.h"

#include <cstdint>
#include <utility>

#include "engine/services/player_notice.h"
#include "ui/format_text.h"
#include "ui/localization_mgr.h"

namespace Framework::GameApp {
namespace {

using Reason = engine::NotSavedNotice::Reason;

constexpr std::uint32_t kNoDataFolder = 4062;
constexpr std::uint32_t kStoreUnreadable = 4063;  // {0}: the store's file
constexpr std::uint32_t kStoreReadOnly = 4064;    // {0}: the store's file

std::uint32_t StringFor(Reason reason) {
    switch (reason) {
        case Reason::NoDataFolder:
            return kNoDataFolder;
        case Reason::StoreUnreadable:
            return kStoreUnreadable;
        case Reason::StoreReadOnly:
            return kStoreReadOnly;
    }
    // Reached only by a value outside the enumerators; it still yields a usable id.
    return kNoDataFolder;
}

}  // namespace

std::string NotSavedText(const engine::NotSavedNotice& notice) {
    const std::string pattern =
        Localization::LocalizationMgr::Instance().GetStringByStringTable(StringFor(notice.reason));
    return UI::FormatText(pattern, {notice.file.string()});
}

void ShowNotSavedNotice(engine::World& world, const engine::NotSavedNotice& notice) {
    // An empty text skips the call, so the notice already showing stays.
    if (std::string text = NotSavedText(notice); !text.empty())
        engine::PlayerNotice::Show(world, std::move(text));
}

}  // namespace Framework::GameApp
