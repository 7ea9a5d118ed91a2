// The notice that progress will not be saved this session, in the player's language. The engine
// shows its own English wording as the game starts; once the language of the run is known (a
// `--lang` included), the game words it again from the string table. Without a text there, the
// English stays.
#pragma once

#include <string>

#include "engine/prefs/player_data.h"

namespace engine {
class World;
}

namespace Framework::GameApp {

// The string table's wording in the running language; empty when the table has none.
std::string NotSavedText(const engine::NotSavedNotice& notice);
// The notice on screen takes that wording.
void ShowNotSavedNotice(engine::World& world, const engine::NotSavedNotice& notice);

}  // namespace Framework::GameApp
