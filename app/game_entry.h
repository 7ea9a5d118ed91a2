// What the engine runtime needs from the game: its component types and its start scene.
#pragma once

namespace engine {
class Runtime;
}

namespace Framework {

// Registers every game component type and sets the start scene (the application root).
void RegisterGame(engine::Runtime& runtime);

}  // namespace Framework
