// The quiz popups on the real main loop over the title screen, opened by name as the stage start
// popup and the stage map open them, with presses on their buttons the way a player makes them.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <string_view>

#include "engine/ui/button.h"
#include "engine/util/random.h"
#include "progress/game_mgr.h"
#include "quiz/ui_popup_quiz_base.h"
#include "tables/rows/quiz_table.h"
#include "tables/rows/quizbalance_table.h"
#include "tables/table_helper.h"
#include "tests/ui/game_session.h"

namespace quiz_test {

using Framework::GameMgr;
using Framework::UI::UIPopupBase;
using Framework::UI::UIPopupQuizBase;

constexpr int kFps = 60;

class QuizSession : public ::testing::Test {
protected:
    explicit QuizSession(const std::filesystem::path& assets = ui_test::kAssets) : game(assets) {}
    void SetUp() override {
        game.ReachTitle();
        engine::Random::Shared().Seed(20261224);
        game.Calls().clear();
        game.Log().Clear();
    }
    void TearDown() override { game.UI().CloseAllPopup(); }

    GameMgr& Game() { return GameMgr::Instance(); }
    template <typename Popup>
    Popup* Open(std::string_view name) {
        auto* popup = dynamic_cast<Popup*>(game.UI().AddUIPopup(name));
        EXPECT_NE(popup, nullptr) << name;
        return popup;
    }
    void Press(UIPopupBase& popup, std::string_view button) {
        auto* found = popup.FindControl<engine::Button>(button);
        ASSERT_NE(found, nullptr) << button;
        found->Click();
        game.Frames(1);
    }
    // Past a two-second count-down.
    void CountDown() {
        game.Frames(static_cast<std::uint64_t>(UIPopupQuizBase::kCountDownSeconds * kFps) + 2);
    }
    // Past the click delay.
    void ClickDelay() { game.Frames(15); }
    void Answer(UIPopupQuizBase& quiz, bool right) {
        const int slot = right ? quiz.AnswerSlot() : (quiz.AnswerSlot() + 1) % 4;
        Press(quiz, "btn_" + std::to_string(slot + 1));
    }
    // The stage whose pool serves `stage`: itself, or past the last pool the highest below it.
    static int PoolStage(int stage) {
        while (stage > 1 && !Framework::Table::TableHelper::GetQuizbalanceTable(stage)) --stage;
        return stage;
    }
    // Whether the current question's id lies in one of the ranges of `stage`'s pool.
    static bool FromPool(const UIPopupQuizBase& quiz, int stage) {
        const auto* pool = Framework::Table::TableHelper::GetQuizbalanceTable(stage);
        const auto* question = quiz.CurrentQuestion();
        if (!pool || !question) return false;
        for (int r = 0; r < 5; ++r) {
            const std::uint32_t low = pool->m_dwquiztbidx_min[r], high = pool->m_dwquiztbidx_max[r];
            if (question->m_dwIndex >= low &&
                (question->m_dwIndex < high || (low == high && question->m_dwIndex == low)))
                return true;
        }
        return false;
    }

    ui_test::GameSession game;
};

// A copy of the assets whose quiz balance table ends with stage `last`.
class PoolsUpToAssets : public ui_test::AssetsCopy {
public:
    explicit PoolsUpToAssets(int last) {
        std::ifstream file(ui_test::kAssets / "Table" / "QuizbalanceTable.xml");
        std::stringstream text;
        text << file.rdbuf();
        std::string table = text.str();
        const std::string cut = "<row>\n<stageidx>" + std::to_string(last + 1) + "</stageidx>";
        const std::size_t from = table.find(cut);
        const std::size_t to = table.find("</data>");
        EXPECT_NE(from, std::string::npos);
        if (from != std::string::npos) table.erase(from, to - from);
        Write("Table/QuizbalanceTable.xml", table);
    }
};

// A copy of the assets whose quiz table lacks the questions `first` to `last`.
class WithoutQuestionsAssets : public ui_test::AssetsCopy {
public:
    WithoutQuestionsAssets(int first, int last) {
        std::ifstream file(ui_test::kAssets / "Table" / "QuizTable.xml");
        std::stringstream text;
        text << file.rdbuf();
        std::string table = text.str();
        for (int id = first; id <= last; ++id) {
            const std::size_t from = table.find("<row>\n<Index>" + std::to_string(id) + "</Index>");
            const std::size_t to = from == std::string::npos ? from : table.find("</row>", from);
            EXPECT_NE(to, std::string::npos) << id;
            if (to != std::string::npos) table.erase(from, to + 7 - from);
        }
        Write("Table/QuizTable.xml", table);
    }
};

}  // namespace quiz_test
