/*
 * Creates summoned beasts and keeps handles to them. Summon builds the object from the unit's
 * model, places it, hands over the summoner's values, initialises it and lists it; Forget takes it
 * off the list again. The handles do not own the beasts, so an entry can go empty by itself.
 */
#include "combat/BeastSummons.h"

#include <algorithm>

#include "base/DLog.h"
#include "base/PathUtil.h"
#include "base/ResLoader.h"
#include "combat/Skill.h"
#include "combat/WarningMarker.h"
#include "data/tables/TableDataClassCode.h"

namespace riftguard {

Beast* BeastSummons::Summon(engine::Transform& parent, std::int32_t beastID, std::int32_t beastTy, float bHp,
                            float bDamage, float addDamageVal) {
  const UnitData* unit = TableDataClassCode::UnitDataTable().Find(beastID);
  if (!unit) {
    DLog::Error("未找到召唤兽数据：" + std::to_string(beastID));
    return nullptr;
  }
  engine::GameObject* object = ResLoader::LoadAndInstantiate(PathUtil::GetModelPath(unit->ModelName), &parent);
  if (!object) return nullptr;
  Beast& beast = object->GetOrAddComponent<Beast>();
  // Without a marker the beast stays where it was instantiated under the parent.
  if (engine::Transform* marker = WarningMarker::InitWarningObj()) beast.GetTransform().SetPosition(marker->Position());
  beast.SetBeastProperty(beastID, beastTy, bHp, bDamage);
  beast.OnInit();
  // Has to follow OnInit, which clears and refills Skills.
  if (!beast.Skills.empty() && beast.Skills[0]) beast.Skills[0]->additionalExtraCtrl.damage = addDamageVal;
  beastPoolList.emplace_back(&beast);
  return &beast;
}

void BeastSummons::Forget(const Beast& beast) {
  std::erase_if(beastPoolList, [&beast](const engine::Handle<Beast>& b) { return !b || b.Get() == &beast; });
}

}  // namespace riftguard
