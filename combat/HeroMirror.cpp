// The hero's mirror image: a second hero that takes half of the hero's
// health, inherits a share of its damage, follows it and copies its
// physical skills for as long as the mirror skill lasts.
#include <cmath>

#include "combat/Hero.h"
#include "combat/WarningMarker.h"
#include "engine/core/object/World.h"
#include "presentation/SkinnedMesh.h"
#include "base/DLog.h"
#include "base/PathUtil.h"
#include "base/ResLoader.h"
#include "base/Timer.h"
#include "base/Util.h"

namespace riftguard {
namespace {

constexpr float kMirrorDelay = 2.f;
constexpr const char* kMirrorMaterial = "Material/superman2";
constexpr const char* kMirrorName = "MirrorHero";

// The ghost look on the model's mesh (the last child of its body).
void PutOnMirrorLook(engine::GameObject& model) {
  engine::Transform& root = model.GetTransform();
  if (root.ChildCount() == 0) return;
  engine::Transform* body = root.GetChild(0);
  if (body->ChildCount() == 0) return;
  engine::Transform* meshHolder = body->GetChild(body->ChildCount() - 1);
  if (auto* mesh = meshHolder->GetGameObject().GetComponentInChildren<SkinnedMesh>(true)) {
    std::vector<std::string> materials = mesh->Materials();
    if (materials.empty())
      materials.emplace_back(kMirrorMaterial);
    else
      materials.front() = kMirrorMaterial;
    mesh->SetMaterials(std::move(materials));
  }
}

}  // namespace

std::int32_t Hero::OnMirrorImageStart() {
  // A recast replaces the image: the old one must not stay behind, nor may
  // its end later take the new one.
  if (mirrorBody || mirrorHero) {
    const float cd = PhysicalSkillCDBonus, bonus = PhysicalSkillDamageBonus;
    const bool costFree = PhysicalSkillCostMp;
    OnMirrorImageEnd();
    PhysicalSkillCDBonus = cd;
    PhysicalSkillDamageBonus = bonus;
    PhysicalSkillCostMp = costFree;
  }
  const std::int32_t cast = ++mirrorCast;
  if (!heroTableData) {
    DLog::Error("镜像缺少英雄数据：" + std::to_string(heroId));
    return cast;
  }
  engine::GameObject* image =
      ResLoader::LoadAndInstantiate(PathUtil::GetModelPath(heroTableData->ModelName), GetTransform().Parent());
  if (!image) return cast;
  if (engine::Transform* marker = WarningMarker::InitWarningObj()) image->GetTransform().SetPosition(marker->Position());
  PutOnMirrorLook(*image);
  mirrorBody = engine::Handle<engine::GameObject>(image);

  auto timer = Timer::Create(kMirrorDelay, true, false);
  timer->onEnd = [self = engine::Handle<Hero>(this), body = mirrorBody, cast] {
    Hero* hero = self.Get();
    engine::GameObject* object = body.Get();
    if (!object) return;
    if (!hero) {
      object->GetWorld().Destroy(*object);  // the hero is gone: no image without it
      return;
    }
    if (hero->mirrorCast != cast) return;
    Hero& mirror = object->GetOrAddComponent<Hero>();
    hero->mirrorHero = engine::Handle<Hero>(&mirror);
    object->SetName(kMirrorName);
    mirror.isMirror = true;
    // The image's own set-up must not change what skills read of the hero.
    const float heroDamage = Util::curHeroBasicDamage;
    mirror.InitData();
    Util::curHeroBasicDamage = heroDamage;
    mirror.m_basicDamange = std::ceil(hero->m_basicDamange * hero->inheritanceDamage / 100.f);
    const float share = hero->m_hp * 0.5f;
    mirror.SetMaxHp(share);
    hero->SetHpValue(-share, false, false);
    mirror.PhysicalSkillDamageBonus = hero->PhysicalSkillDamageBonus;
    mirror.PhysicalSkillCDBonus = hero->PhysicalSkillCDBonus;
    mirror.PhysicalSkillCostMp = hero->PhysicalSkillCostMp;
  };
  return cast;
}

void Hero::OnMirrorImageEnd() {
  PhysicalSkillCDBonus = 0.f;
  PhysicalSkillDamageBonus = 0.f;
  PhysicalSkillCostMp = false;
  if (Hero* mirror = mirrorHero.Get()) mirror->SetHpValue(-mirror->Hp(), false, false);
  // The image lives on its model's object.
  if (engine::GameObject* body = mirrorBody.Get())
    GetWorld().Destroy(*body);
  else if (Hero* mirror = mirrorHero.Get())
    GetWorld().Destroy(mirror->GetGameObject());
  mirrorHero.Reset();
  mirrorBody.Reset();
}

}  // namespace riftguard
