/*
 * Reads the quiz kind index from the template and rejects negative values before they reach the
 * unsigned field.
 */
#include "quiz/ui_quiz_idx.h"

#include <string>

#include "app/game_types.h"
#include "engine/object/attribute_reader.h"

namespace Framework::UI {

[[maybe_unused]] static const bool kRegistered = GameTypes::Add<UIQuizIDX>();

engine::Status UIQuizIDX::Configure(engine::AttributeReader& attributes) {
    // Read as a signed int so that -1 can be refused; cast straight to unsigned it would become
    // 4294967295.
    int index = static_cast<int>(_quizKindIDX);
    if (engine::Status read = attributes.Read("quizKindIDX", index); !read) return read;
    if (index < 0)
        return attributes.ErrorAt(
            "quizKindIDX", "the quiz kind of <UIQuizIDX> must be 0 or above, not " + std::to_string(index));
    _quizKindIDX = static_cast<std::uint32_t>(index);
    return engine::Status::Success();
}

}  // namespace Framework::UI
