#pragma once
#include <array>
#include <cstdint>
#include <vector>

namespace riftguard {

class GameController;
class Hero;

// The three roguelike offers of one opening between waves: the candidate
// pool, the draws and the purchase, as the choice view runs them.
class RoguelikeOffers {
 public:
  struct Offer {
    std::int32_t skillID = 0;  // 0: empty slot
    std::int32_t skillLevel = 0;
    std::int32_t needXp = 0;
  };

  // Builds the pool for the hero and draws all three slots.
  void Open(Hero& hero);
  // Redraws one slot; it stays empty when no candidate is left.
  void RefreshOneSkillPanel(std::size_t slot, Hero& hero);
  // Buys the slot's offer with the battle's experience and redraws the
  // slot; false (nothing changes) when the experience does not reach.
  bool Buy(std::size_t slot, GameController& controller);
  // Pays the re-draw price and draws all three again; false when short.
  bool Refresh(GameController& controller);

  const std::array<Offer, 3>& Offers() const { return m_offers; }
  std::size_t PoolSize() const { return m_pool.size(); }

 private:
  std::vector<std::int32_t> m_pool;  // candidate skill ids, table order
  std::array<Offer, 3> m_offers{};
};

}  // namespace riftguard
