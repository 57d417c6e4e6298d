/*
 * Fixed starting colours by category: the three body tints are one opaque colour used twice, the
 * eyes run from a darker to a lighter blue, and the other categories fall through to white.
 */
#include "game/avatars/avatar_spine_default_colors.h"

namespace game {
namespace {

constexpr Color Rgb(uint8_t red, uint8_t green, uint8_t blue) { return Color32{red, green, blue, 255}.ToColor(); }
constexpr SkinColors Plain(Color color) { return {color, color}; }

}  // namespace

SkinColors AvatarSpineDefaultColors::GetDefaultColors(CategoryType category) {
  switch (category) {
    case CategoryType::Skin: return Plain(Rgb(255, 210, 172));
    case CategoryType::Body_Shadow: return Plain(Rgb(210, 145, 111));
    case CategoryType::Ear_Shadow: return Plain(Rgb(170, 96, 69));
    case CategoryType::Eyes: return {Rgb(34, 127, 189), Rgb(44, 168, 231)};
    default: return {};
  }
}

}  // namespace game
