// Compiled by the layering test with the render module's include path: its own headers are found,
// the runtime's (a module above render) must not be.
#include "engine/render/renderer.h"
#include "engine/runtime/runtime.h"
