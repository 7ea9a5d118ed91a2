/*
 * Registers the two quiz popup classes with the registry; both calls run while the list is built,
 * before the loop looks at a status.
 */
#include "quiz/quiz_types.h"

#include "engine/object/type_registry.h"
#include "quiz/ui_popup_quiz.h"
#include "quiz/ui_popup_quiz_test.h"

namespace Framework::Quiz {

engine::Status RegisterQuizTypes(engine::TypeRegistry& types) {
    engine::Status first;
    for (engine::Status registered :
         {types.Register<UI::UIPopupQuiz>(), types.Register<UI::UIPopupQuizTest>()}) {
        if (!registered && first) first = registered;
    }
    return first;
}

}  // namespace Framework::Quiz
