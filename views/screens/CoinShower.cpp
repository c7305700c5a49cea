/*
 * Shows a payout as coins flying to a gold counter whose figure is held back by the same sum
 * meanwhile. Play withholds the amount, splits it into one share per coin and starts a position
 * and a scale tween on each; the end of the position tween calls OnLanded, which releases that
 * share. Finish lands whatever is still out. It runs before a new shower and on disable, so no
 * share stays withheld.
 */
#include "views/screens/CoinShower.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/core/object/World.h"
#include "engine/core/ui/RectTransform.h"
#include "ui/tween/TPosition.h"
#include "ui/tween/TScale.h"
#include "ui/widget/UiFactory.h"
#include "views/kit/ScreenKit.h"
#include "views/screens/GoldListener.h"

namespace riftguard {
namespace {

constexpr std::uint16_t kTweenGroup = 8;  // never part of a view's opening

// Finds the object's tween or adds it. The group is set only on adding, and a reused coin keeps
// one tween of each type instead of gathering more.
template <class T>
T& Tween(engine::GameObject& object) {
  T* tween = object.GetComponent<T>();
  if (!tween) {
    tween = &object.AddComponent<T>();
    tween->group = kTweenGroup;
  }
  return *tween;
}

// The counter's pill swells a little as a coin drops in.
void Bump(engine::Transform& pill) {
  auto& bump = Tween<TScale>(pill.GetGameObject());
  bump.from = glm::vec3(1.f);
  bump.to = glm::vec3(1.1f, 1.1f, 1.f);
  bump.duration = 0.08f;
  bump.playStyle = TBase::TStyle::PingPongConce;
  bump.SetPercent(0.f);
  bump.Play(true);
}

}  // namespace

// Grows the pool until index k exists; the coins are kept and reused by later showers.
engine::GameObject& CoinShower::Coin(std::size_t k) {
  while (m_coins.size() <= k) {
    engine::RectTransform& coin =
        ui::Box(GetWorld(), "FlyingCoin" + std::to_string(m_coins.size() + 1), GetTransform(), {0.5f, 0.5f},
                {0.f, 0.f}, {kCoinSize, kCoinSize});
    screen::Rounded(coin, screen::kGold, kCoinSize * 0.5f);
    screen::Rounded(ui::Fill(GetWorld(), "Rim", coin, kCoinSize * 0.14f), {0.85f, 0.6f, 0.15f, 1.f}, kCoinSize * 0.36f);
    screen::Rounded(ui::Box(GetWorld(), "Shine", coin, {0.3f, 0.7f}, {0.f, 0.f}, {12.f, 12.f}), {1.f, 0.97f, 0.8f, 1.f},
                    6.f);
    coin.GetGameObject().SetActive(false);
    m_coins.emplace_back(&coin.GetGameObject());
  }
  return *m_coins[k].Get();
}

void CoinShower::Play(std::int32_t amount, float delay) {
  GoldListener* purse = counter.Get();
  engine::RectTransform* start = from.Get();
  engine::RectTransform* end = to.Get();
  if (amount <= 0 || !purse) return;
  // Must come before m_shares is overwritten, or the old shares could no longer be released.
  Finish();  // a shower still in the air lands first
  // Leaves before Withhold: without both ends no coin would fly to release the sum.
  if (!start || !end) return;
  purse->Withhold(amount);
  // 110 gold makes 4 coins of 27, the last with the remainder: 29. 10 gold still gets one coin,
  // and 1000 is capped at 12 coins of 83, the last with 87.
  const int coins = std::clamp(amount / kGoldPerCoin, 1, kMaxCoins);
  m_shares.assign(static_cast<std::size_t>(coins), amount / coins);
  m_shares.back() += amount % coins;
  const glm::vec3 target = end->Position();
  const glm::vec3 origin = start->Position();
  const glm::vec2 spread = start->SizeDelta() * start->CanvasScale() * 0.5f;
  for (std::size_t k = 0; k < m_shares.size(); ++k) {
    engine::GameObject& coin = Coin(k);
    // They rise from all over the figure: a golden-angle scatter.
    const float a = 2.39996f * static_cast<float>(k);
    // The square root spreads the coins evenly over the area. With 4 coins r runs from 0.35 to
    // 0.94, so they stay inside the figure's half size.
    const float r = std::sqrt((static_cast<float>(k) + 0.5f) / static_cast<float>(coins));
    const glm::vec3 at = origin + glm::vec3(spread.x * r * std::cos(a), spread.y * r * std::sin(a), 0.f);
    coin.SetActive(true);
    auto& flight = Tween<TPosition>(coin);
    flight.useWorldPos = true;
    flight.from = at;
    flight.to = target;
    flight.duration = kFlightSeconds;
    flight.delay = delay + kBetweenCoins * static_cast<float>(k);
    flight.animationCurve = AnimationCurve({{0.f, 0.f, 0.f, 0.f}, {1.f, 1.f, 2.2f, 2.2f}});  // gathers speed
    // Unseen while it waits its turn, it pops out big, then shrinks into the purse.
    auto& shrink = Tween<TScale>(coin);
    shrink.from = glm::vec3(0.f, 0.f, 1.f);
    shrink.to = glm::vec3(0.75f, 0.75f, 1.f);
    shrink.animationCurve = AnimationCurve({{0.f, 0.f, 0.f, 10.f}, {0.15f, 1.65f, 0.f, 0.f}, {1.f, 1.f, 0.f, 0.f}});
    shrink.duration = kFlightSeconds;
    shrink.delay = flight.delay;
    // A reused coin still has its last shower's listener, which would land it a second time.
    flight.onTweenFinished.RemoveAllListeners();
    flight.onTweenFinished.AddListener([self = engine::Handle<CoinShower>(this), k](bool) {
      if (CoinShower* shower = self.Get()) shower->OnLanded(k, true);
    });
    // Puts a reused coin back at its start, at zero size, before its delay runs.
    flight.SetPercent(0.f);
    shrink.SetPercent(0.f);
    flight.Play(true);
    shrink.Play(true);
    ++m_inFlight;
  }
}

void CoinShower::OnLanded(std::size_t k, bool bump) {
  // A share of zero marks a coin as landed, so Finish can call this for every index without
  // releasing gold twice.
  if (k >= m_shares.size() || m_shares[k] <= 0) return;
  if (engine::GameObject* coin = m_coins[k].Get()) coin->SetActive(false);
  if (GoldListener* purse = counter.Get()) {
    purse->Release(m_shares[k]);
    if (engine::Transform* pill = purse->GetTransform().Parent(); pill && bump) Bump(*pill);
  }
  m_shares[k] = 0;
  --m_inFlight;
}

void CoinShower::Finish() {
  for (std::size_t k = 0; k < m_shares.size(); ++k) {
    // Stops the flight first: a late finish event would otherwise land the same index of the next
    // shower too early.
    if (engine::GameObject* coin = m_coins[k].Get())
      if (auto* flight = coin->GetComponent<TPosition>()) flight->Pause();
    OnLanded(k, false);
  }
  m_shares.clear();
  m_inFlight = 0;
}

// A closed view keeps no gold held back.
void CoinShower::OnDisable() { Finish(); }

CoinShower& BuildCoinShower(engine::World& world, engine::Transform& parent) {
  engine::RectTransform& layer = ui::Fill(world, "CoinShower", parent);
  return layer.GetGameObject().AddComponent<CoinShower>();
}

}  // namespace riftguard
