// Framework::UI::UIPopupQuizTest: the longer quiz the stage map offers, over a range of stages and
// independent of any play. The kind's "Total" questions, each from the pool of a stage chosen by
// the kind's target (the player's range or the kind's, at random; or the kind's stages in order),
// a two-second count-down between questions, then the result: the local date and time, the right
// answers, a verdict and the points of the right answers as user experience, saved with the level
// they reach. Leaving early discards the test.
#pragma once

#include <cstdint>
#include <string_view>

#include "engine/object/handle.h"
#include "quiz/ui_popup_quiz_base.h"
#include "tables/rows/quizkind_table.h"
#include "ui/back_key_popup.h"
#include "ui/stage_popups.h"

namespace Framework::UI {

class UIPopupQuizTest final : public UIPopupQuizBase, public IQuizTestPopup, public IBackKeyPopup {
public:
    static constexpr std::string_view kTypeName = "Framework.UI.UIPopupQuizTest";
    // The target of a kind whose range the player picks on the map.
    static constexpr std::uint32_t kPickedRange = 1;
    std::string_view TypeName() const override { return kTypeName; }

    bool RegisterControls() override;
    void UnRegisterControls() override;

    void InitData(int nStartIDX, int nEndIDX, const Table::QuizkindTable& kind) override;
    // Draws and shows the current question.
    bool InitQuizData();
    void OnBtnClickAnswer(int slot) override;
    void OnClickBack();
    void OnClickEnd() { OnClickBack(); }
    // The back key leaves the test as its back button does.
    void OnBackKey() override { OnClickBack(); }

    int QuizStep() const { return _quizStep; }
    std::uint32_t QuizTotalCount() const { return _quizTotalCount; }
    int QuizSuccessCount() const { return _quizSuccessCount; }
    std::uint32_t QuizTotalPoint() const { return _quizTotalPoint; }
    int StartIDX() const { return _quizStartIDX; }
    int EndIDX() const { return _quizEndIDX; }
    // The stage the current question was drawn for.
    int QuestionStage() const { return _questionStage; }
    bool Finished() const { return _finished; }

protected:
    std::string QuestionText(std::string_view pattern, const Table::QuizTable& question,
                             const Table::UnitTable& answer) const override;

private:
    // The pause before the next question: its number and the seconds left, then the question.
    engine::Routine NextCountDown();
    void Finish();
    // A question that cannot be drawn (broken tables) ends the test with the questions asked.
    void FinishEarly();

    int _quizStep = 1;
    std::uint32_t _quizTotalCount = DEFINE::COMMON_DEFINE::MAX_QIUZTEST_STEP;
    Table::QuizkindTable _quizKindTable;
    std::uint32_t _quizKindType = 1;
    int _quizStartIDX = 0;
    int _quizEndIDX = 0;
    int _questionStage = 0;
    std::uint32_t _quizPoint = 0;
    std::uint32_t _quizTotalPoint = 0;
    int _quizSuccessCount = 0;
    bool _finished = false;
    engine::Handle<engine::Text> _txtCountdown;
    engine::Handle<engine::Text> _txtStep;
    engine::Handle<engine::Node> _objResult;
    engine::Handle<engine::Text> _txtQuizResult;
};

}  // namespace Framework::UI
