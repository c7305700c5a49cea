/*
 * Finds an ad space in one fixed table and gives its slot at either network. Both public lookups
 * share the same search and differ in the column they read and in what a miss returns.
 */
#include "services/ads/AdPositionID.h"

#include <array>

namespace riftguard {
namespace {

struct Slot {
  std::string_view space;
  std::int32_t network;
  std::string_view mediation;
};

// Our own account's slots; they name placements, they unlock nothing.
constexpr std::array<Slot, 9> kSlots{{
    {AdPositionID::SPACE_REWARD_ADDGOLD, 5310401, "102310401"},
    {AdPositionID::SPACE_REWARD_RECOVERGOLD, 5310402, "102310402"},
    {AdPositionID::SPACE_REWARD_RELIVEBASE, 5310403, "102310403"},
    {AdPositionID::SPACE_RREWARD_ROGUELIKEXP, 5310404, "102310404"},
    {AdPositionID::SPACE_RREWARD_DOUBLEGOLD, 5310405, "102310405"},
    {AdPositionID::SPACE_BANNER_ADVERTISE, 5310411, "102310411"},
    {AdPositionID::SPACE_BANNER_SETTING, 5310412, "102310412"},
    {AdPositionID::SPACE_BANNER_BATTLERESULT, 5310413, "102310413"},
    {AdPositionID::SPACE_BANNER_LEVELUP, 5310414, "102310414"},
}};

// The result points into the static table, so it stays valid for the whole run; a miss gives null,
// which callers must test. Case counts: "AddGold" finds 5310401, while "addgold" finds nothing and
// ends as 0.
const Slot* Find(std::string_view space) {
  for (const Slot& slot : kSlots)
    if (slot.space == space) return &slot;
  return nullptr;
}

}  // namespace

std::int32_t AdPositionID::NetworkGetPositionId(std::string_view space) {
  const Slot* slot = Find(space);
  return slot ? slot->network : 0;
}

std::string AdPositionID::MediationGetPositionId(std::string_view space) {
  const Slot* slot = Find(space);
  return slot ? std::string(slot->mediation) : std::string();
}

}  // namespace riftguard
