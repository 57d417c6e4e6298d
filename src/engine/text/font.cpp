/*
 * Finds the typeface that can draw a character. The list is read from fonts.json on first need,
 * and its order matters: the first entry is the default, and a character that a font lacks is
 * sought in the list from the front. Faces are kept by file name, so fonts that name the same file
 * share one face.
 */
#include "engine/text/font.h"

#include "engine/scene/content.h"
#include "engine/text/typeface.h"

namespace engine {
namespace {

PerRun<std::vector<Shared<Font>>> listedFonts;
PerRun<std::unordered_map<std::string, std::unique_ptr<Typeface>>> facesByFile;

std::vector<Shared<Font>> ReadFontList() {
  const DataDocument document = Content::ReadDocument("fonts.json");
  const DataReader list = document.GetRoot();
  if (list.GetSize() == 0) list.Fail("there must be a default font");

  std::vector<Shared<Font>> fonts;
  for (size_t i = 0; i < list.GetSize(); ++i) {
    const DataReader entry = list[i];
    entry.AllowOnly({"name", "regular", "bold"});
    const std::string& regular = entry["regular"].AsText();
    // Without a bold file the regular one serves for both weights.
    fonts.push_back(MakeShared<Font>(entry["name"].AsText(), regular, entry.GetOr("bold", regular)));
  }
  return fonts;
}

const std::vector<Shared<Font>>& GetListedFonts() {
  if (listedFonts.empty()) listedFonts = ReadFontList();
  return listedFonts;
}

/// A file that is missing or damaged gives an empty face, and the other fonts stand in for it.
Typeface& OpenFace(const std::string& file) {
  // The slot keeps an invalid face too, so a bad file is read and reported once and not at every
  // lookup.
  std::unique_ptr<Typeface>& face = facesByFile[file];
  if (!face) {
    face = std::make_unique<Typeface>(Content::Read("fonts/" + file).value_or(""));
    if (!face->IsValid()) Log::Error("fonts/{} cannot be read as a font", file);
  }
  return *face;
}

}  // namespace

Shared<Font> Font::LoadAsset(std::string_view name) {
  for (const Shared<Font>& font : GetListedFonts()) {
    if (font->GetName() == name) return font;
  }
  return nullptr;
}

Shared<Font> Font::GetDefault() { return GetListedFonts().front(); }

Font::Font(std::string name, std::string regularFile, std::string boldFile)
    : _name(std::move(name)), _regularFile(std::move(regularFile)), _boldFile(std::move(boldFile)) {}

float Font::GetAdvance(char32_t character, int fontSize, FontStyle style) const {
  const Typeface* face = GetFaceFor(character, style);
  // The face measures in ems: an advance of 0.5 at size 20 gives 10.
  return face ? face->GetAdvance(character) * float(fontSize) : 0;
}

// Italic has no file of its own: BoldAndItalic opens the bold file and Italic the regular one.
// TextLayout::Draw adds the slant.
Typeface& Font::GetFace(FontStyle style) const { return OpenFace(IsBold(style) ? _boldFile : _regularFile); }

Typeface* Font::GetFaceFor(char32_t character, FontStyle style) const {
  if (Typeface& own = GetFace(style); own.Has(character)) return &own;
  for (const Shared<Font>& fallback : GetListedFonts()) {
    if (Typeface& face = fallback->GetFace(style); face.Has(character)) return &face;
  }
  return nullptr;
}

}  // namespace engine
