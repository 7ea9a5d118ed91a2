/*
 * Keeps one list of registration functions, filled through Add, and runs them in the order they
 * were added.
 */
#include "app/game_types.h"

namespace Framework {

std::vector<GameTypes::Registration>& GameTypes::Noted() {
    static std::vector<Registration> noted;
    return noted;
}

engine::Status GameTypes::RegisterAll(engine::TypeRegistry& types) {
    engine::Status first;
    for (Registration registration : Noted()) {
        // `first` begins as success, so testing it lets in the earliest failure and no later one.
        if (engine::Status registered = registration(types); !registered && first) first = registered;
    }
    return first;
}

}  // namespace Framework
