#pragma once

#include "tools/tools.h"

namespace engine {
class SkeletonRenderer;
class Skin;
class Text;
}  // namespace engine

namespace tools {

/// For artists: dresses the figure on its object in each item of the shipped texture sets in turn, a second apart.
/// The mouse wheel steps through them by hand.
class SUTSystemTester : public Component {
  ENGINE_TYPE(SUTSystemTester);

 public:
  /// Where the items' folders lie, for the rig's skeleton "Character".
  static constexpr std::string_view kSpineKey = "Character";

  /// The items among these folders: each one whose path holds a digit, by the last name of its path, sorted.
  static std::vector<std::string> FindItemKeys(std::span<const std::string> folders);

  const std::vector<std::string>& GetItems() const { return _items; }
  int GetCurrentItemIndex() const { return _currentItemIndex; }
  /// Takes off what the item before put on, and puts this one on.
  void SetClothing(int index);

 private:
  void OnStart() override;
  void OnFrame() override;

  void AddBaseSkins();
  Routine ShowAll();

  // Settings
  /// Shows the key of the item that is worn, if set.
  Ref<Text> _itemKeyText;

  std::vector<std::string> _items;
  int _currentItemIndex = 0;
  std::vector<Shared<const Skin>> _addedSkins;
  Ref<SkeletonRenderer> _skeletonAnimation;
};

}  // namespace tools
