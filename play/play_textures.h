// The play screens' texture loaders, through the resource manager; an empty name or "0" gives none.
#pragma once

#include <memory>
#include <string_view>

namespace engine {
class Texture;
}

namespace Framework::UI {

std::shared_ptr<const engine::Texture> GetUnitTexture(std::string_view name);
std::shared_ptr<const engine::Texture> GetUnitBackTexture(std::string_view name);
std::shared_ptr<const engine::Texture> GetUITexture(std::string_view name);
std::shared_ptr<const engine::Texture> GetItemTexture(std::string_view name);
// The name alone, without the texture folder's prefix.
std::shared_ptr<const engine::Texture> GetTexture(std::string_view name);

}  // namespace Framework::UI
