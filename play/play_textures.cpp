/*
 * Five loaders that differ only in the folder they put before the name and in the prefix flag;
 * Texture does the filtering and the call to the resource manager for them all.
 */
#include "play/play_textures.h"

#include <string>

#include "app/resource_mgr.h"

namespace Framework::UI {

namespace {

std::shared_ptr<const engine::Texture> Texture(std::string_view folder, std::string_view name,
                                               bool prefixed = true) {
    // Tested before the folder is joined on, since "ui/" plus an empty name would no longer look
    // empty.
    if (name.empty() || name == "0") return nullptr;
    return Resource::ResourceMgr::Instance().GetTexture2D(std::string(folder) + std::string(name), prefixed);
}

}  // namespace

std::shared_ptr<const engine::Texture> GetUnitTexture(std::string_view name) {
    return Texture("unit/element/", name);
}
std::shared_ptr<const engine::Texture> GetUnitBackTexture(std::string_view name) {
    return Texture("unit/back/", name);
}
std::shared_ptr<const engine::Texture> GetUITexture(std::string_view name) {
    return Texture("ui/", name);
}
// No folder of its own, yet still prefixed, unlike GetTexture.
std::shared_ptr<const engine::Texture> GetItemTexture(std::string_view name) {
    return Texture("", name);
}
std::shared_ptr<const engine::Texture> GetTexture(std::string_view name) {
    return Texture("", name, false);
}

}  // namespace Framework::UI
