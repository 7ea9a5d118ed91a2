// Arbitrary bytes as a node template (with every engine component type, so each one's settings
// reader runs), an animation clip, an animator controller and a material. An error value is the
// expected answer to a bad file; any crash, hang, leak or undefined behaviour is a bug.
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

#include "engine/animation/animation_clip.h"
#include "engine/animation/animation_types.h"
#include "engine/animation/animator_controller.h"
#include "engine/audio/audio_types.h"
#include "engine/core/log.h"
#include "engine/materials/material_asset.h"
#include "engine/object/type_registry.h"
#include "engine/object/world.h"
#include "engine/particles/particle_types.h"
#include "engine/physics/physics_types.h"
#include "engine/resources/resource_loader.h"
#include "engine/resources/template_library.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_types.h"

namespace {

struct Loaders {
    Loaders() : resources(std::filesystem::path("/nonexistent-fuzz-assets")), templates(resources, types) {
        for (const engine::Status& registered :
             {engine::RegisterUiTypes(types), engine::RegisterAudioTypes(types), engine::RegisterAnimationTypes(types),
              engine::RegisterParticleTypes(types), engine::RegisterPhysicsTypes(types)}) {
            if (!registered) __builtin_trap();
        }
        templates.SetLayoutType(std::string(engine::RectTransform::kTypeName));
    }
    engine::TypeRegistry types;
    engine::ResourceLoader resources;
    engine::TemplateLibrary templates;
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static Loaders loaders;
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    engine::LogCapture quiet;
    if (auto parsed = loaders.templates.Parse(text, "Prefabs/fuzz.xml")) {
        // A checked template must build: every setting was tried on a probe when it loaded.
        engine::World world;
        if (!loaders.templates.Instantiate(*parsed.Value(), world)) __builtin_trap();
    }
    (void)engine::AnimationClip::ParseText(text, "Anim/fuzz.xml", "fuzz");
    (void)engine::ParseAnimatorController(text, "Anim/fuzz.controller.xml", loaders.resources);
    (void)engine::ParseMaterial(text, "Material/fuzz.xml");
    loaders.resources.UnloadUnused();
    return 0;
}
