#pragma once
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/backends/sdl/FontChain.h"

namespace engine {

class ResourceStore;

// The fonts text is drawn and measured with. Every font resource path the
// game names ("Fonts/...", or "" for the default) maps to one chain built
// from the system's CJK faces in the language's order. A font file found
// under the asset root for a path (Fonts/X.ttf) goes in front of that
// path's chain, with the system faces behind it for what it lacks. A path
// registered with a language gets the system faces in that language's order.
class FontLibrary {
 public:
  // Looks the system fonts up with fontconfig; logs once when there are none
  // (text is then measured roughly and not drawn).
  explicit FontLibrary(std::string_view language);
  // Built from the given faces instead of asking the system.
  explicit FontLibrary(const std::vector<FontFile>& files);
  FontLibrary(const FontLibrary&) = delete;
  FontLibrary& operator=(const FontLibrary&) = delete;

  // Where asset fonts are looked for; until set, every path uses the
  // default chain.
  void SetResources(ResourceStore* resources);

  const FontChain& DefaultChain() const { return *m_default; }
  const FontChain& ChainFor(const std::string& fontPath);

 private:
  FontFace* OpenFace(const FontFile& file);
  std::unique_ptr<FontChain> ChainWithAssetFont(const std::string& fontPath);
  // The system faces in a language's order (faces already open are shared).
  std::unique_ptr<FontChain> ChainForLanguage(const std::string& language);

  std::vector<std::unique_ptr<FontFace>> m_faces;
  std::unique_ptr<FontChain> m_default;
  // Per path; null means the default chain. Only filled once resources are set.
  std::map<std::string, std::unique_ptr<FontChain>, std::less<>> m_byPath;
  ResourceStore* m_resources = nullptr;
};

}  // namespace engine
