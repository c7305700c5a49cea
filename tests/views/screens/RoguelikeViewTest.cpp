/*
 * Opens the skill choice between two waves and checks what its slots offer, what a re-draw, a
 * purchase and the video do to the XP, and how closing resumes the battle. The offers are the
 * source of truth: the selected ids and the cards are compared with them after each change. XP is
 * held by both the controller and the view, so the tests that spend or earn it check both. A test
 * sets the XP and narrows the pool before opening.
 */
#include <string>

#include "combat/Hero.h"
#include "views/kit/UISkill.h"
#include "engine/core/ui/Text.h"
#include "services/localization/LanguageManager.h"
#include "views/screens/RogueLikeSkillCell.h"
#include "views/screens/SelectedRogueLikeView.h"
#include "views/screens/TipsView.h"
#include "tests/views/screens/BattleScreensFixture.h"

namespace riftguard {
namespace {

class RoguelikeView : public testing::BattleScreensTest {
 protected:
  SelectedRogueLikeView& View() { return *screens.roguelike; }
  RogueLikeSkillCell& Cell(std::size_t slot) { return *View().skillCellList[slot].Get(); }
  bool CellShown(std::size_t slot) { return Cell(slot).GetGameObject().ActiveInHierarchy(); }
  // The battle reaches the change of wave and opens the choice.
  void Open() {
    controller->FinishCurrentWaveAndStartNextWave();
    app.Frames(1);
    ASSERT_TRUE(View().GetGameObject().ActiveSelf());
  }
  void Close() {
    Press(ButtonAt(View(), "Content/BottomBar/ContinueButton"));
    Seconds(0.5f);
  }
  // Each slot shows what the offers hold, and a shown card is that offer.
  void ExpectSlotsMatchOffers() {
    for (std::size_t slot = 0; slot < SelectedRogueLikeView::kSlots; ++slot) {
      const RoguelikeOffers::Offer& offer = View().Offers().Offers()[slot];
      EXPECT_EQ(View().selectedSkillIds[slot], offer.skillID) << "slot " << slot;
      EXPECT_EQ(CellShown(slot), offer.skillID != 0) << "slot " << slot;
      // An empty slot has id 0 and a hidden card, so the card's own fields are not compared; they
      // may still hold the previous skill.
      if (offer.skillID == 0) continue;
      EXPECT_EQ(Cell(slot).skillID, offer.skillID);
      EXPECT_EQ(Cell(slot).skillLevel, offer.skillLevel);
      EXPECT_EQ(Cell(slot).needXp, offer.needXp);
    }
  }
  // The hero keeps ownership of the returned skill. Empty entries are skipped, and null means the
  // hero does not have that id.
  const Skill* OwnSkill(std::int32_t id) {
    for (const auto& s : TheHero().Skills)
      if (s && s->skillID == id) return s.get();
    return nullptr;
  }
};

TEST_F(RoguelikeView, OpensPausedWithThreeOffersAndClosingStartsTheNextWave) {
  SetXp(25);
  Open();
  EXPECT_EQ(app.World().GetTime().TimeScale(), 0.f);
  EXPECT_EQ(View().xpVal, 25);
  ExpectSlotsMatchOffers();
  for (std::size_t slot = 0; slot < SelectedRogueLikeView::kSlots; ++slot) EXPECT_NE(View().selectedSkillIds[slot], 0);
  Close();
  EXPECT_FALSE(View().GetGameObject().ActiveSelf());
  EXPECT_EQ(controller->wave, 2);
  EXPECT_EQ(app.World().GetTime().TimeScale(), 1.f);
}

TEST_F(RoguelikeView, ReDrawCostsTenOrTellsThePlayerItFallsShort) {
  struct Case {
    std::int32_t xp, after;
  };
  // 30 pays ten and leaves 20; 9 is one short, so it stays 9 and the tip appears. Both rounds run
  // in the same battle, one wave after the other.
  for (const Case c : {Case{30, 20}, Case{9, 9}}) {
    SCOPED_TRACE(c.xp);
    SetXp(c.xp);
    Open();
    // Wipes the last tip, so the text read after the press can only come from that press.
    TipsView::ShowTipsView("");
    Press(View().refreshBtn.Get());
    EXPECT_EQ(View().xpVal, c.after);
    EXPECT_EQ(controller->XpValue, c.after);
    EXPECT_EQ(TipsView::LastText(), c.after == c.xp ? LanguageManager::GetLanguage(850) : "");
    ExpectSlotsMatchOffers();
    Close();
  }
}

TEST_F(RoguelikeView, ADoubleTapOnBuyPaysOnceAndTheSlotOffersAgainAfterItsSlide) {
  SetXp(1000);
  Open();
  RogueLikeSkillCell& cell = Cell(0);
  // Copied before buying, because the same cell is filled with a new offer once its slide is over.
  const std::int32_t id = cell.skillID, level = cell.skillLevel, price = cell.needXp;
  ASSERT_GT(price, 0);
  Press(cell.buyBtn.Get());
  Press(cell.buyBtn.Get());
  Seconds(0.2f);  // mid-slide
  Press(cell.buyBtn.Get());
  // Three presses, one price: at a price of 40 this leaves 960, where a second charge would leave
  // 920.
  EXPECT_EQ(controller->XpValue, 1000 - price);
  EXPECT_EQ(View().xpVal, 1000 - price);
  ASSERT_TRUE(TheHero().RogueSkills.contains(id));
  EXPECT_EQ(TheHero().RogueSkills[id]->skilllevel, level);

  // The checks fall 0.5 seconds after the purchase, with the card gone, and 1.0 seconds after it,
  // with the slot filled again.
  Seconds(0.3f);
  EXPECT_FALSE(CellShown(0)) << "the bought card has slid away";
  Seconds(0.5f);
  ExpectSlotsMatchOffers();
  EXPECT_TRUE(CellShown(0));
  EXPECT_FALSE(cell.IsSold());
  EXPECT_EQ(cell.GetTransform().LocalScale(), glm::vec3(1.f)) << "the scale-in has ended";
}

TEST_F(RoguelikeView, APurchaseStrengthensTheHerosSkillAtOnce) {
  LimitPoolTo({1004, 1005, 1006});  // the three upgrades of the equipped Lightning Strike
  SetXp(1000);
  Open();
  const std::int32_t id = Cell(1).skillID;
  const Skill* strike = OwnSkill(1001);
  ASSERT_NE(strike, nullptr);
  float angle = 0.f;
  // Taken before the purchase and compared through the same pointer afterwards, so the upgrade has
  // to reach the skill the hero already holds.
  const float radius = strike->GetSkillAttackRange(angle), damage = strike->additionalExtraCtrl.damage,
              cd = strike->GetSkillCD();
  Press(Cell(1).buyBtn.Get());
  EXPECT_EQ(TheHero().RogueSkills.at(id)->skilllevel, 1);
  // Each upgrade moves its own number on the strike, and only that one.
  EXPECT_EQ(strike->GetSkillAttackRange(angle) > radius, id == 1004);
  EXPECT_EQ(strike->additionalExtraCtrl.damage > damage, id == 1005);
  // The cooldown improves by falling, hence the reversed comparison.
  EXPECT_EQ(strike->GetSkillCD() < cd, id == 1006);
  EXPECT_TRUE(strike->talentExtraSkillID.empty()) << "a strengthener chains nothing to the hits";
}

TEST_F(RoguelikeView, BuyingTheTopLevelOfAPoolOfThreeLeavesItsSlotEmpty) {
  // An owned talent (top roguelike level 2) already bought at level 1 and
  // two other upgrades: exactly three candidates.
  PlayerDataClass::AddSkillsData({1002, 1, 0});
  // Holding the talent at level 1 is what makes its next offer level 2.
  TheHero().RogueSkills[1002] = Skill::Create(1002, 1, &TheHero());
  LimitPoolTo({1004, 1005});
  SetXp(1000);
  Open();
  ASSERT_EQ(View().Offers().PoolSize(), 3u);
  std::size_t slot = 0;
  while (slot < SelectedRogueLikeView::kSlots && View().selectedSkillIds[slot] != 1002) ++slot;
  // If the talent was not found, slot equals kSlots and would index past the last card below.
  ASSERT_LT(slot, SelectedRogueLikeView::kSlots);
  EXPECT_EQ(Cell(slot).skillLevel, 2);

  Press(Cell(slot).buyBtn.Get());
  EXPECT_EQ(TheHero().RogueSkills[1002]->skilllevel, 2);
  // The two candidates left already fill the other two slots, so nothing remains for this one and
  // its id becomes 0.
  EXPECT_EQ(View().Offers().PoolSize(), 2u) << "the maxed talent left the pool";
  Seconds(1.f);
  EXPECT_EQ(View().selectedSkillIds[slot], 0);
  EXPECT_FALSE(CellShown(slot));
  ExpectSlotsMatchOffers();

  // Too few candidates for three slots: the re-draw still ends.
  Press(View().refreshBtn.Get());
  ExpectSlotsMatchOffers();
}

TEST_F(RoguelikeView, AnEmptyPoolShowsNoOffersAndStillCloses) {
  LimitPoolTo({});
  // 30 XP covers the cost of ten, so the re-draw is not turned down for lack of XP and has to cope
  // with having nothing to draw.
  SetXp(30);
  Open();
  EXPECT_EQ(View().Offers().PoolSize(), 0u);
  ExpectSlotsMatchOffers();
  Press(View().refreshBtn.Get());
  ExpectSlotsMatchOffers();
  Close();
  EXPECT_EQ(controller->wave, 2);
}

TEST_F(RoguelikeView, TheVideoPaysOncePerOpeningAndNotAfterTheViewHasGone) {
  SetXp(5);
  Open();
  Press(View().adBtn.Get());
  // A second press while the video is pending must not add a reward: 5 + 60 = 65, not 125.
  Press(View().adBtn.Get());
  EXPECT_EQ(controller->XpValue, 5) << "paid when the video has played";
  testing::WatchVideo(app);
  EXPECT_EQ(controller->XpValue, 65);
  EXPECT_EQ(View().xpVal, 65);
  EXPECT_FALSE(View().adBtn->GetGameObject().ActiveSelf());

  // A reward still on its way when the player leaves is dropped.
  bool late = false;
  // Replaces the view's handler with one that records a call; closing has to clear it uncalled. It
  // refers to a local variable, so it must not outlive this test.
  GameManager::OnSelectedRogueLikeEvent = [&late] { late = true; };
  Close();
  EXPECT_FALSE(GameManager::OnSelectedRogueLikeEvent);
  EXPECT_FALSE(late);

  Open();
  EXPECT_TRUE(View().adBtn->GetGameObject().ActiveSelf()) << "every opening offers the video again";
  const std::int32_t before = controller->XpValue;
  Press(View().adBtn.Get());
  testing::WatchVideo(app);
  EXPECT_EQ(controller->XpValue, before + 60);
}

}  // namespace
}  // namespace riftguard
