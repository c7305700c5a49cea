/*
 * Stores draw commands and texts in two reused vectors and merges them into one drawing order on
 * request. NewCommand and NewText hand out the next slot, emptied, and number it from one shared
 * sequence, so Sorted can interleave the two kinds as they were submitted. The counts, not the
 * vector sizes, mark which slots are in use.
 */
#include "engine/core/render/DrawList.h"

#include <algorithm>

namespace engine {

namespace {

// Back to a default command, keeping the buffers' capacity.
void Reset(DrawCommand& command) {
  command.texture.clear();
  command.vertices.clear();
  command.indices.clear();
  command.blend = BlendMode::Alpha;
  command.order = 0;
  command.clip = false;
  command.clipRect = {};
  command.subImage = false;
  command.subImageRect = {};
}

// Assigning a default TextCommand would throw away the strings' storage, so both are moved out
// first, emptied and put back.
void Reset(TextCommand& text) {
  std::string keptText = std::move(text.text);
  std::string keptFont = std::move(text.font);
  keptText.clear();
  keptFont.clear();
  text = TextCommand{};
  text.text = std::move(keptText);
  text.font = std::move(keptFont);
}

}  // namespace

DrawList& DrawList::operator=(const DrawList& other) {
  if (this == &other) return *this;
  Clear();
  for (const Entry& e : other.Commands()) {
    DrawCommand& command = NewCommand();
    command = e.command;
    // The copy numbers all commands before the texts. Without the source's number, a command, a
    // text and a command of equal order would draw with the text last.
    m_commands[m_commandCount - 1].sequence = e.sequence;
  }
  for (const TextEntry& e : other.Texts()) {
    NewText() = e.text;
    m_texts[m_textCount - 1].sequence = e.sequence;
  }
  m_sequence = other.m_sequence;
  return *this;
}

DrawCommand& DrawList::NewCommand() {
  // Growing may move the slots, so a reference returned earlier must not be used after this.
  if (m_commandCount == m_commands.size()) m_commands.emplace_back();
  Entry& entry = m_commands[m_commandCount++];
  entry.sequence = m_sequence++;
  Reset(entry.command);
  return entry.command;
}

TextCommand& DrawList::NewText() {
  if (m_textCount == m_texts.size()) m_texts.emplace_back();
  TextEntry& entry = m_texts[m_textCount++];
  entry.sequence = m_sequence++;
  Reset(entry.text);
  return entry.text;
}

std::vector<DrawList::Item> DrawList::Sorted() const {
  struct Keyed {
    int order;
    std::uint64_t sequence;
    Item item;
  };
  std::vector<Keyed> keyed;
  keyed.reserve(m_commandCount + m_textCount);
  for (const auto& e : Commands()) keyed.push_back({e.command.order, e.sequence, {&e.command, nullptr}});
  for (const auto& e : Texts()) keyed.push_back({e.text.order, e.sequence, {nullptr, &e.text}});
  std::sort(keyed.begin(), keyed.end(), [](const Keyed& a, const Keyed& b) {
    return a.order != b.order ? a.order < b.order : a.sequence < b.sequence;
  });
  // The items point into this list, so they hold only until it changes.
  std::vector<Item> items;
  items.reserve(keyed.size());
  for (const auto& k : keyed) items.push_back(k.item);
  return items;
}

}  // namespace engine
