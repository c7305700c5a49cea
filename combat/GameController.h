#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "combat/BattleHud.h"
#include "combat/BattleRewards.h"
#include "combat/BattleStats.h"
#include "combat/Beast.h"
#include "combat/Hero.h"
#include "combat/Monster.h"
#include "combat/PauseOwner.h"
#include "engine/core/object/Component.h"
#include "engine/core/resources/ResourceAssets.h"
#include "engine/core/time/Routine.h"
#include "base/Multicast.h"
#include "base/ObjectPool.h"

namespace riftguard {

// Runs one battle: start-up, the per-frame order of the units, pause,
// resume and time speed, regeneration, waves and spawning, role deaths with
// their rewards, and the end of the battle with the one relive offer.
class GameController : public engine::Component {
 public:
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
  std::int32_t wave = 0;
  std::int32_t XpValue = 0;
  std::int32_t maxWave = 0;
  float waveTime = 0.f;
  float waveIntervalTime = 0.f;
  bool isCreationCompleted = false;
  float timeSpeed = 1.f;
  bool isGameOver = false;
  bool isOnceLose = false;
  float replyHpt = 0.f, replyMpt = 0.f;
  std::int32_t replyHpVal = 1, replyMpVal = 1;
  BattleHud hud;

  engine::Handle<Hero> hero;
  std::vector<engine::Handle<Monster>> monsterPoolList;      // living, in spawn order
  std::vector<engine::Handle<Monster>> deadmonsterPoolList;  // hidden for reuse
  std::vector<engine::Handle<Beast>> beastPoolList;
  engine::Handle<engine::Transform> heroPos;
  std::vector<engine::Handle<engine::Transform>> monsterPos;  // spawn anchors
  engine::Handle<engine::Transform> teleportTarget;           // array centre
  engine::Handle<engine::Transform> deadFxParentTran;

  // Frames the controller has run and the battle's end, for runs and tests.
  std::int64_t framesRun = 0;
  std::int32_t kills = 0;
  std::int32_t goldPaid = 0;
  VictoryPayout payout;  // of a victory; zero after a defeat
  BattleStats stats;
  std::optional<engine::MaterialAsset> deathScreenMaterial;  // loaded at the first death
  bool resultShown = false;
  // The toast's text for a stage that has no waves.
  static constexpr std::int32_t kNoWavesLangID = 941;
  // How long that text shows before the way home (the toast's own time).
  static constexpr float kNoWavesToastSeconds = 1.f;
  bool isVictory = false;  // how the battle was settled

  void SetXpValue(std::int32_t v);
  // Pausing is owned: each view that stops the battle holds its own claim,
  // and the battle runs again only once no claim is left.
  void Pause(PauseOwner owner);
  void Resume(PauseOwner owner);
  // Drops every claim at once (galleries stepping between pages).
  void ReleaseAllPauses();
  bool IsPausedBy(PauseOwner owner) const { return (m_pauseOwners & OwnerBit(owner)) != 0; }
  void SetTimeSpeed(float ts);
  void OnTimeSpeedButton();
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
  Beast* InitBeast(std::int32_t beastID, std::int32_t beastTy, float bHp, float bDamage, float addDamageVal);

  // --- Waves ---
  void InitWave();
  void StartSpawner(float spacing = kSpawnSpacing);
  // The screen double tap: the next wave now, for experience.
  void CallNextWaveEarly();
  void FinishCurrentWaveAndStartNextWave();
  // One monster of the unit table standing at a field point, outside any
  // wave's count (showcases and set pieces).
  Monster* SpawnAt(std::int32_t unitId, const glm::vec3& at);
  // Ends the battle: victory, give-up or the array's fall (first fall: the
  // relive offer). Ignored while the offer is open and once settled.
  void StartGameOverMode(bool ifWin, bool ifGiveUp);
  bool IsReliveOfferPending() const { return m_reliveOfferPending; }
  bool IsWaveChangePending() const { return m_waveChangePending; }
  bool IsPaused() const;
  // The pooled death effects of monsters.
  engine::GameObject* TakeDeadFx() { return m_deadFxPool ? m_deadFxPool->Get() : nullptr; }
  void ReturnDeadFx(engine::GameObject& fx) {
    if (m_deadFxPool) m_deadFxPool->Put(&fx);
  }

  static constexpr float kSpawnSpacing = 0.1f;
  static constexpr float kRegenPeriod = 3.f;

 protected:
  void OnCreate() override;
  void OnStart() override;
  void Update() override;
  void OnDestroy() override;

 private:
  void InitModel();
  void InitUI();
  void Regenerate(float dt);
  void WaveCountdown(float dt);
  void OnRoleDead(BaseRole& role);
  void OnMonsterDeathFinished(engine::Handle<Monster> monster);
  void CheckWaveCleared();
  void Settle(bool ifWin);
  engine::Routine Spawner(std::int32_t spawnWave, float spacing);
  engine::Routine WaitHeroFreeThenFinish();
  // A stage the wave table has nothing for ends at once as an error.
  void EndWithoutWaves();
  engine::Routine ReturnHomeLater();

  Monster* SpawnOne(const struct UnitData& unit, std::int32_t anchor, const glm::vec3& offset, bool isBoss,
                    std::int32_t spawnWave);

  static inline engine::Handle<GameController> s_instance;
  std::unique_ptr<ObjectPool> m_deadFxPool;
  std::int32_t m_activeSpawners = 0;
  static std::uint32_t OwnerBit(PauseOwner owner) { return 1u << static_cast<std::uint32_t>(owner); }
  void ApplyPause(bool paused);
  std::uint32_t m_pauseOwners = 0;
  bool m_reliveOfferPending = false;
  bool m_waveChangePending = false;
  Subscription m_roleDeadSubscription, m_doubleTapSubscription, m_rebirthTimeSubscription;  // undone at shutdown
};

}  // namespace riftguard
