/*
 * Takes a battle from its end to the result view or back to the start scene. StartGameOverMode
 * either settles at once or, on the first defeat, pauses and waits for the relive answer. Settle
 * marks the battle as over, then pays and shows the result once the hero's pose has finished. The
 * two error endings skip payment and start a routine that leads home.
 */
#include "combat/BattleOutcome.h"

#include <memory>

#include "base/ContentFailures.h"
#include "base/SceneNames.h"
#include "base/DLog.h"
#include "base/SceneLoader.h"
#include "combat/GameController.h"
#include "data/save/S.h"
#include "engine/core/object/World.h"
#include "presentation/ModelController.h"
#include "services/localization/LanguageManager.h"

namespace riftguard {

void BattleOutcome::StartGameOverMode(bool ifWin, bool ifGiveUp) {
  if (isGameOver || m_reliveOfferPending) return;
  if (ifWin || ifGiveUp || isOnceLose) {
    Settle(ifWin);
    return;
  }
  m_battle.Pause(PauseOwner::ReliveOffer);
  isOnceLose = true;
  m_reliveOfferPending = true;
  // Shared by every copy of the callback, so an answer through one copy silences the others.
  auto answered = std::make_shared<bool>(false);
  // Answered at most once, and only while this battle still runs.
  GameController::ReliveAnswer answer = [self = engine::Handle<GameController>(&m_battle), this,
                                         answered](bool accepted) {
    // The handle is tested first: once the controller is gone, nothing reached through `this` may
    // be touched.
    if (!self || *answered) return;
    *answered = true;
    m_reliveOfferPending = false;
    // The pause is released before Settle, because BattleClock::Apply refuses to restart time once
    // the battle's isGameOver is set.
    m_battle.Resume(PauseOwner::ReliveOffer);
    if (accepted)
      GameController::OnTeleportRebirthEvent.Invoke();
    else
      Settle(false);
  };
  if (m_battle.showReliveOffer)
    m_battle.showReliveOffer(answer);
  else
    answer(false);
}

void BattleOutcome::Settle(bool ifWin) {
  if (isGameOver) return;
  // Listeners run before isGameOver and isVictory are set here.
  GameController::OnGameResultEvent.Invoke(ifWin);
  isGameOver = true;
  isVictory = ifWin;
  auto showDetail = [self = engine::Handle<GameController>(&m_battle), this, ifWin] {
    // The pose may end after the battle is destroyed, and resultShown keeps the rewards from being
    // paid twice.
    if (!self || resultShown) return;
    resultShown = true;
    if (ifWin) payout = PayVictoryRewards(m_battle.levels);
    goldPaid = payout.paid;
    // The rift has no victory: its run pays by the wave it reached.
    if (m_battle.endless) {
      endlessPayout = PayEndlessRewards(m_battle.wave);
      goldPaid = endlessPayout.paid;
    }
    DLog::L(ifWin ? "游戏胜利" : "游戏失败", LogLevel::Test);
    if (m_battle.showResult) m_battle.showResult(ifWin, goldPaid);
  };
  Hero* h = m_battle.hero.Get();
  // Without a hero or a model there is no pose to wait for, so the result follows immediately.
  if (ModelController* m = h ? h->model.Get() : nullptr)
    m->OnModelBoolActionFinished(std::string(ifWin ? S::win : S::lose), showDetail);
  else
    showDetail();
}

void BattleOutcome::EndWithoutWaves() {
  // Broken content, not a battle: no reward, no progress, and the way home.
  isGameOver = true;
  isVictory = false;
  resultShown = true;
  DLog::Error("关卡没有波次，无法进行：" + std::to_string(m_battle.levels));
  ContentFailures::Note("stage " + std::to_string(m_battle.levels) + " has no waves");
  m_battle.StartRoutine(ReturnHomeLater(kNoWavesLangID));
}

void BattleOutcome::EndOnUnplayableWave(const std::string& problem) {
  // Its monsters never come, so "clearing" it would pay a victory for nothing.
  isGameOver = true;
  isVictory = false;
  resultShown = true;
  DLog::Error("stage " + std::to_string(m_battle.levels) + ": " + problem);
  ContentFailures::Note(problem);
  m_battle.StartRoutine(ReturnHomeLater(kBrokenWaveLangID));
}

engine::Routine BattleOutcome::ReturnHomeLater(std::int32_t textId) {
  const std::string text = LanguageManager::GetLanguage(textId);
  if (m_battle.showToast)
    m_battle.showToast(text);
  else
    DLog::L(text);
  // Real seconds, so the wait also ends when the world's time scale is 0.
  co_await engine::WaitRealSeconds{kNoWavesToastSeconds};
  if (SceneLoader::Instance)
    SceneLoader::Instance->LoadSceneAsync(kStartScene, LoadSceneMode::Single);
  else if (m_battle.GetWorld().HasScene(kStartScene))
    m_battle.GetWorld().LoadSceneAsync(kStartScene, LoadSceneMode::Single);
}

}  // namespace riftguard
