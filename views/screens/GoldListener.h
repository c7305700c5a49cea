#pragma once
#include <cstdint>

#include "engine/core/ui/UiEvent.h"
#include "data/save/BasePlayerDataListener.h"

namespace engine {
class Button;
class Text;
}  // namespace engine

namespace riftguard {

// The gold counter that several screens carry: its label follows "gold"
// and its add button offers a video for AddGoldCount gold. Gold on its way
// to the counter (coins still flying) can be withheld from the figure and
// released as it lands, so the counter counts up without changing the purse.
class GoldListener : public BasePlayerDataListener {
 public:
  engine::Handle<engine::Button> addGoldBtn;

  std::string PropertyName() const override;
  void OnPropertyChanged(PlayerData& data) override;
  void Withhold(std::int32_t amount);
  void Release(std::int32_t amount);
  std::int32_t Withheld() const { return m_withheld; }

 protected:
  void OnStart() override;
  void OnDestroy() override;

 private:
  void OnAddGoldClick();

  void Show(std::int32_t gold);

  engine::Handle<engine::Text> m_label;
  std::int32_t m_withheld = 0;
  engine::ListenerToken m_addToken{};
};

// Opens the "AddGold" prompt whose reward adds Config::AddGoldCount gold.
void OfferGoldVideo();

}  // namespace riftguard
