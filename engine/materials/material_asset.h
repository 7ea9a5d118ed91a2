// Materials as assets: "Material/" + name, a tiny XML file of named float parameters that draws
// read (a long-note tail is cropped by "_TailValue" on the side "_TailSide" names). The Material
// type itself is the renderer's (engine/render/material.h); this module loads and copies it.
//
//   <?xml version="1.0" encoding="utf-8"?>
//   <material>
//     <float name="_TailValue" value="1"/>
//   </material>
//
// Loading is as strict as templates: anything else in the file is an error naming file and line.
// The loaded asset is shared and read-only; each user that changes parameters takes its own copy
// with InstantiateMaterial, so one note's tail never crops another's.
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/core/error.h"
#include "engine/render/material.h"

namespace engine {

class ResourceLoader;

// Loads (once; later loads come from the resource cache) the material at `resourcePath`.
Result<std::shared_ptr<const Material>> LoadMaterial(ResourceLoader& resources,
                                                     std::string_view resourcePath);
// Parses material text; `file` names it in errors.
Result<std::shared_ptr<const Material>> ParseMaterial(std::string_view text, const std::string& file);
// An independent, changeable copy.
std::shared_ptr<Material> InstantiateMaterial(const Material& material);

}  // namespace engine
