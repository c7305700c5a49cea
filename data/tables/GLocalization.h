#pragma once
#include <cstdint>
#include <string>
#include <string_view>
#include <tuple>

namespace riftguard {

// One text in the four languages; may hold {0}, {1}, ... placeholders. A row of the table "GLocalization", keyed by its
// Id.
struct GLocalization {
  using Key = std::int32_t;
  static constexpr std::string_view kTableName = "GLocalization";

  std::int32_t Id = 0;
  std::string Chinese;
  std::string English;
  std::string TraditionalChinese;
  std::string Japanese;

  // The columns in cell order.
  static constexpr auto Columns() {
    return std::tuple{&GLocalization::Id, &GLocalization::Chinese, &GLocalization::English,
                      &GLocalization::TraditionalChinese, &GLocalization::Japanese};
  }
};

}  // namespace riftguard
