/*
 * Checks the drawn looks of all heroes and units in the data tables, both as built objects and as
 * plain look values. TableModels merges the two tables into one list; the tests then load each
 * model through ResLoader to inspect its child objects, or call LookOfModel to compare form,
 * colour and radius. Names, types and areas come from the tables, so a new row is tested without a
 * change here. The last test needs no tables and covers names that have no look of their own.
 */
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <tuple>

#include "engine/core/object/World.h"
#include "engine/core/render/ShapeRenderer.h"
#include "presentation/ModelPose.h"
#include "presentation/SkinnedMesh.h"
#include "presentation/UnitLooks.h"
#include "base/PathUtil.h"
#include "base/ResLoader.h"
#include "tests/combat/Arena.h"

namespace riftguard {
namespace {

// One table row reduced to what a look depends on, so that heroes and units can go through the
// same checks.
struct ModelEntry {
  std::string name;
  std::int32_t type;  // UnitData type; 0 for heroes
  float area;
};

std::vector<ModelEntry> TableModels() {
  std::vector<ModelEntry> models;
  for (const HeroData& hero : TableDataClassCode::HeroDataTable()) models.push_back({hero.ModelName, 0, hero.Area});
  for (const UnitData& unit : TableDataClassCode::UnitDataTable()) models.push_back({unit.ModelName, unit.Type, unit.Area});
  return models;
}

// The arena is built before each test body and lives until its end; the bodies read the tables and
// load models with no further set-up of their own.
class UnitLooksTest : public ::testing::Test {
 protected:
  testing::Arena arena;
};

TEST_F(UnitLooksTest, EveryTableModelIsACompositeWithTheBattleAnchors) {
  const std::vector<ModelEntry> models = TableModels();
  ASSERT_FALSE(models.empty());
  // The range is taken from two calls, so both must refer to the same stored list.
  const std::set<std::string> ownLooks(ModelsWithOwnLook().begin(), ModelsWithOwnLook().end());
  for (const ModelEntry& model : models) {
    SCOPED_TRACE(model.name);
    EXPECT_TRUE(ownLooks.count(model.name)) << "drawn with the plain fallback";
    engine::GameObject* object = ResLoader::LoadAndInstantiate(PathUtil::GetModelPath(model.name));
    ASSERT_NE(object, nullptr);
    // The loaded root holds exactly one child, the body; this must stop the test before
    // GetChild(0) is used on a root without children.
    ASSERT_EQ(object->GetTransform().ChildCount(), 1u);
    engine::Transform* body = object->GetTransform().GetChild(0);
    for (const char* anchor : {"hp", "buff", "cd", "num", "hit", "effect", "body"})
      EXPECT_NE(body->Find(anchor), nullptr) << anchor;
    // The mirror look is put on the last child of the body.
    engine::Transform* mesh = body->GetChild(body->ChildCount() - 1);
    EXPECT_EQ(mesh->GetGameObject().Name(), "Mesh");
    EXPECT_NE(mesh->GetGameObject().GetComponent<SkinnedMesh>(), nullptr);
    EXPECT_NE(mesh->GetGameObject().GetComponent<ModelPose>(), nullptr);
    for (const char* piece : {"Outline", "Skin", "Facing", "Shadow"}) EXPECT_NE(mesh->Find(piece), nullptr) << piece;
    EXPECT_GE(mesh->GetGameObject().GetComponentsInChildren<engine::ShapeRenderer>().size(), 8u);
  }
}

// Two monsters may share a form if their colours differ, or a colour if their forms differ; just
// the exact combination of form and the three colour values has to be unique.
TEST_F(UnitLooksTest, MonsterKindsDifferInFormOrColourAndSidesKeepTheirHues) {
  std::map<std::tuple<BodyForm, float, float, float>, std::string> seen;
  // The start values lie at the far ends, so the first monster and the first boss replace them.
  float biggestMonster = 0.f, smallestBoss = 1e9f;
  for (const ModelEntry& model : TableModels()) {
    // Types 0 and 3 take the hero layer and type 2 the beast layer; the remaining types, among
    // them monsters (1) and bosses (4), take the monster layer.
    const int layer = model.type == 0 || model.type == 3 ? engine::kHeroLayer
                      : model.type == 2                  ? engine::kBeastLayer
                                                         : engine::kMonsterLayer;
    const UnitLook look = LookOfModel(model.name, layer, model.area);
    SCOPED_TRACE(model.name);
    if (model.type == 1 || model.type == 4) {
      const auto key = std::make_tuple(look.form, look.body.r, look.body.g, look.body.b);
      // emplace leaves the map alone when the key exists, so on a failure seen[key] names the
      // earlier model with the same look.
      EXPECT_TRUE(seen.emplace(key, model.name).second) << "looks like " << seen[key];
      // Monsters are warm or violet, never the hero's blue or the beasts' green.
      EXPECT_GT(look.body.r, look.body.g);
    }
    if (model.type == 1) biggestMonster = std::max(biggestMonster, look.radius);
    if (model.type == 4) {
      smallestBoss = std::min(smallestBoss, look.radius);
      EXPECT_TRUE(look.boss);
    }
    if (model.type == 2) {
      EXPECT_GT(look.body.g, std::max(look.body.r, look.body.b));
    }
    if (model.type == 0) {
      EXPECT_GT(look.body.b, std::max(look.body.r, look.body.g));
    }
    if (model.type == 3) {
      EXPECT_GT(look.radius, 1.8f);  // a transformation towers over the field
    }
  }
  // Compares the extremes over the whole table: if the biggest monster has radius 1.0, every boss
  // must be larger than 1.3.
  EXPECT_GT(smallestBoss, biggestMonster * 1.3f);
}

TEST_F(UnitLooksTest, BossesWearACrown) {
  for (const UnitData& unit : TableDataClassCode::UnitDataTable()) {
    // Type 4 is the boss type, the same rows for which the test above expects look.boss.
    if (unit.Type != 4) continue;
    engine::GameObject* object = ResLoader::LoadAndInstantiate(PathUtil::GetModelPath(unit.ModelName));
    ASSERT_NE(object, nullptr);
    EXPECT_NE(object->GetTransform().FindDescendant("Crown"), nullptr) << unit.ModelName;
  }
}

TEST(UnitLooksFallback, AnUnknownModelStillReadsAsItsSide) {
  const UnitLook monster = LookOfModel("Monster_9999", engine::kMonsterLayer, 0.5f);
  const UnitLook beast = LookOfModel("Creature_999", engine::kBeastLayer, 0.5f);
  EXPECT_GT(monster.body.r, monster.body.g);
  EXPECT_GT(beast.body.g, beast.body.r);
  EXPECT_GT(monster.radius, 0.5f);
}

}  // namespace
}  // namespace riftguard
