#include <memory>

#include <benchmark/benchmark.h>

#include "engine/backends/headless/HeadlessPlatform.h"
#include "engine/core/app/Application.h"
#include "engine/core/ui/ScrollRect.h"
#include "ui/UIGallery.h"
#include "ui/list/VirtualList.h"

namespace {

// One whole frame of the gallery (updates, layout and canvas drawing) while
// its list scrolls steadily; the cost must not depend on the item count.
void BM_GalleryFrameWhileScrolling(benchmark::State& state) {
  engine::HeadlessPlatform platform;
  engine::ApplicationConfig config;
  config.assetRoot = "assets";
  engine::Application app(platform, config);
  engine::World& world = app.GetWorld();
  world.RegisterScene(riftguard::kUIGalleryScene, riftguard::BuildUIGalleryScene);
  world.LoadSceneAsync(riftguard::kUIGalleryScene);
  for (int i = 0; i < 4; ++i) app.RunFrame();

  auto& list = *world.Find(riftguard::kGalleryList)->GetComponent<riftguard::VirtualList>();
  auto& scroll = *world.Find(riftguard::kGalleryListViewport)->GetComponent<engine::ScrollRect>();
  list.SetItemCount(static_cast<int>(state.range(0)));
  for (int i = 0; i < 30; ++i) app.RunFrame();  // back at the top

  // A fixed distance per frame, in canvas units, so every count scrolls alike.
  const float step = 23.f / (list.ContentLength() - 560.f);
  float position = 1.f;
  for (auto _ : state) {
    position -= step;
    if (position < 0.f) position = 1.f;
    scroll.SetVerticalNormalizedPosition(position);
    app.RunFrame();
  }
  state.counters["cells"] = static_cast<double>(list.GetTransform().ChildCount());
}
BENCHMARK(BM_GalleryFrameWhileScrolling)->Arg(100)->Arg(1000)->Arg(10000)->Unit(benchmark::kMicrosecond);

}  // namespace
