#include "combat/GameController.h"

#include <algorithm>
#include <cmath>

#include "services/audio/BGMController.h"
#include "services/audio/SoundType.h"
#include "combat/BattleRewards.h"
#include "engine/core/render/Camera.h"
#include "presentation/ScreenEvent.h"
#include "presentation/ScreenGray.h"
#include "presentation/TransformLook.h"
#include "base/GameHost.h"
#include "combat/SkillButtonLayout.h"
#include "combat/WarningMarker.h"
#include "engine/core/object/World.h"
#include "services/localization/LanguageManager.h"
#include "presentation/ModelController.h"
#include "data/save/PlayerDataClass.h"
#include "data/save/S.h"
#include "base/Config.h"
#include "base/DLog.h"
#include "base/GameManager.h"
#include "base/SceneNames.h"
#include "base/SceneLoader.h"
#include "base/ModuleRoot.h"
#include "base/PathUtil.h"
#include "base/ResLoader.h"
#include "base/TimerMgr.h"
#include "combat/Skill.h"
#include "base/Util.h"
#include "data/tables/Table.h"
#include "data/tables/TableDataClassCode.h"

namespace riftguard {
namespace {

std::string LocalText(std::int32_t id) { return LanguageManager::GetLanguage(id); }

bool HasWave(std::int32_t stage, std::int32_t wave) {
  return TableDataClassCode::WaveDataTable().Contains(TableKey(stage, wave));
}

}  // namespace

void GameController::OnCreate() {
  s_instance = engine::Handle<GameController>(this);
  if (ModuleRoot* root = ModuleRoot::Singleton()) root->GetGameObject().SetActive(true);
  if (GameManager::Instance) {
    GameManager::Instance->SetSceneType(SceneType::Battle);
    levels = GameManager::Instance->curSelectedLevel;
  }
  DLog::L("关卡 " + std::to_string(levels), DLog::BattleTag);
}

void GameController::OnStart() {
  BGMController::PlayBGM(BGMType::Battle);
  isGameOver = false;
  m_deadFxPool = std::make_unique<ObjectPool>(PathUtil::DeadFxPath, deadFxParentTran.Get());
  maxWave = 1;
  while (HasWave(levels, maxWave)) ++maxWave;
  --maxWave;
  if (auto table = AnimDataClass::Load()) ModelController::SetAnimData(std::make_shared<AnimDataClass>(*table));
  SetXpValue(0);
  wave = 0;
  InitWave();
  InitModel();
  StartSpawner();
  Hero* h = hero.Get();
  if (h && h->heroLevelTableData) {
    replyHpVal = h->heroLevelTableData->HpRecover;
    replyMpVal = h->heroLevelTableData->EnergyRecover;
  }
  InitUI();
  ApplyPause(false);
  InitCompleted.Invoke();
  if (maxWave == 0) {
    EndWithoutWaves();
    return;
  }
  const engine::Handle<GameController> self(this);
  m_roleDeadSubscription = BaseRole::onRoleDead.Add([self](BaseRole& role) {
    if (auto* c = self.Get()) c->OnRoleDead(role);
  });
  m_doubleTapSubscription = ScreenEvent::DoubleClickEvent.Add([self] {
    if (auto* c = self.Get()) c->CallNextWaveEarly();
  });
  m_rebirthTimeSubscription = OnRebirthTimeChanged.Add([self](float t) {
    auto* c = self.Get();
    if (!c) return;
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
  GetWorld().GetTime().SetTimeScale(1.f);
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
  hero = engine::Handle<Hero>(&h);
  h.isMirror = false;
  h.OnInit();
}

void GameController::InitUI() {
  Hero* h = hero.Get();
  hud.rebirthShown = false;
  hud.rebirthText.clear();
  hud.timeSpeedBtnShown = PlayerDataClass::GetValueByKey<std::int32_t>(S::chapter) > Config::TimeSpeedUnlockStage;
  timeSpeed = 1.f;
  hud.skillButtonPositions = SkillButtonPositions(h ? static_cast<std::int32_t>(h->Skills.size()) : 0);
}

// --- Time ---

bool GameController::IsPaused() const { return GetWorld().GetTime().TimeScale() == 0.f; }

void GameController::Pause(PauseOwner owner) {
  const bool wasRunning = m_pauseOwners == 0;
  m_pauseOwners |= OwnerBit(owner);
  if (wasRunning) ApplyPause(true);
}

void GameController::Resume(PauseOwner owner) {
  if (!IsPausedBy(owner)) return;
  m_pauseOwners &= ~OwnerBit(owner);
  if (m_pauseOwners == 0) ApplyPause(false);
}

void GameController::ReleaseAllPauses() {
  if (m_pauseOwners == 0) return;
  m_pauseOwners = 0;
  ApplyPause(false);
}

void GameController::ApplyPause(bool paused) {
  if (!paused && isGameOver) return;
  GetWorld().GetTime().SetTimeScale(paused ? 0.f : timeSpeed);
  if (TimerMgr* timers = TimerMgr::Instance()) timers->IsPauseAllTimer(paused);
  if (Hero* h = hero.Get(); h && h->isTransformed && h->transModel) h->ifGuiding = paused;
}

void GameController::RoleDeathEffect() {
  hud.deathScreen = true;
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

void GameController::SetTimeSpeed(float ts) {
  if (IsPaused()) return;
  if (ts == 1.f) ts = timeSpeed;
  GetWorld().GetTime().SetTimeScale(ts);
  if (ts <= 1.f) {
    hud.musicPitch = ts;
    BGMController::SetPitch(ts);
  }
}

void GameController::OnTimeSpeedButton() {
  timeSpeed = timeSpeed == 1.f ? 2.f : 1.f;
  SetTimeSpeed(timeSpeed);
  hud.oneSpeedShown = timeSpeed == 1.f;
  hud.twoSpeedShown = timeSpeed == 2.f;
}

void GameController::SetXpValue(std::int32_t v) {
  XpValue += v;
  hud.xpText = std::to_string(XpValue);
}

// --- Frame ---

void GameController::Update() {
  if (isGameOver) return;
  ++framesRun;
  const float dt = GetWorld().GetTime().DeltaTime();
  Regenerate(dt);
  WaveCountdown(dt);
  if (Hero* h = hero.Get()) {
    const engine::Handle<Hero> keep(h);
    h->CheckTargetUnit();
    if (keep) h->ReBirth();
    if (keep) h->PassiveSkillAttack();
    if (keep) h->FollowMovement();
  }
  // By index, re-reading the count: a decision may add or remove monsters.
  for (std::size_t i = 0; i < monsterPoolList.size(); ++i) {
    const engine::Handle<Monster> handle = monsterPoolList[i];
    if (Monster* m = handle.Get()) m->CheckTargetUnit();
    if (Monster* m = handle.Get()) m->CheckTeleport();
  }
  for (std::size_t i = 0; i < beastPoolList.size(); ++i)
    if (Beast* b = beastPoolList[i].Get()) b->CheckTargetUnit();
}

void GameController::Regenerate(float dt) {
  Hero* h = hero.Get();
  if (!h || h->IsDead()) return;
  if (h->Hp() < h->MaxHp()) {
    replyHpt += dt;
    if (replyHpt >= kRegenPeriod) {
      replyHpt -= kRegenPeriod;
      h->SetHpValue(static_cast<float>(replyHpVal), true, false);
    }
  }
  if (h->Mp() < h->MaxMp()) {
    replyMpt += dt;
    if (replyMpt >= kRegenPeriod) {
      replyMpt -= kRegenPeriod;
      h->SetMpValue(static_cast<float>(replyMpVal));
    }
  }
}

// --- Waves ---

void GameController::InitWave() {
  if (waveIntervalTime < 0.f && wave >= maxWave) return;
  ++wave;
  hud.waveText = Util::FormatText(LocalText(Config::WaveLangID), {std::to_string(wave), std::to_string(maxWave)});
  waveTime = 0.f;
  const WaveData* next = TableDataClassCode::WaveDataTable().Find(TableKey(levels, wave + 1));
  waveIntervalTime = next ? next->IntervalTime : -1.f;
  hud.countDownFill = 0.f;
  hud.countDownShown = false;
  hud.doubleClickShown = false;
  DLog::L(Util::FormatText("第{0}波开始", {std::to_string(wave)}), DLog::BattleTag);
}

void GameController::WaveCountdown(float dt) {
  if (waveIntervalTime <= 0.f) return;
  waveTime += dt;
  const float remaining = waveIntervalTime - waveTime;
  if (remaining <= static_cast<float>(Config::LevelCountDown)) {
    hud.doubleClickShown = true;
    hud.countDownShown = true;
    hud.countDownFill = 1.f - remaining / static_cast<float>(Config::LevelCountDown);
  }
  if (waveTime >= waveIntervalTime) {
    waveTime -= waveIntervalTime;
    waveIntervalTime = -1.f;
    FinishCurrentWaveAndStartNextWave();
  }
}

void GameController::CallNextWaveEarly() {
  Hero* h = hero.Get();
  if (waveIntervalTime <= 0.f || (h && h->isTransformed) || isGameOver || m_waveChangePending) return;
  SetXpValue(static_cast<std::int32_t>(std::ceil(waveIntervalTime - waveTime)) * 5);
  waveIntervalTime = -1.f;  // the countdown of this wave is used up
  FinishCurrentWaveAndStartNextWave();
}

void GameController::FinishCurrentWaveAndStartNextWave() {
  // Once settled nothing moves on; one change of wave at a time.
  if (isGameOver || m_waveChangePending) return;
  Hero* h = hero.Get();
  if (h && (h->status == Status::SelectedSkill || h->isTransformed)) {
    m_waveChangePending = true;
    StartRoutine(WaitHeroFreeThenFinish());
    return;
  }
  m_waveChangePending = true;
  Pause(PauseOwner::WaveChoice);
  auto closed = std::make_shared<bool>(false);
  const engine::Handle<GameController> self(this);
  CloseCallback close = [self, closed] {
    GameController* c = self.Get();
    if (!c || *closed) return;
    *closed = true;
    c->m_waveChangePending = false;
    c->Resume(PauseOwner::WaveChoice);
    if (c->isGameOver) return;
    c->InitWave();
    c->StartSpawner();
  };
  if (showRoguelikeChoice)
    showRoguelikeChoice(close);
  else
    close();
}

engine::Routine GameController::WaitHeroFreeThenFinish() {
  co_await engine::WaitUntil{[self = engine::Handle<GameController>(this)] {
    GameController* c = self.Get();
    Hero* h = c ? c->hero.Get() : nullptr;
    return h && h->status != Status::SelectedSkill && !h->transModel && !h->isTransformed;
  }};
  m_waveChangePending = false;
  FinishCurrentWaveAndStartNextWave();
}

void GameController::StartSpawner(float spacing) {
  ++m_activeSpawners;
  isCreationCompleted = false;
  StartRoutine(Spawner(wave, spacing));
}

engine::Routine GameController::Spawner(std::int32_t spawnWave, float spacing) {
  // Bound to its wave: its monsters carry that wave's bonuses, and only the
  // last running spawner marks the spawning as complete.
  auto finish = [this] {
    if (--m_activeSpawners <= 0) {
      m_activeSpawners = 0;
      isCreationCompleted = true;
      CheckWaveCleared();
    }
  };
  const WaveData* record = TableDataClassCode::WaveDataTable().Find(TableKey(levels, spawnWave));
  if (!record) {
    finish();
    co_return;
  }
  const std::vector<std::int32_t> monsters = record->MonsterPoolIds();
  const std::vector<std::int32_t> bosses = record->BossPoolIds();
  const std::vector<std::int32_t> positions = record->PositionIndexes();
  const std::int32_t total = record->MonsterNum + record->BossNum;
  for (std::int32_t count = 0; count < total; ++count) {
    co_await engine::WaitSeconds{spacing};
    if (isGameOver) co_return;
    const glm::vec3 offsets[4] = {
        {Util::RandomFloat(-20.f, 20.f), Util::RandomFloat(-8.f, 0.f), 0.f},
        {Util::RandomFloat(-20.f, 20.f), Util::RandomFloat(0.f, 8.f), 0.f},
        {Util::RandomFloat(0.f, 8.f), Util::RandomFloat(-20.f, 20.f), 0.f},
        {Util::RandomFloat(-8.f, 0.f), Util::RandomFloat(-20.f, 20.f), 0.f}};
    const std::int32_t h =
        positions.empty() ? 0 : positions[static_cast<std::size_t>(Util::RandomInt(0, static_cast<std::int32_t>(positions.size())))];
    const bool isBoss = count >= record->MonsterNum;
    const std::vector<std::int32_t>& pool = isBoss ? bosses : monsters;
    if (pool.empty() || h < 0 || static_cast<std::size_t>(h) >= monsterPos.size()) {
      DLog::Error("波次数据错误：" + TableKey(levels, spawnWave));
      continue;
    }
    const std::int32_t unitId = pool[static_cast<std::size_t>(Util::RandomInt(0, static_cast<std::int32_t>(pool.size())))];
    const UnitData* unit = TableDataClassCode::UnitDataTable().Find(unitId);
    if (!unit) continue;
    SpawnOne(*unit, h, offsets[h % 4], isBoss, spawnWave);
  }
  finish();
}

Monster* GameController::SpawnOne(const UnitData& unit, std::int32_t anchor, const glm::vec3& offset, bool isBoss,
                                  std::int32_t spawnWave) {
  engine::Transform* parent = monsterPos[static_cast<std::size_t>(anchor)].Get();
  Monster* monster = nullptr;
  for (auto it = deadmonsterPoolList.begin(); it != deadmonsterPoolList.end(); ++it) {
    Monster* dead = it->Get();
    if (!dead || dead->GetGameObject().Name().find(unit.ModelName) == std::string::npos) continue;
    monster = dead;
    deadmonsterPoolList.erase(it);
    monster->GetTransform().SetParent(parent, false);
    monster->GetTransform().SetLocalPosition(offset);
    monster->GetTransform().SetLocalRotation(glm::quat(1.f, 0.f, 0.f, 0.f));
    monster->GetGameObject().SetActive(true);
    break;
  }
  if (!monster) {
    engine::GameObject* object = ResLoader::LoadAndInstantiate(PathUtil::GetModelPath(unit.ModelName), parent);
    if (!object) return nullptr;
    monster = &object->GetOrAddComponent<Monster>();
    monster->GetTransform().SetLocalPosition(offset);
  }
  monster->SetMonsterID(unit.Id);
  monster->isBoss = isBoss;
  monster->spawnWave = spawnWave;
  monster->OnInit();
  monsterPoolList.emplace_back(monster);
  return monster;
}

Monster* GameController::SpawnAt(std::int32_t unitId, const glm::vec3& at) {
  const UnitData* unit = TableDataClassCode::UnitDataTable().Find(unitId);
  engine::Transform* anchor = monsterPos.empty() ? nullptr : monsterPos[0].Get();
  if (!unit || !anchor) return nullptr;
  Monster* monster = SpawnOne(*unit, 0, glm::vec3(0.f), false, wave);
  if (monster) monster->GetTransform().SetPosition(at);
  return monster;
}

void GameController::CheckWaveCleared() {
  if (isGameOver || !isCreationCompleted || !monsterPoolList.empty()) return;
  if (HasWave(levels, wave + 1))
    FinishCurrentWaveAndStartNextWave();
  else
    StartGameOverMode(true, false);
}

// --- Beasts ---

Beast* GameController::InitBeast(std::int32_t beastID, std::int32_t beastTy, float bHp, float bDamage,
                                 float addDamageVal) {
  const UnitData* unit = TableDataClassCode::UnitDataTable().Find(beastID);
  if (!unit) {
    DLog::Error("未找到召唤兽数据：" + std::to_string(beastID));
    return nullptr;
  }
  engine::GameObject* object = ResLoader::LoadAndInstantiate(PathUtil::GetModelPath(unit->ModelName), &GetTransform());
  if (!object) return nullptr;
  Beast& beast = object->GetOrAddComponent<Beast>();
  if (engine::Transform* marker = WarningMarker::InitWarningObj()) beast.GetTransform().SetPosition(marker->Position());
  beast.SetBeastProperty(beastID, beastTy, bHp, bDamage);
  beast.OnInit();
  if (!beast.Skills.empty() && beast.Skills[0]) beast.Skills[0]->additionalExtraCtrl.damage = addDamageVal;
  beastPoolList.emplace_back(&beast);
  return &beast;
}

// --- Deaths ---

void GameController::OnRoleDead(BaseRole& role) {
  if (auto* beast = dynamic_cast<Beast*>(&role)) {
    std::erase_if(beastPoolList, [beast](const engine::Handle<Beast>& b) { return !b || b.Get() == beast; });
    return;
  }
  auto* monster = dynamic_cast<Monster*>(&role);
  if (!monster) return;
  ++kills;
  SetXpValue(monster->fallXP);
  if (Hero* h = hero.Get(); h && !h->isTransformed) h->SetAngerValue(static_cast<float>(monster->fallAnger));
  const engine::Handle<Monster> handle(monster);
  if (ModelController* m = monster->model.Get())
    m->OnModelBoolActionFinished(std::string(S::dead), [self = engine::Handle<GameController>(this), handle] {
      if (auto* c = self.Get()) c->OnMonsterDeathFinished(handle);
    });
  else
    OnMonsterDeathFinished(handle);
}

void GameController::OnMonsterDeathFinished(engine::Handle<Monster> handle) {
  Monster* monster = handle.Get();
  std::erase_if(monsterPoolList, [&handle](const engine::Handle<Monster>& m) { return !m || m == handle; });
  if (!monster) {
    CheckWaveCleared();
    return;
  }
  monster->DisplayDeadEffect();
  monster->ClearAllSkillEffect(false);
  monster->GetGameObject().SetActive(false);
  deadmonsterPoolList.push_back(handle);
  CheckWaveCleared();
}

// --- End ---

void GameController::EndWithoutWaves() {
  // Broken content, not a battle: no reward, no progress, and the way home.
  isGameOver = true;
  isVictory = false;
  resultShown = true;
  DLog::Error("关卡没有波次，无法进行：" + std::to_string(levels));
  StartRoutine(ReturnHomeLater());
}

engine::Routine GameController::ReturnHomeLater() {
  const std::string text = LocalText(kNoWavesLangID);
  if (showToast)
    showToast(text);
  else
    DLog::L(text);
  co_await engine::WaitRealSeconds{kNoWavesToastSeconds};
  if (SceneLoader::Instance)
    SceneLoader::Instance->LoadSceneAsync(kStartScene, LoadSceneMode::Single);
  else if (GetWorld().HasScene(kStartScene))
    GetWorld().LoadSceneAsync(kStartScene, LoadSceneMode::Single);
}

void GameController::StartGameOverMode(bool ifWin, bool ifGiveUp) {
  if (isGameOver || m_reliveOfferPending) return;
  if (ifWin || ifGiveUp || isOnceLose) {
    Settle(ifWin);
    return;
  }
  Pause(PauseOwner::ReliveOffer);
  isOnceLose = true;
  m_reliveOfferPending = true;
  auto answered = std::make_shared<bool>(false);
  ReliveAnswer answer = [self = engine::Handle<GameController>(this), answered](bool accepted) {
    GameController* c = self.Get();
    if (!c || *answered) return;
    *answered = true;
    c->m_reliveOfferPending = false;
    c->Resume(PauseOwner::ReliveOffer);
    if (accepted)
      OnTeleportRebirthEvent.Invoke();
    else
      c->Settle(false);
  };
  if (showReliveOffer)
    showReliveOffer(answer);
  else
    answer(false);
}

void GameController::Settle(bool ifWin) {
  if (isGameOver) return;
  OnGameResultEvent.Invoke(ifWin);
  isGameOver = true;
  isVictory = ifWin;
  auto showDetail = [self = engine::Handle<GameController>(this), ifWin] {
    GameController* c = self.Get();
    if (!c || c->resultShown) return;
    c->resultShown = true;
    if (ifWin) c->payout = PayVictoryRewards(c->levels);
    c->goldPaid = c->payout.paid;
    DLog::L(ifWin ? "游戏胜利" : "游戏失败", LogLevel::Test);
    if (c->showResult) c->showResult(ifWin, c->goldPaid);
  };
  Hero* h = hero.Get();
  if (ModelController* m = h ? h->model.Get() : nullptr)
    m->OnModelBoolActionFinished(std::string(ifWin ? S::win : S::lose), showDetail);
  else
    showDetail();
}

}  // namespace riftguard
