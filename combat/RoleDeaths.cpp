/*
 * Settles a unit's death in two stages. OnRoleDead books the kill and its rewards at once;
 * OnMonsterDeathFinished then moves the monster from the live list to the dead list when its dead
 * action ends, or immediately when it has no model.
 */
#include "combat/RoleDeaths.h"

#include <algorithm>
#include <string>

#include "combat/BeastSummons.h"
#include "combat/GameController.h"
#include "combat/WaveRunner.h"
#include "data/save/S.h"
#include "presentation/ModelController.h"

namespace riftguard {

void RoleDeaths::OnRoleDead(BaseRole& role) {
  if (auto* beast = dynamic_cast<Beast*>(&role)) {
    m_beasts.Forget(*beast);
    return;
  }
  auto* monster = dynamic_cast<Monster*>(&role);
  if (!monster) return;
  ++kills;
  m_battle.SetXpValue(monster->fallXP);
  if (Hero* h = m_battle.hero.Get(); h && !h->isTransformed) h->SetAngerValue(static_cast<float>(monster->fallAnger));
  // The callback holds a handle because the monster may be destroyed before its pose ends.
  const engine::Handle<Monster> handle(monster);
  // The pose may end after the battle is gone: then nothing is left to do.
  if (ModelController* m = monster->model.Get())
    m->OnModelBoolActionFinished(std::string(S::dead), [self = engine::Handle<GameController>(&m_battle), this, handle] {
      if (self) OnMonsterDeathFinished(handle);
    });
  else
    OnMonsterDeathFinished(handle);
}

void RoleDeaths::OnMonsterDeathFinished(engine::Handle<Monster> handle) {
  Monster* monster = handle.Get();
  // Expired handles are swept out along with this one, so monsters destroyed earlier do not linger
  // in the list.
  std::erase_if(m_waves.monsterPoolList, [&handle](const engine::Handle<Monster>& m) { return !m || m == handle; });
  if (!monster) {
    m_waves.CheckWaveCleared();
    return;
  }
  monster->DisplayDeadEffect();
  monster->ClearAllSkillEffect(false);
  monster->GetGameObject().SetActive(false);
  m_waves.deadmonsterPoolList.push_back(handle);
  m_waves.CheckWaveCleared();
}

}  // namespace riftguard
