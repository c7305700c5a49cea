/*
 * Translates between layer names and layer indices through one constant table, and builds masks
 * from lists of names. Both FromNames overloads go through one template, which looks up each name
 * in turn and unions the resulting bits. Lookups scan the table linearly and compare whole names,
 * case included.
 */
#include "engine/core/physics/Layers.h"

#include <array>
#include <string>

#include "engine/core/app/Log.h"

namespace engine {
namespace {

struct NamedLayer {
  int index;
  std::string_view name;
};

constexpr std::array kNamedLayers{
    NamedLayer{kDefaultLayer, "Default"},     NamedLayer{kUiLayer, "UI"},
    NamedLayer{kMonsterLayer, "Monster"},     NamedLayer{kHeroLayer, "Hero"},
    NamedLayer{kBeastLayer, "Beast"},         NamedLayer{kTeleportationLayer, "Teleportation"},
};

template <typename Names>
LayerMask MaskFromNames(const Names& names) {
  LayerMask mask;
  for (const auto& name : names) {
    const int layer = LayerFromName(name);
    if (layer < 0) {
      LogWarning("LayerMask: unknown layer name '" + std::string(name) + "' skipped");
      continue;
    }
    // The union starts from an empty mask, so "Monster" and "Hero" give bits 8 and 9, or 0x300,
    // and a repeated name changes nothing.
    mask = mask | LayerMask::FromLayer(layer);
  }
  return mask;
}

}  // namespace

int LayerFromName(std::string_view name) {
  for (const NamedLayer& layer : kNamedLayers) {
    if (layer.name == name) return layer.index;
  }
  return -1;
}

std::string_view LayerName(int index) {
  for (const NamedLayer& layer : kNamedLayers) {
    if (layer.index == index) return layer.name;
  }
  return {};
}

LayerMask LayerMask::FromNames(std::initializer_list<std::string_view> names) { return MaskFromNames(names); }

LayerMask LayerMask::FromNames(std::span<const std::string> names) { return MaskFromNames(names); }

}  // namespace engine
