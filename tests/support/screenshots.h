// Pictures of a session's steps for the docs: with NUKLETS_SHOTS set to a folder, Shot draws the
// next frame and saves it there as NAME.png; without it, nothing is drawn or saved.
#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "engine/render/renderer.h"
#include "tests/ui/game_session.h"

namespace testing_support {

inline void Shot(ui_test::GameSession& game, const std::string& name) {
    const char* folder = std::getenv("NUKLETS_SHOTS");
    engine::Renderer* renderer = engine::Renderer::Active();
    if (!folder || !renderer) return;
    renderer->SetEnabled(true);
    game.Frames(1);
    EXPECT_TRUE(renderer->SaveScreenshot(std::filesystem::path(folder) / (name + ".png")));
    renderer->SetEnabled(false);
}

}  // namespace testing_support
