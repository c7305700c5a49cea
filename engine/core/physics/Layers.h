#pragma once
#include <cstdint>
#include <initializer_list>
#include <span>
#include <string>
#include <string_view>

namespace engine {

// The fixed layer table. Indices are stable: scenes and tables refer to them.
inline constexpr int kLayerCount = 32;
inline constexpr int kDefaultLayer = 0;
inline constexpr int kUiLayer = 5;
inline constexpr int kMonsterLayer = 8;
inline constexpr int kHeroLayer = 9;
inline constexpr int kBeastLayer = 10;
inline constexpr int kTeleportationLayer = 11;

// -1 when no layer has that name.
int LayerFromName(std::string_view name);
// Empty for unnamed or out-of-range indices.
std::string_view LayerName(int index);

// A set of layers; bit i stands for layer i.
class LayerMask {
 public:
  constexpr LayerMask() = default;
  constexpr explicit LayerMask(std::uint32_t bits) : m_bits(bits) {}

  // Unknown names are logged and skipped, so a typo in a table narrows the
  // mask instead of silently matching everything.
  static LayerMask FromNames(std::initializer_list<std::string_view> names);
  static LayerMask FromNames(std::span<const std::string> names);
  static constexpr LayerMask All() { return LayerMask(~std::uint32_t{0}); }
  static constexpr LayerMask None() { return LayerMask(); }
  // Empty for an out-of-range layer.
  static constexpr LayerMask FromLayer(int layer) {
    return IsValidLayer(layer) ? LayerMask(std::uint32_t{1} << layer) : LayerMask();
  }

  constexpr bool Contains(int layer) const {
    return IsValidLayer(layer) && (m_bits & (std::uint32_t{1} << layer)) != 0;
  }
  constexpr std::uint32_t Bits() const { return m_bits; }

  friend constexpr LayerMask operator|(LayerMask a, LayerMask b) { return LayerMask(a.m_bits | b.m_bits); }
  friend constexpr bool operator==(LayerMask, LayerMask) = default;

 private:
  static constexpr bool IsValidLayer(int layer) { return layer >= 0 && layer < kLayerCount; }

  std::uint32_t m_bits = 0;
};

}  // namespace engine
