#pragma once
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <map>
#include <memory>

#include "combat/SkillLogic.h"
#include "data/tables/SkillContentRules.h"

namespace riftguard {

// Which behaviour class serves which skill id, and what the behaviours need
// of the tables. Each skill family fills in its own ids and needs (see
// Families.h), so a family's classes and what they read stay in its file.
class BehaviourTable {
 public:
  using Factory = std::function<std::shared_ptr<SkillLogic>(std::int32_t id)>;

  template <class T>
  void Fixed(std::initializer_list<std::int32_t> ids) {
    Add(ids, [](std::int32_t) { return std::make_shared<T>(); });
  }
  // For classes that serve several ids and keep the one they were made for.
  template <class T>
  void WithId(std::initializer_list<std::int32_t> ids) {
    Add(ids, [](std::int32_t id) { return std::make_shared<T>(id); });
  }

  const Factory* Find(std::int32_t id) const;

  // The cells and forms the family's behaviours read, beyond what every skill holds.
  SkillContentRules& Needs() { return m_needs; }
  // The needs, and every id that has a behaviour.
  SkillContentRules ContentRules() const;

 private:
  // An id given twice is a programming error: logged, the first one stays.
  void Add(std::initializer_list<std::int32_t> ids, const Factory& factory);
  std::map<std::int32_t, Factory> m_factories;
  SkillContentRules m_needs;
};

}  // namespace riftguard
