// Framework::UI::UIPopupQuizBase: what the stage quiz and the quiz test share. The count-down
// before the first question, the question panel with its four choices, drawing a question from a
// stage's pool and laying it out, and the marks and text of an answer. A question is drawn whole
// or not at all: every row it needs is looked up before the panel changes, so what the panel shows
// is always one complete question, answered at most once.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "engine/core/math.h"
#include "engine/object/handle.h"
#include "engine/routine/routine.h"
#include "quiz/quiz_draw.h"
#include "ui/click_delay.h"
#include "ui/ui_popup_base.h"

namespace engine {
class Image;
class Node;
class Random;
class Text;
}  // namespace engine

namespace Framework::Table {
struct QuizTable;
struct UnitTable;
}  // namespace Framework::Table

namespace Framework::UI {

class UIPopupQuizBase : public UIPopupBase {
public:
    static constexpr std::string_view kReadySound = "Sound/backsound/soundFX/ready";
    static constexpr std::string_view kRightSound = "Sound/backsound/soundFX/quiz_O";
    static constexpr std::string_view kWrongSound = "Sound/backsound/soundFX/quiz_X";
    static constexpr double kCountDownSeconds = 2.0;
    // Draws of one question that may meet an id without a quiz row before the question gives up.
    static constexpr int kDrawAttempts = 8;

    void OnCreate() override { SetTicking(true); }
    // The click delay runs down.
    void Tick() override;
    // The count-down panel, the question panel, the choices, their marks and the result text.
    bool RegisterControls() override;
    void UnRegisterControls() override;
    // The handler of the answer buttons "btn_1" to "btn_4" (slots 0 to 3).
    virtual void OnBtnClickAnswer(int slot) = 0;

    // The current question; null before the first has been drawn.
    const Table::QuizTable* CurrentQuestion() const { return _quizTable; }
    // The slot (0 to 3) of the right choice of the current question.
    int AnswerSlot() const { return _answerIDX; }
    bool Answered() const { return _selectAnswer; }
    float ClickTime() const { return _clickDelay.Remaining(); }

    static std::string GetUnitTexture(std::string_view name) { return "unit/element/" + std::string(name); }
    static std::string GetUnitBackTexture(std::string_view name) { return "unit/back/" + std::string(name); }
    static std::string GetItemTexture(std::string_view name) { return std::string(name); }

protected:
    // Draws a question from `pool` and shows it, unanswered, with its marks and result text hidden.
    // False (logged) when no complete question came out of the pool; the panel is unchanged then.
    bool ShowQuestionFrom(const Table::QuizbalanceTable& pool);
    // The question's text with its {0} filled from the right answer's unit, by "QuestionType".
    virtual std::string QuestionText(std::string_view pattern, const Table::QuizTable& question,
                                     const Table::UnitTable& answer) const = 0;
    // Marks the choice in `slot` and shows the result text; true when it is the right one. The
    // question counts as answered from now on.
    bool MarkAnswer(int slot);
    // The "ready" sound, then the digits 3, 2, 1 over two seconds, then the question panel.
    engine::Routine ReadyCountDown();
    // Seconds counted down to `end` of game time, on `label`, one frame at a time.
    engine::Routine CountDownTo(double end, engine::Handle<engine::Text> label);
    static void Show(const engine::Handle<engine::Node>& node, bool shown);
    static void SetLabel(const engine::Handle<engine::Text>& label, std::string text);

    engine::Random& Random();
    bool _selectAnswer = false;
    const Table::QuizTable* _quizTable = nullptr;
    std::uint32_t _quizType = 0;
    int _answerIDX = 0;
    Stage::ClickDelay _clickDelay;
    engine::Handle<engine::Text> _txtResult;
    engine::Handle<engine::Node> _objMain;

private:
    struct Choice {
        engine::Handle<engine::Text> txtQuestionNuklet;
        engine::Handle<engine::Image> imgQuestionNuklet;
        engine::Handle<engine::Image> imgQuestionNukletEdge;
        engine::Handle<engine::Node> objResultAnimSuccess;
        engine::Handle<engine::Node> objResultAnimFail;
        // Where the template puts the tile: beside the text of a name or number answer.
        engine::Vec2 tileBesideText;
    };
    // One choice of the current question: its unit shown in `slot` by the answer type.
    void ShowChoice(int slot, const Table::UnitTable& unit) const;
    void HideMarks() const;

    engine::Handle<engine::Node> _objReady;
    engine::Handle<engine::Text> _txtCount;
    engine::Handle<engine::Text> _txtMainQuestion;
    std::array<Choice, Quiz::kChoiceSlots> _choices;
};

}  // namespace Framework::UI
