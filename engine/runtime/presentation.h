// Sets a runtime up to show things and take touches: registers the UI component types, makes the
// rect transform the template layout, and adds the input, UI event and renderer systems (in that
// order, so controls see this frame's touches). They are wired together here, above the modules
// they come from: the renderer draws in the UI's drawing order, and the input maps window points
// to the canvas through the renderer. With no display and no --headless it logs why and ends the
// process with a failure status, since the game cannot be played.
#pragma once

namespace engine {

class Runtime;

void AddPresentation(Runtime& runtime);

}  // namespace engine
