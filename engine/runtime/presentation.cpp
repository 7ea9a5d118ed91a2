/*
 * Connects the window, the pointer input and the UI to a runtime. The renderer is opened first,
 * because the input needs it to turn window points into canvas points; if that fails, no system is
 * added and a quit with a failure code is requested. The objects are linked to each other before
 * their ownership passes to the runtime.
 */
#include "engine/runtime/presentation.h"

#include <cstdlib>

#include "engine/core/log.h"
#include "engine/host/platform_events.h"
#include "engine/input/input.h"
#include "engine/render/renderer.h"
#include "engine/runtime/runtime.h"
#include "engine/ui/draw_list.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_event_system.h"
#include "engine/ui/ui_types.h"

namespace engine {

void AddPresentation(Runtime& runtime) {
    if (Status registered = RegisterUiTypes(runtime.Types()); !registered)
        LogError(registered.GetError().Describe());
    runtime.Templates().SetLayoutType(std::string(RectTransform::kTypeName));

    const RuntimeOptions& options = runtime.Options();
    const WindowSettings window{options.headless, options.fullscreen, options.windowWidth,
                                options.windowHeight, options.windowTitle};
    auto renderer = Renderer::Open(window, options.screenshots, runtime.GetWorld(),
                                   options.assetsRoot / "Fonts", std::make_unique<DrawList>());
    if (!renderer) {
        LogError("Renderer - " + renderer.GetError().Describe());
        // A game without a screen must not pretend to run.
        runtime.RequestQuit(EXIT_FAILURE);
        return;
    }
    auto input = std::make_unique<Input>(&runtime.Events(), &runtime.GetWorld().Time());
    // Stays valid after the unique_ptr moves into the runtime, since moving the pointer leaves the
    // Renderer itself where it is.
    Renderer* drawing = renderer.Value().get();
    if (options.drawEveryFrame) drawing->SetDrawEveryFrame(true);
    input->SetPointMapper([drawing](Vec2 fraction) { return drawing->WindowFractionToCanvas(fraction); });
    drawing->Listen(runtime.Events());
    auto events = std::make_unique<UiEventSystem>(*input, runtime.GetWorld());
    // Has to follow the creation of UiEventSystem, which takes *input: this move leaves the local
    // pointer null.
    runtime.AddSystem(std::move(input));
    runtime.AddSystem(std::move(events));
    runtime.AddSystem(std::move(renderer).Value());
}

}  // namespace engine
