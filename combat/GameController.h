#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "combat/BattleClock.h"
#include "combat/BattleHud.h"
#include "combat/BattleOutcome.h"
#include "combat/BattleRewards.h"
#include "combat/BattleStats.h"
#include "combat/Beast.h"
#include "combat/BeastSummons.h"
#include "combat/Hero.h"
#include "combat/HeroRegen.h"
#include "combat/Monster.h"
#include "combat/PauseOwner.h"
#include "combat/RoleDeaths.h"
#include "combat/WaveRunner.h"
#include "engine/core/object/Component.h"
#include "engine/core/resources/ResourceAssets.h"
#include "base/Multicast.h"
#include "base/Subscription.h"
#include "base/ObjectPool.h"

namespace riftguard {

// Runs one battle: start-up and the per-frame order of the units. Its parts
// keep the rest: the clock (pause and time speed), the hero's regeneration,
// the waves and their monsters, the summoned beasts, role deaths with their
// rewards, and the end of the battle with the one relive offer. The fields
// of the parts are reached here under their usual names.
class GameController : public engine::Component {
 private:
  // Declared first: the names below refer into them.
  BattleClock m_clock{*this};
  HeroRegen m_regen;
  WaveRunner m_waves{*this};
  BeastSummons m_beasts;
  RoleDeaths m_deaths{*this, m_waves, m_beasts};
  BattleOutcome m_outcome{*this};

 public:
  GameController() = default;
  GameController(const GameController&) = delete;  // a copy's names would refer into this one's parts
  bool UsesLateUpdate() const override { return false; }  // Update only
  using CloseCallback = std::function<void()>;
  using ReliveAnswer = std::function<void(bool accepted)>;

  // The running controller; null outside a battle.
  static GameController* Instance() { return s_instance.Get(); }

  static inline Multicast<> InitCompleted;
  static inline Multicast<std::int32_t> TeleportCompleted;  // damage to the array
  static inline Multicast<> OnTeleportRebirthEvent;
  static inline Multicast<float> OnRebirthTimeChanged;
  static inline Multicast<> OnHeroTransformUnit;
  static inline Multicast<std::int32_t> OnHeroAttackSkillIDEvent;
  static inline Multicast<> OnHeroMpChangedEvent;
  static inline Multicast<bool> OnGameResultEvent;

  // Where a choice of the player is needed. Unset: the choice closes at
  // once, the relive is declined and the result shows without a view.
  std::function<void(CloseCallback close)> showRoguelikeChoice;
  std::function<void(ReliveAnswer answer)> showReliveOffer;
  std::function<void(bool isWin, std::int32_t goldPaid)> showResult;
  // A short message over the battle (the shell's toast). Unset: logged only.
  std::function<void(const std::string& text)> showToast;
  // The skill card of a long press, at a canvas position, and its hiding.
  std::function<void(const Skill& skill, glm::vec2 position)> showSkillDetail;
  std::function<void()> hideSkillDetail;
  // Set once skill buttons are on screen: they pay for released skills.
  bool skillButtonsPay = false;

  std::int32_t heroId = 0;
  std::int32_t levels = 1;
  // The endless rift: waves by the rift's rule without a last one, fought on
  // `levels`' field; the run ends with the array and pays by the wave reached.
  bool endless = false;
  std::int32_t endlessStartWave = 1;  // a tried rift run may start further in
  std::int32_t XpValue = 0;
  BattleHud hud;

  engine::Handle<Hero> hero;
  engine::Handle<engine::Transform> heroPos;
  engine::Handle<engine::Transform> teleportTarget;  // array centre
  engine::Handle<engine::Transform> deadFxParentTran;

  // Frames the controller has run, for runs and tests.
  std::int64_t framesRun = 0;
  BattleStats stats;
  std::optional<engine::MaterialAsset> deathScreenMaterial;  // loaded at the first death

