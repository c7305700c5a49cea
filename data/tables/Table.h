#pragma once
#include <cstddef>
#include <cstdint>
#include <map>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

namespace riftguard {

// The key of a two-number row: both numbers in plain decimal joined by "_"
// (hero 1 at level 12 is "1_12"), the same text the table's first two cells hold.
inline std::string TableKey(std::int32_t first, std::int32_t second) {
  return std::to_string(first) + "_" + std::to_string(second);
}

// One parsed table: its records in line order, plus an index by key.
// Iterating visits the records in the order the table lists them.
template <class Key, class Record>
class Table {
 public:
  using key_type = Key;
  using record_type = Record;

  // nullptr when no record has the key. Text keys may be looked up with any
  // string type.
  template <class K>
  const Record* Find(const K& key) const {
    const auto found = m_index.find(key);
    return found == m_index.end() ? nullptr : &m_records[found->second];
  }
  template <class K>
  bool Contains(const K& key) const {
    return m_index.find(key) != m_index.end();
  }
  // For callers that know the key exists; a missing key throws std::out_of_range.
  template <class K>
  const Record& At(const K& key) const {
    const auto found = m_index.find(key);
    if (found == m_index.end()) throw std::out_of_range("no table record with this key");
    return m_records[found->second];
  }

  std::size_t Count() const { return m_records.size(); }
  bool Empty() const { return m_records.empty(); }
  const std::vector<Record>& Records() const { return m_records; }
  auto begin() const { return m_records.begin(); }
  auto end() const { return m_records.end(); }

  // Appends a record; refused (false) when the key is already taken.
  bool Add(Key key, Record record) {
    if (!m_index.emplace(std::move(key), m_records.size()).second) return false;
    m_records.push_back(std::move(record));
    return true;
  }
  void Clear() {
    m_index.clear();
    m_records.clear();
  }

 private:
  std::vector<Record> m_records;
  std::map<Key, std::size_t, std::less<>> m_index;
};

}  // namespace riftguard
