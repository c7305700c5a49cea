/*
 * Owns the opened faces and builds chains that borrow them. The constructor makes the default
 * chain; ChainFor then builds a chain per path on first request and falls back to the default when
 * that yields nothing. Faces are not closed while the library lives, so the chains' raw pointers
 * stay good.
 */
#include "engine/backends/sdl/FontLibrary.h"

#include "engine/core/app/Log.h"
#include "engine/core/resources/ResourceStore.h"

namespace engine {

FontLibrary::FontLibrary(std::string_view language) : FontLibrary(FindSystemFonts(FamiliesForLanguage(language))) {}

FontLibrary::FontLibrary(const std::vector<FontFile>& files) {
  std::vector<FontFace*> faces;
  for (const FontFile& file : files) {
    if (FontFace* face = OpenFace(file)) faces.push_back(face);
  }
  if (faces.empty()) LogWarning("no usable system fonts (install fonts-noto-cjk); text will not be drawn");
  m_default = std::make_unique<FontChain>(std::move(faces));
}

void FontLibrary::SetResources(ResourceStore* resources) {
  m_resources = resources;
  // Destroys the chains built so far, so references taken from ChainFor for those paths end here;
  // their faces stay open.
  m_byPath.clear();
}

FontFace* FontLibrary::OpenFace(const FontFile& file) {
  // The key is the index the face will take. A failed open adds nothing, so the next face gets the
  // same number and keys stay unique.
  std::unique_ptr<FontFace> face = FontFace::Open(file, static_cast<std::uint32_t>(m_faces.size()));
  if (!face) return nullptr;
  m_faces.push_back(std::move(face));
  return m_faces.back().get();
}

std::unique_ptr<FontChain> FontLibrary::ChainForLanguage(const std::string& language) {
  std::vector<FontFace*> faces;
  for (const FontFile& file : FindSystemFonts(FamiliesForLanguage(language))) {
    FontFace* face = nullptr;
    for (const auto& open : m_faces)
      if (open->File() == file) face = open.get();
    if (!face) face = OpenFace(file);
    if (face) faces.push_back(face);
  }
  if (faces.empty()) return nullptr;
  return std::make_unique<FontChain>(std::move(faces));
}

std::unique_ptr<FontChain> FontLibrary::ChainWithAssetFont(const std::string& fontPath) {
  const std::optional<FontAsset> asset = m_resources->LoadFont(fontPath);
  // A language counts only when the path has no file of its own.
  if (asset && asset->fileOnDisk.empty() && !asset->language.empty()) return ChainForLanguage(asset->language);
  if (!asset || asset->fileOnDisk.empty()) return nullptr;
  FontFace* own = OpenFace(FontFile{asset->fileOnDisk, 0, fontPath});
  if (!own) return nullptr;
  std::vector<FontFace*> faces{own};
  faces.insert(faces.end(), m_default->Faces().begin(), m_default->Faces().end());
  return std::make_unique<FontChain>(std::move(faces));
}

const FontChain& FontLibrary::ChainFor(const std::string& fontPath) {
  // The empty path is the default by definition (and the store would refuse it).
  if (fontPath.empty() || !m_resources) return *m_default;
  auto it = m_byPath.find(fontPath);
  // A null result is stored too, so a path without a usable font is not looked up again.
  if (it == m_byPath.end()) it = m_byPath.emplace(fontPath, ChainWithAssetFont(fontPath)).first;
  return it->second ? *it->second : *m_default;
}

}  // namespace engine
