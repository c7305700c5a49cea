#include "engine/core/render/DrawList.h"

#include <algorithm>

namespace engine {

std::vector<DrawList::Item> DrawList::Sorted() const {
  struct Keyed {
    int order;
    std::uint64_t sequence;
    Item item;
  };
  std::vector<Keyed> keyed;
  keyed.reserve(m_commands.size() + m_texts.size());
  for (const auto& e : m_commands) keyed.push_back({e.command.order, e.sequence, {&e.command, nullptr}});
  for (const auto& e : m_texts) keyed.push_back({e.text.order, e.sequence, {nullptr, &e.text}});
  std::sort(keyed.begin(), keyed.end(), [](const Keyed& a, const Keyed& b) {
    return a.order != b.order ? a.order < b.order : a.sequence < b.sequence;
  });
  std::vector<Item> items;
  items.reserve(keyed.size());
  for (const auto& k : keyed) items.push_back(k.item);
  return items;
}

}  // namespace engine
