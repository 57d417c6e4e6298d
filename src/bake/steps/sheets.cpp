/*
 * Hands the text of each SVG source under "art/" to AddSheet by its content name, as a
 * compile-stage step.
 */
#include "bake/art/generated_sprites.h"
#include "bake/baker.h"
#include "bake/files.h"

namespace bake {
namespace {

void BakeSheets(Baker& baker) {
  baker.ForEachSource("art/", ".svg",
                      [&](const std::string& path) { AddSheet(baker, ContentName(path), baker.ReadSource(path)); });
}

const Step kStep("sheets", Stage::Compile, &BakeSheets);

}  // namespace
}  // namespace bake
