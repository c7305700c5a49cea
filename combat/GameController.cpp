/*
 * Runs one battle scene from setup through its frames to teardown. OnCreate publishes the instance
 * and takes over the chosen stage; OnStart prepares waves, hero and HUD in that order, then
 * subscribes to deaths, double taps and rebirth time. Update drives regeneration, the wave
 * countdown, the hero, the monsters and the beasts until isGameOver is set. Waves, regeneration,
 * clock, deaths and outcome are left to helper members, and the hud fields carry what is to be
 * shown.
 */
#include "combat/GameController.h"

#include <algorithm>

#include "services/audio/BGMController.h"
#include "services/audio/SoundType.h"
#include "engine/core/render/Camera.h"
#include "presentation/ScreenEvent.h"
#include "presentation/ScreenGray.h"
#include "presentation/TransformLook.h"
#include "base/GameHost.h"
#include "combat/SkillButtonLayout.h"
#include "combat/StageContent.h"
#include "engine/core/object/World.h"
#include "services/localization/LanguageManager.h"
#include "presentation/ModelController.h"
#include "data/save/PlayerDataClass.h"
#include "data/save/S.h"
#include "base/Config.h"
#include "base/DLog.h"
#include "base/GameManager.h"
#include "base/ModuleRoot.h"
#include "base/PathUtil.h"
#include "base/ResLoader.h"
#include "base/TimerMgr.h"
#include "base/Util.h"
#include "data/tables/TableDataClassCode.h"

