/*
 * Registers the day slot and the coin marker as component types during static initialization,
 * before main runs.
 */
#include "game/flow/models/DailyRewardItemModel.h"

#include "engine/assets/ComponentRegistry.h"

namespace Models {
namespace {

[[maybe_unused]] const bool kRegistered = (Engine::ComponentRegistry::Register<DailyRewardItemModel>(),
                                           Engine::ComponentRegistry::Register<DailyCoinItemData>(), true);

}  // namespace
}  // namespace Models
