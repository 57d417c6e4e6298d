/*
 * Registers the app's identity asset and spells out iOS store categories.
 */
#include "framework/app/game_settings.h"

#include "engine/core/strings.h"

namespace mivo {

REGISTER_TYPE(GameSettings, DataAsset, iconsPathRelativeToAssetsFolder, useIOSAlternativeIcons, iconsFolders,
              androidStore, gameId, schemeUrl, productName, companyName, version, bundleVersionCode, androidIdentifier,
              iosIdentifier, huaweiStoreId);

std::string IOSAppCategoryExtensionMethods::Name(IOSAppCategory category) {
  // A number cast to the enum may match no entry; it then counts as Weather.
  if (!Contains(EnumValues<IOSAppCategory>(), category)) category = IOSAppCategory::Weather;
  // Developer_Tools turns into "developer_tools", then "developer-tools", behind the prefix.
  return "public.app-category." + ReplaceAll(ToLower(ToString(category)), "_", "-");
}

}  // namespace mivo
