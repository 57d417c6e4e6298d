/*
 * Copies the fonts that fonts.json names from the system's font folders into fonts/. A font found
 * in neither folder stops the bake through the reader's Fail, which is given the very entry that
 * named it.
 */
#include "bake/baker.h"
#include "bake/files.h"
#include "engine/core/data.h"

namespace bake {
namespace {

const std::string kFontList = "fonts.json";
/// Debian's place first; other systems keep the same folders one level up.
constexpr std::string_view kFontFolders[] = {"/usr/share/fonts/truetype", "/usr/share/fonts"};

std::filesystem::path FindFont(const engine::DataReader& file) {
  for (const std::filesystem::path folder : kFontFolders) {
    // The folders are tried in order, so the first one holding the file wins.
    if (exists(folder / file.AsText())) return folder / file.AsText();
  }
  file.Fail("this font is not installed; packages.txt lists the fonts' packages");
}

void CopyFonts(Baker& baker) {
  baker.ForEachSource(kFontList, {}, [&](const std::string& path) {
    const auto document = engine::DataDocument::FromFile(baker.ReadSource(path), path);
    const engine::DataReader fonts = document.GetRoot();
    // Keyed by file name, so a font that several entries share is written once.
    std::map<std::string, std::filesystem::path> files;
    for (size_t i = 0; i < fonts.GetSize(); ++i) {
      for (const std::string_view weight : {"regular", "bold"}) {
        // Either weight may be absent from an entry.
        if (const auto file = fonts[i].Find(weight)) files[file->AsText()] = FindFont(*file);
      }
    }
    for (const auto& [name, file] : files) baker.Write("fonts/" + name, ReadFile(file));
  });
}

const Step kStep("fonts", Stage::Compile, &CopyFonts);

}  // namespace
}  // namespace bake
