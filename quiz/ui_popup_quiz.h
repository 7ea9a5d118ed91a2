// Framework::UI::UIPopupQuiz: the quiz before every play, opened by the stage start popup once
// the choices of the play are stored. Up to four questions, the k-th from the pool of stage
// CurrentStage + k - 1 (or the highest pool below it, past the last one); a right answer wins one
// item of the question's reward list. Every answer is counted in the quiz statistics, once. After
// an answer the player asks for the next question or stops, which starts the play.
#pragma once

#include <string_view>

#include "engine/object/handle.h"
#include "quiz/ui_popup_quiz_base.h"

namespace Framework::UI {

class UIPopupQuiz final : public UIPopupQuizBase {
public:
    static constexpr std::string_view kTypeName = "Framework.UI.UIPopupQuiz";
    static constexpr std::string_view kTutorialKey = "Quiz";
    std::string_view TypeName() const override { return kTypeName; }

    bool RegisterControls() override;
    void UnRegisterControls() override;
    // Draws the first question at once and starts the count-down that reveals it.
    bool OnEnter() override;
    // Marks the tutorial done and saves it.
    void Terminate() override;

    void InitData();
    // Draws and shows a question from the pool of `stage`; a failed draw (false) leaves the panel
    // as it was.
    bool InitQuizData(int stage);
    void OnBtnClickAnswer(int slot) override;
    void OnClickNext();
    void OnClickStop();

    int QuizStep() const { return _quizStep; }
    int StageIDX() const { return _stageIDX; }

protected:
    std::string QuestionText(std::string_view pattern, const Table::QuizTable& question,
                             const Table::UnitTable& answer) const override;

private:
    void ShowReward(const Table::QuizTable& question);

    int _quizStep = 1;
    int _stageIDX = 0;
    // The lowest pool a question may fall back to: the stage being played.
    int _firstStage = 0;
    engine::Handle<engine::Node> _objReward;
    engine::Handle<engine::Image> _imgReward;
    engine::Handle<engine::Text> _txtRewardItem;
    engine::Handle<engine::Text> _txtRewardItemExplain;
    engine::Handle<engine::Node> _objReQuiz;
    engine::Handle<engine::Node> _objNext;
    engine::Handle<engine::Node> _objStop;
};

}  // namespace Framework::UI
