#pragma once

#include <filesystem>
#include <string>

#include "bake/art/bitmap.h"

namespace bake {

/// A PNG file, with straight alpha. It is compressed for speed.
std::string EncodePng(Bitmap bitmap);
Bitmap ReadPng(const std::filesystem::path& file);

}  // namespace bake
