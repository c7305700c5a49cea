#pragma once
#include <cstdint>
#include <vector>

#include "engine/core/object/Component.h"

namespace engine {
class GameObject;
class RectTransform;
class Transform;
class World;
}  // namespace engine

namespace riftguard {

class GoldListener;

// Coins that fly from a payout figure to a gold counter, the counter
// counting up as each one lands. It pays nothing: whoever pays has paid
// already, and the shower only holds that sum back from the counter's
// figure until its coins arrive.
class CoinShower : public engine::Component {
 public:
  static constexpr int kMaxCoins = 12;
  static constexpr std::int32_t kGoldPerCoin = 25;  // fewer coins for a small payout
  static constexpr float kFlightSeconds = 0.65f;
  static constexpr float kBetweenCoins = 0.07f;
  static constexpr float kCoinSize = 60.f;

  engine::Handle<engine::RectTransform> from;         // where the coins rise
  engine::Handle<engine::RectTransform> to;           // the counter's coin
  engine::Handle<GoldListener> counter;

  // Withholds `amount` from the counter now and sends it over in coins
  // after `delay` seconds of real time.
  void Play(std::int32_t amount, float delay);
  // Lands every coin at once (the counter shows the whole purse again).
  void Finish();
  bool Flying() const { return m_inFlight > 0; }

 protected:
  void OnDisable() override;

 private:
  engine::GameObject& Coin(std::size_t k);
  void OnLanded(std::size_t k, bool bump);

  std::vector<engine::Handle<engine::GameObject>> m_coins;
  std::vector<std::int32_t> m_shares;  // the gold each coin carries
  int m_inFlight = 0;
};

// The shower's layer over the whole of `parent`; it catches no touches.
CoinShower& BuildCoinShower(engine::World& world, engine::Transform& parent);

}  // namespace riftguard
