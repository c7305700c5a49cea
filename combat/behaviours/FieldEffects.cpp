/*
 * Effects start at the holder's anchor only to pick up a place, then move into the field's
 * hierarchy; the plant area is one whose check component is handed the skill, sender and buffs.
 */
#include "combat/behaviours/FieldEffects.h"

#include "combat/BaseRole.h"
#include "combat/WarningMarker.h"
#include "combat/FxCheckEvent.h"
#include "presentation/FxController.h"
#include "presentation/ParticleAutoDestruction.h"
#include "base/DLog.h"
#include "base/PathUtil.h"
#include "base/ResLoader.h"
#include "combat/Skill.h"

namespace riftguard {

engine::GameObject* LayOnField(BaseRole& holder, const std::string& anchorName, const std::string& path, bool onMarker) {
  engine::Transform* anchor = holder.GetFxAnchor(anchorName);
  if (!anchor) DLog::Error("未找到特效挂点" + anchorName);
  engine::GameObject* effect = ResLoader::LoadAndInstantiate(path, anchor);
  if (!effect) {
    DLog::Error("资源加载内容出错：" + path);
    return nullptr;
  }
  engine::Transform& t = effect->GetTransform();
  engine::Transform* marker = WarningMarker::InitWarningObj();
  if (onMarker && marker) t.SetPosition(marker->Position());
  // Joins the marker's parent, not the marker, so later marker moves do not drag the effect along.
  t.SetParent(marker ? marker->Parent() : nullptr, true);
  // The identity, as glm takes w first: a tilt picked up from the anchor is dropped.
  t.SetRotation(glm::quat(1.f, 0.f, 0.f, 0.f));
  const glm::vec3 p = t.Position();
  t.SetPosition({p.x, p.y, 0.f});
  holder.Effects.emplace_back(effect);
  effect->GetOrAddComponent<FxController>();
  return effect;
}

engine::GameObject* SpawnPlantArea(Skill& skill, BaseRole& holder, float lifetime, bool onMarker) {
  engine::GameObject* area = LayOnField(holder, "effect", PathUtil::PlantAreaFxPath, onMarker);
  if (!area) return nullptr;
  area->GetOrAddComponent<ParticleAutoDestruction>().duration = lifetime;
  if (auto* check = area->GetComponent<FxCheckEvent>()) {
    // A positive interval set on the effect wins, so 0.5 stays; 0 or less becomes 1.
    if (check->intervalTime <= 0.f) check->intervalTime = 1.f;
    check->skill = skill.weak_from_this();
    check->sender = &holder;
    check->tgLayer = 0;
    // Copied, so an area already laid keeps its buffs if the skill's list changes later.
    check->buffList = skill.buffList ? *skill.buffList : BuffList{};
  }
  return area;
}

}  // namespace riftguard