  // --- Waves ---
  std::int32_t& wave = m_waves.wave;
  std::int32_t& maxWave = m_waves.maxWave;
  float& waveTime = m_waves.waveTime;
  float& waveIntervalTime = m_waves.waveIntervalTime;
  bool& isCreationCompleted = m_waves.isCreationCompleted;
  std::vector<engine::Handle<Monster>>& monsterPoolList = m_waves.monsterPoolList;  // living, in spawn order
  std::vector<engine::Handle<engine::Transform>>& monsterPos = m_waves.monsterPos;  // spawn anchors
  // --- Regeneration ---
  float& replyHpt = m_regen.replyHpt;
  std::int32_t& replyHpVal = m_regen.replyHpVal;
  // --- Beasts and deaths ---
  std::vector<engine::Handle<Beast>>& beastPoolList = m_beasts.beastPoolList;
  std::int32_t& kills = m_deaths.kills;
  // --- End ---
  bool& isGameOver = m_outcome.isGameOver;
  bool& isVictory = m_outcome.isVictory;  // how the battle was settled
  bool& resultShown = m_outcome.resultShown;
  std::int32_t& goldPaid = m_outcome.goldPaid;
  VictoryPayout& payout = m_outcome.payout;  // of a victory; zero after a defeat
  EndlessPayout& endlessPayout = m_outcome.endlessPayout;  // of a rift run once it has ended
  // The toast's text for a stage that has no waves.
  static constexpr std::int32_t kNoWavesLangID = BattleOutcome::kNoWavesLangID;

  void SetXpValue(std::int32_t v);
  // Pausing is owned: each view that stops the battle holds its own claim,
  // and the battle runs again only once no claim is left.
  void Pause(PauseOwner owner) { m_clock.Pause(owner); }
  void Resume(PauseOwner owner) { m_clock.Resume(owner); }
  // Drops every claim at once (galleries stepping between pages).
  void ReleaseAllPauses() { m_clock.ReleaseAllPauses(); }
  bool IsPausedBy(PauseOwner owner) const { return m_clock.IsPausedBy(owner); }
  bool IsPaused() const { return m_clock.IsPaused(); }
  void SetTimeSpeed(float ts) { m_clock.SetTimeSpeed(ts); }
  void OnTimeSpeedButton() { m_clock.OnTimeSpeedButton(); }
  void ShowOrHideSkillUI(bool b) { hud.skillButtonsShown = b; }
  void ShowSkillDetail(const Skill& skill, glm::vec2 position) {
    if (showSkillDetail) showSkillDetail(skill, position);
  }
  void HideSkillDetail() {
    if (hideSkillDetail) hideSkillDetail();
  }
  // The grey death screen and the transformation look over the battlefield.
  void RoleDeathEffect();
  void EndRoleDeathEffect();
  void TransformSkillEffect();
  void EndTransformSkillEffect();

  // --- Beasts ---
  // A beast of unit `beastID` and kind `beastTy` at the aim marker, with the
  // summoner's health and damage; its attack gets `addDamageVal` extra
  // damage. Null (logged) for an unknown unit.
  Beast* InitBeast(std::int32_t beastID, std::int32_t beastTy, float bHp, float bDamage, float addDamageVal) {
    return m_beasts.Summon(GetTransform(), beastID, beastTy, bHp, bDamage, addDamageVal);
  }

  // --- Waves ---
  // The screen double tap: the next wave now, for experience.
  void CallNextWaveEarly() { m_waves.CallNextWaveEarly(); }
  void FinishCurrentWaveAndStartNextWave() { m_waves.FinishCurrentWaveAndStartNextWave(); }
  // One monster of the unit table standing at a field point, outside any
  // wave's count (showcases and set pieces).
  Monster* SpawnAt(std::int32_t unitId, const glm::vec3& at) { return m_waves.SpawnAt(unitId, at); }
  bool IsWaveChangePending() const { return m_waves.IsWaveChangePending(); }
  // The record of a wave of this battle (the stage's, or the rift's by its rule).
  const WaveData* WaveRecord(std::int32_t number) { return m_waves.Record(number); }

  // --- End ---
  // Ends the battle: victory, give-up or the array's fall (first fall: the
  // relive offer). Ignored while the offer is open and once settled.
  void StartGameOverMode(bool ifWin, bool ifGiveUp) { m_outcome.StartGameOverMode(ifWin, ifGiveUp); }
  bool IsReliveOfferPending() const { return m_outcome.IsReliveOfferPending(); }

  // The pooled death effects of monsters.
  engine::GameObject* TakeDeadFx() { return m_deadFxPool ? m_deadFxPool->Get() : nullptr; }
  void ReturnDeadFx(engine::GameObject& fx) {
    if (m_deadFxPool) m_deadFxPool->Put(&fx);
  }

 protected:
  void OnCreate() override;
  void OnStart() override;
  void Update() override;
  void OnDestroy() override;

 private:
  void InitModel();
  void InitUI();

  static inline engine::Handle<GameController> s_instance;
  std::unique_ptr<ObjectPool> m_deadFxPool;
  Subscription m_roleDeadSubscription, m_doubleTapSubscription, m_rebirthTimeSubscription;  // undone at shutdown
};

}  // namespace riftguard
