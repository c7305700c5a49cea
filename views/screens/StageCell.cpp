/*
 * Runs one chapter's cell: its marks for cleared, current or locked, and the gold mine that fills
 * while time passes. Init works out the gold made since the date in the save, and Update carries
 * on from there in memory. A tap sends a coin to the gold bar, and the gold is credited when it
 * lands. The save holds the date of the last collection, not the amount, so crediting the gold and
 * renewing the date belong together.
 */
#include "views/screens/StageCell.h"

#include <algorithm>
#include "engine/core/ui/RectTransform.h"

#include <string>

#include "engine/core/object/World.h"
#include "engine/core/ui/Button.h"
#include "engine/core/ui/Image.h"
#include "engine/core/ui/Text.h"
#include "data/save/DateText.h"
#include "data/save/PlayerDataClass.h"
#include "data/save/S.h"
#include "views/guide/GuideController.h"
#include "views/screens/MainView.h"
#include "views/kit/ScreenKit.h"
#include "base/DLog.h"
#include "base/GoldMath.h"
#include "data/tables/TableDataClassCode.h"
#include "ui/tween/TPosition.h"
#include "ui/view/ClickBinding.h"

namespace riftguard {
namespace {

// Empty handles are skipped, so a cell may go without some of its marks.
void Show(engine::Handle<engine::GameObject>& object, bool shown) {
  if (engine::GameObject* o = object.Get()) o->SetActive(shown);
}

}  // namespace

void StageCell::OnCreate() {
  if (engine::Button* button = iconBtn.Get()) m_iconToken = BindClick(*button, *this, &StageCell::OnIconClick);
  if (engine::Button* button = goldGetBtn.Get())
    m_goldToken = BindClick(*button, *this, &StageCell::OnGoldGetClick);
}

glm::vec3 StageCell::CounterCoinCentre(const engine::Transform& counter) {
  // The counter sits by its corner: land on the middle of its coin.
  const engine::Transform* coin = counter.Find("Coin");
  // Without a child named Coin the counter's own rectangle is used, and without a rectangle its
  // bare position.
  const auto* rect = dynamic_cast<const engine::RectTransform*>(coin ? coin : &counter);
  if (!rect) return counter.Position();
  const engine::Rect r = rect->Rect();
  // The rectangle is measured from the pivot, so its middle is added to the position: x = 0 and
  // width 40 move the target 20 to the right.
  return rect->Position() + glm::vec3(r.x + r.width * 0.5f, r.y + r.height * 0.5f, 0.f);
}

void StageCell::OnStart() {
  if (engine::GameObject* coin = coinAnimation.Get()) {
    // Remembered before any flight moves the coin; OnCoinLanded puts it back here.
    defaultCoinPos = coin->GetTransform().LocalPosition();
    coin->SetActive(false);
  }
  // If the bar isn't found the handle stays empty, and a tap then credits the gold at once,
  // without a flight.
  if (engine::GameObject* bar = GetWorld().Find(std::string(MainView::kGoldBarName)))
    goldMainTran = engine::Handle<engine::Transform>(&bar->GetTransform());
  // The guide's "tap to collect" comes as the first mine is won back, before
  // it has made anything: that step grants the mine one cycle's gold.
  m_guideSubscription = GuideController::OnTargetShown.Add([self = engine::Handle<StageCell>(this)](
                                                               engine::GameObject& target) {
    // Every cell hears every target, so each one checks that the target is its own collect button
    // and that its mine works and is still empty.
    StageCell* cell = self.Get();
    if (!cell || &target != cell->goldGetObj.Get() || !cell->isActiveGoldMine || cell->curGoldCount > 0) return;
    // The grant respects the mine's limit: an output of 50 with a limit of 30 gives 30.
    cell->curGoldCount = std::min(cell->numPerSec, cell->numLimit);
    DLog::L("the guide's collect step grants the mine of stage " + std::to_string(cell->index + 1) + " one cycle");
    cell->ShowCount();
  });
}

void StageCell::OnDestroy() {
  m_guideSubscription.Reset();
  if (engine::Button* button = iconBtn.Get()) button->RemoveListener(m_iconToken);
  if (engine::Button* button = goldGetBtn.Get()) button->RemoveListener(m_goldToken);
}

void StageCell::Init(std::int32_t chapterID, bool isActive, bool isCurChapter) {
  // The index counts from 0 and chapters from 1, so saved mine records are looked up with index +
  // 1.
  index = chapterID - 1;
  if (engine::Text* label = nameText.Get()) label->text = std::to_string(chapterID);
  const StageData* stage = TableDataClassCode::StageDataTable().Find(chapterID);
  // Update works from this copy. A chapter without a table row leaves it empty and has no mine.
  m_stage = stage ? std::optional<StageData>(*stage) : std::nullopt;
  const bool hasMine = stage && HasWorkingGoldMine(*stage);
  Show(goldMineObj, hasMine);
  Show(activeIcon, isActive || isCurChapter);
  Show(currentHalo, isCurChapter);
  Show(clearedMark, isActive);
  Show(lockMark, !isActive && !isCurChapter);
  if (engine::Text* label = nameText.Get()) label->color = isActive || isCurChapter ? screen::kInk : screen::kMutedInk;
  Show(activeLine, isActive);
  Show(activeGoldMineIcon, isActive);
  Show(activeGoldMineLine, isActive);
  isActiveGoldMine = isActive && hasMine;
  if (engine::Text* label = goldCount.Get())
    if (engine::Transform* parent = label->GetTransform().Parent()) parent->GetGameObject().SetActive(isActiveGoldMine);
  // Cleared before the early return, so a cell set up again keeps no gold from its former chapter.
  t = 0.f;
  curGoldCount = 0;
  if (engine::Image* fill = countDown.Get()) fill->SetFillAmount(0.f);
  if (!isActiveGoldMine) return;

  // A working mine implies that the table row exists, so `stage` can be dereferenced from here on.
  intervalTime = static_cast<float>(stage->GoldCycle);
  numPerSec = stage->GoldOutput;
  numLimit = stage->GoldLimit;
  const std::int64_t now = GetWorld().GetTime().UtcNowSeconds();
  const std::string nowText = ToDateText(engine::ToCalendar(now));
  if (GoldMineData* record = PlayerDataClass::GetOneGoldMineData(chapterID)) {
    const auto date = ParseDateText(record->record_date);
    const float elapsed = date ? static_cast<float>(now - engine::FromCalendar(*date)) : 0.f;
    if (!date || elapsed < 0.f) {
      // A date in the future (or unreadable) would keep the mine empty for
      // good: it starts counting from now instead.
      GoldMineData restarted = *record;
      restarted.record_date = nowText;
      PlayerDataClass::ChangeGoldMineData(restarted);
    } else {
      // The saved date stays as it is, so a later Init measures the whole span again and arrives
      // at the full amount.
      const GoldMineState state = GoldMineAfter(*stage, elapsed);
      t = state.t;
      curGoldCount = state.gold;
    }
  } else {
    // A mine without a record starts empty and counts from now.
    PlayerDataClass::AddGoldMineData({chapterID, nowText});
  }
  ShowCount();
}

void StageCell::Update() {
  // A full mine stops here, and its timer stands still until the gold is collected.
  if (!isActiveGoldMine || !m_stage || curGoldCount >= numLimit) return;
  const GoldMineState next = GoldMineTick(*m_stage, {curGoldCount, t}, GetWorld().GetTime().DeltaTime());
  t = next.t;
  curGoldCount = next.gold;
  ShowCount();
}

void StageCell::ShowCount() {
  if (engine::Text* label = goldCount.Get()) label->text = std::to_string(curGoldCount);
  // The ring shows the share of the current cycle: 15 of 60 seconds fill a quarter. A cycle of 0
  // shows an empty ring instead of dividing by zero.
  if (engine::Image* fill = countDown.Get()) fill->SetFillAmount(intervalTime > 0.f ? t / intervalTime : 0.f);
}

void StageCell::OnIconClick() { MainView::OnSelectedLevel.Invoke(index); }

void StageCell::OnGoldGetClick() {
  // Taps during a flight are dropped; they would restart it from wherever the coin is at that
  // moment.
  if (!isActiveGoldMine || curGoldCount <= 0 || m_coinFlying) return;
  engine::GameObject* coin = coinAnimation.Get();
  engine::Transform* bar = goldMainTran.Get();
  if (!coin || !bar) {
    OnCoinLanded();
    return;
  }
  m_coinFlying = true;
  coin->SetActive(true);
  // The tween is added on the first flight and reused afterwards, which is why its progress and
  // listeners are reset below.
  TPosition* flight = coin->GetComponent<TPosition>();
  if (!flight) flight = &coin->AddComponent<TPosition>();
  flight->duration = kCoinFlightSeconds;
  // Coin and bar can have different parents, so both ends are given as world positions.
  flight->useWorldPos = true;
  flight->from = coin->GetTransform().Position();
  flight->to = CounterCoinCentre(*bar);
  flight->SetPercent(0.f);
  flight->SetTrans(0.f);
  const engine::Handle<StageCell> self(this);
  // Without this a reused tween would keep earlier listeners and credit the gold more than once.
  flight->onTweenFinished.RemoveAllListeners();
  flight->onTweenFinished.AddListener([self](bool) {
    if (StageCell* cell = self.Get()) cell->OnCoinLanded();
  });
  flight->Play(true);
}

// The count is read now, not at the tap, so gold made during the flight is included. If the cell
// is destroyed in mid-flight nothing is credited, but the saved date is unchanged too, so the next
// Init finds that gold again.
void StageCell::OnCoinLanded() {
  m_coinFlying = false;
  if (engine::GameObject* coin = coinAnimation.Get()) {
    if (TPosition* flight = coin->GetComponent<TPosition>()) flight->onTweenFinished.RemoveAllListeners();
    coin->SetActive(false);
    coin->GetTransform().SetLocalPosition(defaultCoinPos);
  }
  PlayerDataClass::SetValueByKey(S::gold, AddGold(PlayerDataClass::GetValueByKey<std::int32_t>(S::gold), curGoldCount));
  const std::string nowText = ToDateText(engine::ToCalendar(GetWorld().GetTime().UtcNowSeconds()));
  if (GoldMineData* record = PlayerDataClass::GetOneGoldMineData(index + 1)) {
    GoldMineData collected = *record;
    // Renewing the date marks the past span as paid; with the old date the next Init would offer
    // the same gold again.
    collected.record_date = nowText;
    PlayerDataClass::ChangeGoldMineData(collected);
  }
  t = 0.f;
  // Cleared after the credit above, which still needs the count.
  curGoldCount = 0;
  ShowCount();
}

}  // namespace riftguard