namespace riftguard {
namespace {

std::string LocalText(std::int32_t id) { return LanguageManager::GetLanguage(id); }

}  // namespace

void GameController::OnCreate() {
  s_instance = engine::Handle<GameController>(this);
  if (ModuleRoot* root = ModuleRoot::Singleton()) root->GetGameObject().SetActive(true);
  if (GameManager::Instance) {
    GameManager::Instance->SetSceneType(SceneType::Battle);
    levels = GameManager::Instance->curSelectedLevel;
    endless = GameManager::Instance->curSelectedEndless;
  }
  DLog::L("关卡 " + std::to_string(levels), DLog::BattleTag);
}

void GameController::OnStart() {
  BGMController::PlayBGM(BGMType::Battle);
  isGameOver = false;
  m_deadFxPool = std::make_unique<ObjectPool>(PathUtil::DeadFxPath, deadFxParentTran.Get());
  m_waves.CountWaves(levels);
  if (auto table = AnimDataClass::Load()) ModelController::SetAnimData(std::make_shared<AnimDataClass>(*table));
  SetXpValue(0);
  // One less than the chosen start: 5 gives 4, while 1, 0 or a negative value gives 0.
  m_waves.wave = endless ? std::max(0, endlessStartWave - 1) : 0;
  m_waves.InitWave();
  // The hero must exist before its regeneration rates are read and before InitUI counts its skills
  // for the buttons.
  InitModel();
  m_waves.StartSpawner();
  if (Hero* h = hero.Get()) m_regen.ReadRates(*h);
  InitUI();
  m_clock.Apply(false);
  InitCompleted.Invoke();
  // Both early ends come after InitCompleted, so its listeners are still told, and before the
  // subscriptions, so such a battle reacts to no deaths or double taps.
  if (maxWave == 0) {
    m_outcome.EndWithoutWaves();
    return;
  }
  if (const std::string problem = UnplayableWaveOf(levels); !problem.empty()) {
    m_outcome.EndOnUnplayableWave(problem);
    return;
  }
  // The callbacks hold a handle rather than a bare pointer and do nothing once the controller is
  // gone.
  const engine::Handle<GameController> self(this);
  m_roleDeadSubscription = BaseRole::onRoleDead.Add([self](BaseRole& role) {
    if (auto* c = self.Get()) c->m_deaths.OnRoleDead(role);
  });
  m_doubleTapSubscription = ScreenEvent::DoubleClickEvent.Add([self] {
    if (auto* c = self.Get()) c->CallNextWaveEarly();
  });
  m_rebirthTimeSubscription = OnRebirthTimeChanged.Add([self](float t) {
    auto* c = self.Get();
    if (!c) return;
    // Seconds are cut to whole numbers: 3.7 shows 3, and exactly 0 clears the text.
    c->hud.rebirthText = t != 0.f ? Util::FormatText(LocalText(Config::ReliveLangID), {std::to_string(static_cast<int>(t))}) : "";
    c->hud.rebirthShown = t > 0.f;
  });
}

void GameController::OnDestroy() {
  m_deadFxPool.reset();
  if (TimerMgr* timers = TimerMgr::Instance()) timers->ClearTimer();
  m_roleDeadSubscription.Reset();
  m_doubleTapSubscription.Reset();
  m_rebirthTimeSubscription.Reset();
  // The time scale belongs to the world, so a battle speed other than 1 would outlast the
  // controller.
  GetWorld().GetTime().SetTimeScale(1.f);
  // A newer controller may have registered itself already; its entry must stay.
  if (s_instance.Get() == this) s_instance.Reset();
}

void GameController::InitModel() {
  heroId = PlayerDataClass::GetValueByKey<std::int32_t>(S::current_heroid);
  const HeroData* data = TableDataClassCode::HeroDataTable().Find(heroId);
  if (!data) {
    DLog::Error("未找到英雄数据：" + std::to_string(heroId));
    return;
  }
  engine::GameObject* object = ResLoader::LoadAndInstantiate(PathUtil::GetModelPath(data->ModelName), heroPos.Get());
  if (!object) return;
  Hero& h = object->GetOrAddComponent<Hero>();
  // Stored before OnInit, so code run from there already finds the hero here.
  hero = engine::Handle<Hero>(&h);
  h.isMirror = false;
  h.OnInit();
}

void GameController::InitUI() {
  Hero* h = hero.Get();
  hud.rebirthShown = false;
  hud.rebirthText.clear();
  hud.timeSpeedBtnShown = PlayerDataClass::GetValueByKey<std::int32_t>(S::chapter) > Config::TimeSpeedUnlockStage;
  // Where the switch is offered, the player's last choice carries over.
  m_clock.StartAt(hud.timeSpeedBtnShown ? BattleClock::ChosenSpeed() : 1.f);
  // A hero that failed to load counts as having 0 skills.
  hud.skillButtonPositions = SkillButtonPositions(h ? static_cast<std::int32_t>(h->Skills.size()) : 0);
}

// --- Looks ---

void GameController::RoleDeathEffect() {
  hud.deathScreen = true;
  // Loaded the first time it is needed and kept for later deaths.
  if (!deathScreenMaterial) deathScreenMaterial = GameHost::Resources().LoadMaterial(ScreenGray::kMaterialPath);
  if (engine::Camera* camera = engine::Camera::Main(GetWorld()))
    camera->GetGameObject().GetOrAddComponent<ScreenGray>().material = deathScreenMaterial;
}

void GameController::EndRoleDeathEffect() {
  hud.deathScreen = false;
  if (engine::Camera* camera = engine::Camera::Main(GetWorld()))
    if (ScreenGray* gray = camera->GetGameObject().GetComponent<ScreenGray>()) camera->GetGameObject().RemoveComponent(*gray);
}

void GameController::TransformSkillEffect() { SetTransformLook(GetWorld(), true); }
void GameController::EndTransformSkillEffect() { SetTransformLook(GetWorld(), false); }

// Adds v to the total rather than replacing it, so SetXpValue(0) only refreshes the text.
void GameController::SetXpValue(std::int32_t v) {
  XpValue += v;
  hud.xpText = std::to_string(XpValue);
}

// --- Frame ---

void GameController::Update() {
  if (isGameOver) return;
  ++framesRun;
  const float dt = GetWorld().GetTime().DeltaTime();
  m_regen.Tick(hero.Get(), dt);
  m_waves.Countdown(dt);
  if (Hero* h = hero.Get()) {
    // A step may destroy the hero, so the handle is asked again before each following one.
    const engine::Handle<Hero> keep(h);
    h->CheckTargetUnit();
    if (keep) h->ReBirth();
    if (keep) h->PassiveSkillAttack();
    if (keep) h->FollowMovement();
  }
  // By index, re-reading the count: a decision may add or remove monsters.
  for (std::size_t i = 0; i < monsterPoolList.size(); ++i) {
    // Copied out of the list, since a change to the list during the decision could move or free
    // the entry.
    const engine::Handle<Monster> handle = monsterPoolList[i];
    if (Monster* m = handle.Get()) m->CheckTargetUnit();
    if (Monster* m = handle.Get()) m->CheckTeleport();
  }
  for (std::size_t i = 0; i < beastPoolList.size(); ++i)
    if (Beast* b = beastPoolList[i].Get()) b->CheckTargetUnit();
}

}  // namespace riftguard
