#pragma once
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <vector>

#include <glm/glm.hpp>

#include "combat/BaseRole.h"
#include "data/tables/HeroData.h"
#include "data/tables/HeroLevel.h"

namespace riftguard {

// The hero the player commands: numbers from the hero tables at the saved
// level, the skill layout (0 normal attack, 1 passive, 2 big move, 3…
// equipped), energy, anger, the relive countdown, the timed passive, the big
// move, and its own targeting and movement.
class Hero : public BaseRole {
 public:
  static constexpr std::int32_t kPassiveIndex = 1;
  static constexpr std::int32_t kBigMoveIndex = 2;
  static constexpr std::int32_t kFirstEquippedIndex = 3;

  std::map<std::int32_t, std::shared_ptr<Skill>> RogueSkills;
  std::shared_ptr<Skill> normalSkill;  // restored after a transformation
  float PhysicalSkillDamageBonus = 0.f;
  float LightningSkillDamageBonus = 0.f;
  float PlantSkillDamageBonus = 0.f;
  float PhysicalSkillCDBonus = 0.f;
  bool PhysicalSkillCostMp = false;  // physical skills cost no energy while set
  bool isTransformed = false;
  engine::Handle<engine::GameObject> transModel;

  std::int32_t rank = 0;
  std::int32_t maxAnger = 0;
  std::int32_t reliveTime = 0;
  float inheritanceDamage = 0.f;
  bool isMirror = false;
  bool isMirrorDelay = false;
  engine::Handle<Hero> mirrorHero;
  engine::Handle<engine::GameObject> mirrorBody;  // the image's model, from the cast until it ends
  std::int32_t mirrorCast = 0;                    // counts the casts, so an old cast's end spares a newer image
  std::int32_t heroId = 0;
  std::int32_t heroLv = 1;
  std::optional<HeroData> heroTableData;
  std::optional<HeroLevel> heroLevelTableData;
  float rtime = 0.f;
  float rebirthTime = 0.f;
  std::int32_t skInx = 0;  // index in Skills of the skill in use; 0 = normal attack
  float pStime = 0.f;
  float pSIntervalTime = 0.f;  // 0: no timed passive
  float cTime = 0.f;           // seconds idle without a target
  glm::vec3 dir{0.f};          // detour axis around the array
  bool isToward = true;
  bool ifGuiding = false;  // paused during a transformation: use scaled time
  std::vector<std::int32_t> heroSkillIds;

  float Mp() const { return m_mp; }
  float MaxMp() const { return m_maxMp; }
  void SetMaxMp(float v) { m_maxMp = v; }
  float Anger() const { return m_anger; }
  // Adds energy up to the maximum (no lower clamp).
  void SetMpValue(float f);
  // Adds anger up to the maximum (no lower clamp).
  void SetAngerValue(float a);
  // The damage bonus of a skill series.
  float SeriesDamageBonus(std::int32_t property) const;
  // True for the battle controller's own hero (not a mirror image): only it
  // writes the HUD.
  bool IsBattleHero() const;
  // Unscaled while transformed (unless paused for the guide), else scaled.
  float HeroDeltaTime() const;

  void OnInit() override;
  void OnHpChange() override;
  void SetRoleDead() override;
  void ReBirth();
  void PassiveSkillAttack();
  void BigMoveSkillAttack();
  void TransformUnitStart(std::int32_t id);
  void TransformUnitEnd();
  // The mirror image: its model at the aim marker at once, the image itself
  // 2 s later. A new cast first ends the image of the one before. Returns
  // the number of this cast for OnMirrorImageEnd's caller to compare.
  std::int32_t OnMirrorImageStart();
  // Ends the image, present or still to come, and the physical bonuses it gave.
  void OnMirrorImageEnd();
  void TowardTarget(const engine::Transform& targetTran) override;
  void TowardToTarget(const glm::vec3& targetPos);
  const std::vector<std::int32_t>& GetAllSkillIDs();

  void CheckTargetUnit() override;
  void OnModelSkillActionFinished(std::int32_t skillID) override;
  void OnSelectedSkillAttack(std::int32_t inx);
  void FollowMovement();
  // A tap on the field while transformed: the hero walks there, overriding
  // its own decision until it arrives.
  void MoveToTapped(const glm::vec3& point);
  void WayFinding(const glm::vec3& point);
  // A mover (the sprint's dash) is carrying the hero: it takes no steps of
  // its own meanwhile.
  bool IsCarried() const;

 protected:
  engine::Transform* FxAnchorParent() const override;
  void OnDestroy() override;

 private:
  void BuildSkills();
  void StartRelive();
  // The hero's own part of dying: the pose, the effects, the countdown.
  void CompleteDeath();
  std::optional<glm::vec3> TakeFieldTap() const;
  void ShowClickMarker(bool shown);
  void ApproachGoal(const glm::vec3& goal, const Skill& s);
  void OnHeroTransformVisible();
  void OnHeroBackInForm();
  void MoveDamageNumber(float dz);
  static constexpr float kTransformNumberDrop = 3.f;

  // The decision of CheckTargetUnit: the image decides first and is kept
  // out of the hero, then one handler for the state the hero is in.
  void LeadMirror(Hero& mirror, float dt);
  void CheckWhileAiming(ModelController* m);               // SelectedSkill
  void CheckWhileBusy();                                   // BigMove, WaitActionFinish
  void CheckWhileStanding(ModelController* m, float dt);   // Idle, Teleport
  void CheckWhileMoving(ModelController* m, float dt);     // Move
  void CheckWhileAttacking(ModelController* m, float dt);  // Attack
  // Steps the handlers share.
  void DropDeadTarget();
  // Lets go of a dead target and of a skill index that points at nothing;
  // true when a skill is selected or a target is in hand.
  bool ReadyToAct();
  void StopWalking(ModelController* m);
  // Nothing to do: the nearest monster in range becomes the target; alone
  // for a while, the hero walks back to the array.
  void LookForTarget(ModelController* m, float dt);
  // In reach: the pose starts and the skill goes off; the hero then waits
  // for the pose to end.
  void ReleaseSkill(Skill& s, ModelController* m);
  // Not yet in reach: towards the target or the marker, as the skill is released.
  void GoForSkill(Skill& s, ModelController* m);
  void GoForCircleAtMarker(const Skill& s, const engine::Transform* marker, ModelController* m);
  // Sector and rectangle skills turn the body to the marker's heading.
  void FaceMarkerHeading(const Skill& s, const engine::Transform* marker);
  void AcquireNearestTarget();

  float m_mp = 0.f;
  float m_maxMp = 0.f;
  float m_anger = 0.f;
  glm::vec3 m_mousePos{0.f};
  engine::Handle<engine::GameObject> m_clickEffect;  // the "Location" marker at the tapped point
};

}  // namespace riftguard
