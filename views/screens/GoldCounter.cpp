/*
 * Builds the gold pill and its children, sizes them from kGoldCounterSize, and returns the
 * GoldListener that keeps the figure up to date from then on.
 */
#include "views/screens/GoldCounter.h"

#include "data/tables/IconMap.h"
#include "views/kit/IconTile.h"
#include "engine/core/object/World.h"
#include "engine/core/ui/Button.h"
#include "engine/core/ui/RectTransform.h"
#include "engine/core/ui/Text.h"
#include "views/screens/GoldListener.h"
#include "views/kit/RoundedImage.h"
#include "views/kit/ScreenKit.h"
#include "ui/widget/UiFactory.h"

namespace riftguard {

GoldListener& BuildGoldCounter(engine::World& world, engine::Transform& parent, glm::vec2 anchor, glm::vec2 offset,
                               const std::string& name) {
  engine::RectTransform& pill = ui::Box(world, name, parent, anchor, offset, kGoldCounterSize);
  const float h = kGoldCounterSize.y;
  screen::Rounded(pill, {0.03f, 0.04f, 0.07f, 0.8f}, h * 0.5f);
  engine::RectTransform& coin = ui::Box(world, "Coin", pill, {0.f, 0.5f}, {8.f, 0.f}, {h - 16.f, h - 16.f});
  BuildIconTile(world, coin, h - 16.f, {std::string(screen_icons::kGold)}, IconFrame::None);
  // With a height of 84 the figure starts at offset 88 and is 340 - 168 = 172 wide, which leaves a
  // square's width at either end for the coin and the button.
  engine::RectTransform& amount =
      ui::Box(world, "Amount", pill, {0.f, 0.5f}, {h + 4.f, 0.f}, {kGoldCounterSize.x - 2.f * h, h - 10.f});
  engine::Text& label = screen::Label(amount, "0", 44, screen::kGold, engine::TextAlignment::MiddleLeft);
  label.bestFit = true;
  label.minSize = 24;
  label.maxSize = 44;
  engine::Button& add = screen::Button(world, "AddGoldButton", pill, {1.f, 0.5f}, {-8.f, 0.f}, {h - 16.f, h - 16.f},
                                       "+", 34, screen::kBuy);
  // GoldListener looks for its Text on its own object, so it is added to the amount box and not to
  // the pill.
  auto& listener = amount.GetGameObject().AddComponent<GoldListener>();
  listener.addGoldBtn = engine::Handle<engine::Button>(&add);
  return listener;
}

}  // namespace riftguard
