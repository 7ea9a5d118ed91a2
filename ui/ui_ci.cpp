#include "ui/ui_ci.h"

#include <string>

#include "app/game_types.h"
#include "engine/core/log.h"
#include "engine/movie/movie_player.h"
#include "engine/object/world.h"
#include "engine/render/renderer.h"
#include "engine/runtime/runtime.h"
#include "ui/ui_mgr.h"

namespace Framework::UI {

[[maybe_unused]] static const bool kRegistered = GameTypes::Add<UICI>();

bool UICI::OnEnter() {
    StartRoutine("LogoRoutine", LogoRoutine());
    return UIBase::OnEnter();
}

void UICI::OnButtonClick() {
    engine::LogInfo("OnButtonClick");
}

engine::Routine UICI::LogoRoutine() {
    co_await engine::WaitSeconds{0.1};
    PlayLogoMovie();
    co_await engine::EndOfFrame{};
    UIMgr& ui = UIMgr::Instance();
    ui.SetNeedIntro(true);
    ui.GoIntroLobbyScene();
}

// Blocks the game until the movie ends or a touch or key cancels it. The renderer shows the movie
// full screen over the logo screen, which is what stays when the movie is over. A headless run
// decodes (and draws offscreen) the whole movie as fast as it can, which still proves the file plays.
void UICI::PlayLogoMovie() {
    const engine::Services& services = GetWorld().GetServices();
    if (!services.resources) return;
    engine::MovieOptions options;
    options.screen = engine::Renderer::Active();
    options.cancel = engine::MovieCancelRequested;
    options.realTime = !(services.runtime && services.runtime->Options().headless);
    auto played = engine::PlayFullScreenMovie(*services.resources, kLogoMovie, options);
    if (!played) engine::LogWarning("UICI logo movie : " + played.GetError().Describe());
}

}  // namespace Framework::UI
