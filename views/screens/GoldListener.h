#pragma once
#include "engine/core/ui/UiEvent.h"
#include "data/save/BasePlayerDataListener.h"

namespace engine {
class Button;
class Text;
}  // namespace engine

namespace riftguard {

// The gold counter that several screens carry: its label follows "gold"
// and its add button offers a video for AddGoldCount gold.
class GoldListener : public BasePlayerDataListener {
 public:
  engine::Handle<engine::Button> addGoldBtn;

  std::string PropertyName() const override;
  void OnPropertyChanged(PlayerData& data) override;

 protected:
  void OnStart() override;
  void OnDestroy() override;

 private:
  void OnAddGoldClick();

  engine::Handle<engine::Text> m_label;
  engine::ListenerToken m_addToken{};
};

// Opens the "AddGold" prompt whose reward adds Config::AddGoldCount gold.
void OfferGoldVideo();

}  // namespace riftguard
