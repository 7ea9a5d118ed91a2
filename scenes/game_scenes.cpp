/*
 * Registers one scene type per row of kSceneList, so a new row needs no change here.
 */
#include "scenes/game_scenes.h"

#include <utility>

#include "app/game_types.h"

namespace Framework::Scene {
namespace {

template <std::size_t... Row>
bool AddListedScenes(std::index_sequence<Row...>) {
    // The && fold stops at the first registration that returns false.
    return (GameTypes::Add<ListedScene<kSceneList[Row].id>>() && ...);
}

[[maybe_unused]] const bool kRegistered = AddListedScenes(std::make_index_sequence<kSceneList.size()>{});

}  // namespace
}  // namespace Framework::Scene
