/*
 * Lays out and fills the card that ends a run of the endless mode. The builder makes the changing
 * texts empty, keeps handles to them and leaves the panel inactive; Show wakes it and writes the
 * figures of one EndlessPayout. No reward is worked out here, the payout is only printed, and Show
 * sets each changing part, so a later run needs no reset.
 */
#include "views/screens/EndlessResultPanel.h"

#include <string>

#include "base/Config.h"
#include "base/Util.h"
#include "data/tables/IconMap.h"
#include "engine/core/object/World.h"
#include "engine/core/ui/RectTransform.h"
#include "engine/core/ui/Text.h"
#include "ui/widget/UiFactory.h"
#include "views/kit/IconTile.h"
#include "views/kit/ScreenKit.h"
#include "views/kit/ScreenTexts.h"

namespace riftguard {
namespace {

using engine::RectTransform;

const engine::Color kRiftBanner{0.62f, 0.42f, 0.9f, 1.f};
const engine::Color kNewBest{0.18f, 0.42f, 0.26f, 1.f};

}  // namespace

// A handle that does not resolve skips its own figure and leaves the others to be written.
void EndlessResultPanel::Show(const EndlessPayout& payout) {
  GetGameObject().SetActive(true);
  if (engine::Text* label = waveText.Get()) label->text = std::to_string(payout.wavesReached);
  if (engine::Text* label = bestText.Get())
    label->text = Util::FormatText(screen::LocalText(text::kEndlessBest), {std::to_string(payout.bestWave)});
  // Set both ways, so a badge from an earlier run goes away when this one set no record.
  if (engine::GameObject* badge = newBestObj.Get()) badge->SetActive(payout.newBest);
  // What this run paid; the line below it counts the whole day instead.
  if (engine::Text* label = goldText.Get()) label->text = std::to_string(payout.paid);
  if (engine::Text* label = todayText.Get()) {
    // Once the limit is reached the line says so: more waves pay nothing more today.
    const bool usedUp = payout.paidToday >= Config::EndlessDailyGoldLimit;
    // With a limit of 500, a day's total of 499 still prints both figures, and 500 or more
    // switches to the used-up text.
    label->text = usedUp ? screen::LocalText(text::kEndlessGoldUsedUp)
                         : Util::FormatText(screen::LocalText(text::kEndlessGoldToday),
                                            {std::to_string(payout.paidToday),
                                             std::to_string(Config::EndlessDailyGoldLimit)});
  }
}

EndlessResultPanel& BuildEndlessResultPanel(engine::World& world, RectTransform& content) {
  RectTransform& panel = ui::Fill(world, "EndlessPanel", content);
  auto& view = panel.GetGameObject().AddComponent<EndlessResultPanel>();
  // The same size and place as the win and lose cards in GameOverView.cpp, since the buttons there
  // are shared by all three.
  RectTransform& card = ui::Box(world, "Card", panel, {0.5f, 0.5f}, {0.f, 0.f}, {980.f, 680.f});
  screen::Rounded(card, screen::kPanelEdge, 36.f);
  screen::Rounded(ui::Fill(world, "Body", card, 5.f), screen::kPanel, 32.f);

  // Reaches from 215 to 365 above the middle, so it stands 25 over the card's top edge at 340.
  RectTransform& banner = ui::Box(world, "Banner", panel, {0.5f, 0.5f}, {0.f, 290.f}, {640.f, 150.f});
  screen::Rounded(banner, kRiftBanner, 40.f);
  engine::Text& word = screen::Label(ui::Fill(world, "Word", banner, 10.f), screen::LocalText(text::kEndlessRunOver), 76,
                                     {0.08f, 0.06f, 0.04f, 1.f});
  word.bestFit = true;
  word.minSize = 40;
  word.maxSize = 76;

  // Left half: the wave reached and the best; right half: the gold.
  screen::LabelBox(world, "WaveCaption", panel, {0.5f, 0.5f}, {-230.f, 150.f}, {420.f, 56.f},
                   screen::LocalText(text::kEndlessWaveReached), 36, screen::kMutedInk);
  // The halves are 420 wide around -230 and 230, which leaves 40 between them and keeps both
  // inside the card's 980.
  view.waveText = engine::Handle<engine::Text>(
      &screen::LabelBox(world, "Wave", panel, {0.5f, 0.5f}, {-230.f, 40.f}, {420.f, 150.f}, "", 100, screen::kInk));
  view.bestText = engine::Handle<engine::Text>(
      &screen::LabelBox(world, "Best", panel, {0.5f, 0.5f}, {-230.f, -50.f}, {420.f, 56.f}, "", 34, screen::kGold));
  RectTransform& badge = ui::Box(world, "NewBest", panel, {0.5f, 0.5f}, {-230.f, -120.f}, {260.f, 60.f});
  screen::Rounded(badge, kNewBest, 28.f);
  screen::Label(ui::Fill(world, "Text", badge, 6.f), screen::LocalText(text::kEndlessNewBest), 32);
  view.newBestObj = engine::Handle<engine::GameObject>(&badge.GetGameObject());

  screen::LabelBox(world, "GoldCaption", panel, {0.5f, 0.5f}, {230.f, 150.f}, {420.f, 56.f},
                   screen::LocalText(text::kGoldEarned), 36, screen::kMutedInk);
  // The coin's 58, a gap of 16 and the figure's 226 fill the row's 300 exactly; change them
  // together.
  RectTransform& row = ui::Box(world, "Gold", panel, {0.5f, 0.5f}, {230.f, 50.f}, {300.f, 110.f});
  BuildIconTile(world, ui::Box(world, "Coin", row, {0.f, 0.5f}, {0.f, 0.f}, {58.f, 58.f}), 58.f,
                {std::string(screen_icons::kGold)}, IconFrame::None);
  view.goldText = engine::Handle<engine::Text>(&screen::LabelBox(world, "Value", row, {0.f, 0.5f}, {74.f, 0.f},
                                                                 {226.f, 108.f}, "", 72, screen::kGold,
                                                                 engine::TextAlignment::MiddleLeft));
  engine::Text& today = screen::LabelBox(world, "Today", panel, {0.5f, 0.5f}, {230.f, -50.f}, {440.f, 56.f}, "", 30,
                                         screen::kMutedInk);
  // This line holds either two figures or a sentence, in any language, so it may shrink from 30 to
  // 20.
  today.bestFit = true;
  today.minSize = 20;
  today.maxSize = 30;
  view.todayText = engine::Handle<engine::Text>(&today);
  // Stays hidden for ordinary battles; GameOverView::ShowDetail calls Show only for an endless
  // one.
  panel.GetGameObject().SetActive(false);
  return view;
}

}  // namespace riftguard
