/*
 * Resolves icon names to pictures and tints through one cached set, made of the icon map and the
 * atlas drawn from its SVG files. Find and Tint both go through Icons, which calls Load on first
 * use and again when the application changes or the store has lost the atlas sprite. Without an
 * attached host there is no application to load from, so both lookups come back empty.
 */
#include "views/kit/GameIcons.h"

#include <memory>
#include <string>
#include <vector>

#include "base/DLog.h"
#include "base/GameHost.h"
#include "data/tables/IconMap.h"
#include "engine/core/files/FileSystem.h"
#include "engine/core/resources/IconAtlas.h"
#include "engine/core/resources/ResourceStore.h"

namespace riftguard::game_icons {
namespace {

struct LoadedIcons {
  // Used only as an identity to compare with the running application; it is not dereferenced.
  const engine::Application* app = nullptr;
  IconMap map;
  engine::IconAtlas atlas;
};

std::unique_ptr<LoadedIcons>& Current() {
  static std::unique_ptr<LoadedIcons> icons;
  return icons;
}

std::unique_ptr<LoadedIcons> Load(engine::Application& app) {
  auto icons = std::make_unique<LoadedIcons>();
  icons->app = &app;
  icons->map = IconMap::Load();
  std::vector<engine::IconSource> sources;
  std::vector<std::string> missing;
  for (const std::string& icon : icons->map.IconNames()) {
    // Read past the store's cache: the documents are kept in the atlas only.
    const auto file = app.Files().AssetPath(std::string(kFolder) + "/" + icon + ".svg");
    std::optional<std::string> svg = file ? app.Files().ReadAll(*file) : std::nullopt;
    if (svg)
      sources.push_back({icon, std::move(*svg)});
    else
      missing.push_back(icon);
  }
  // Missing files cost one log line with at most four names: six missing icons print four names
  // and then the dots.
  if (!missing.empty()) {
    std::string names;
    for (std::size_t i = 0; i < missing.size() && i < 4; ++i) names += (i ? ", " : "") + missing[i];
    if (missing.size() > 4) names += ", ...";
    DLog::L(std::to_string(missing.size()) + " of " + std::to_string(missing.size() + sources.size()) +
                " icons are missing from the assets' " + std::string(kFolder) + " folder (" + names +
                "); their tiles show letters. scripts/icons.sh fetches and picks them",
            LogLevel::Module);  // a note for the developer (the icons are fetched apart), not a failure on stderr
  }
  icons->atlas.Build(app.Resources(), std::string(kAtlasTexture), sources, app.Platform().SvgRasterizer());
  return icons;
}

const LoadedIcons* Icons() {
  if (!GameHost::IsAttached()) return nullptr;
  std::unique_ptr<LoadedIcons>& icons = Current();
  engine::Application& app = GameHost::App();
  // A new application, or one whose store lost the drawn atlas, loads anew.
  const bool drawn = app.Platform().SvgRasterizer() != nullptr;
  // A lost sprite counts only when a rasterizer exists and the atlas has pictures; otherwise an
  // atlas with nothing to draw would be reloaded on each lookup. Loading replaces the whole set,
  // so pointers into the old one must not be kept.
  if (!icons || icons->app != &app ||
      (drawn && icons->atlas.Count() > 0 &&
       !app.Resources().Exists(kAtlasTexture, engine::ResourceKind::Sprite)))
    icons = Load(app);
  return icons.get();
}

}  // namespace

const engine::Sprite* Find(std::string_view name) {
  const LoadedIcons* icons = Icons();
  if (!icons) return nullptr;
  const IconMapEntry* entry = icons->map.Find(name);
  return entry ? icons->atlas.Find(entry->icon) : nullptr;
}

std::optional<engine::Color> Tint(std::string_view name) {
  const LoadedIcons* icons = Icons();
  const IconMapEntry* entry = icons ? icons->map.Find(name) : nullptr;
  // Only a seven-character "#RRGGBB" cell is taken: "#FF8000" gives 1, 128/255 (about 0.5) and 0,
  // with alpha fixed at 1.
  if (!entry || entry->tint.size() != 7 || entry->tint[0] != '#') return std::nullopt;
  const auto channel = [&](std::size_t at) {
    return static_cast<float>(std::stoi(entry->tint.substr(at, 2), nullptr, 16)) / 255.f;
  };
  return engine::Color{channel(1), channel(3), channel(5), 1.f};
}

}  // namespace riftguard::game_icons
