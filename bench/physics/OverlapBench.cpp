// Overlap queries through the grid against the brute-force scan, on the same
// colliders. Run a Release build: bench_physics --benchmark_filter=Overlap
#include <cmath>
#include <random>
#include <vector>

#include <benchmark/benchmark.h>

#include "engine/core/physics/PhysicsWorld.h"

namespace {

using engine::ColliderId;
using engine::LayerMask;
using engine::PhysicsWorld;

// Constant density: the field grows with the collider count (one unit-sized
// collider per 4 square units, a crowded battle), so a query meets about the
// same number of neighbours at every size and only the world around it grows.
constexpr float kAreaPerCollider = 4.0f;
constexpr float kQueryRadius = 2.0f;  // a typical area skill
constexpr std::size_t kQueryCount = 1024;
constexpr int kLayers[] = {engine::kMonsterLayer, engine::kHeroLayer, engine::kBeastLayer};

struct Field {
  PhysicsWorld world;
  std::vector<glm::vec3> points;  // query centres and move targets, inside the field
  std::vector<ColliderId> ids;
};

Field MakeField(std::int64_t count) {
  Field field;
  std::mt19937 rng(7u);
  const float halfSide = 0.5f * std::sqrt(static_cast<float>(count) * kAreaPerCollider);
  std::uniform_real_distribution<float> coordinate(-halfSide, halfSide);
  std::uniform_real_distribution<float> radius(0.3f, 0.8f);
  for (std::int64_t i = 0; i < count; ++i) {
    const glm::vec3 center(coordinate(rng), coordinate(rng), 0.0f);
    const auto userData = static_cast<std::uint64_t>(i);
    field.ids.push_back(field.world.AddSphere(center, radius(rng), kLayers[i % 3], userData));
  }
  for (std::size_t i = 0; i < kQueryCount; ++i) {
    field.points.emplace_back(coordinate(rng), coordinate(rng), 0.0f);
  }
  return field;
}

const LayerMask kEnemies = LayerMask::FromNames({"Monster", "Beast"});

void BM_OverlapGrid(benchmark::State& state) {
  const Field field = MakeField(state.range(0));
  std::vector<ColliderId> hits;
  std::size_t next = 0;
  for (auto _ : state) {
    field.world.OverlapSphere(field.points[next++ % kQueryCount], kQueryRadius, kEnemies, hits);
    benchmark::DoNotOptimize(hits.data());
  }
  state.SetItemsProcessed(state.iterations());
}

void BM_OverlapBruteForce(benchmark::State& state) {
  const Field field = MakeField(state.range(0));
  std::vector<ColliderId> hits;
  std::size_t next = 0;
  for (auto _ : state) {
    field.world.OverlapSphereBruteForce(field.points[next++ % kQueryCount], kQueryRadius, kEnemies, hits);
    benchmark::DoNotOptimize(hits.data());
  }
  state.SetItemsProcessed(state.iterations());
}

// Per-frame movement: small steps, so most moves stay in their cells.
void BM_MoveStep(benchmark::State& state) {
  Field field = MakeField(state.range(0));
  std::size_t next = 0;
  float step = 0.05f;
  for (auto _ : state) {
    const ColliderId id = field.ids[next++ % field.ids.size()];
    const glm::vec3 center = field.world.Get(id)->center;
    field.world.SetCenter(id, center + glm::vec3(step, -step, 0.0f));
    if (next % field.ids.size() == 0) step = -step;  // sway back and forth so the field stays put
  }
  state.SetItemsProcessed(state.iterations());
}

// Registered per size so each grid figure sits next to its brute-force baseline.
BENCHMARK(BM_OverlapGrid)->Arg(100);
BENCHMARK(BM_OverlapBruteForce)->Arg(100);
BENCHMARK(BM_OverlapGrid)->Arg(1000);
BENCHMARK(BM_OverlapBruteForce)->Arg(1000);
BENCHMARK(BM_OverlapGrid)->Arg(10000);
BENCHMARK(BM_OverlapBruteForce)->Arg(10000);
BENCHMARK(BM_OverlapGrid)->Arg(100000);
BENCHMARK(BM_OverlapBruteForce)->Arg(100000);
BENCHMARK(BM_MoveStep)->Arg(100)->Arg(10000)->Arg(100000);

}  // namespace
