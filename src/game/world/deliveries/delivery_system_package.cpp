/*
 * Works out how long an order still has to wait, and keeps the pending orders in a map keyed by
 * scene name. Add and Remove raise a dirty flag that tells the owner when to write. The text form
 * is a plain list, from which the keys are rebuilt.
 */
#include "game/world/deliveries/delivery_system_package.h"

#include "framework/utils/platform.h"
#include "framework/utils/stored_data.h"

namespace game {

float DeliverySystemPackage::GetTimeLeft() const {
  // Integer division drops part of a second: 90,500 ms count as 90, which leaves 30 of a duration
  // of 120.
  const int64_t secondsGone = (Utils::GetTimeNow() - orderTime) / 1000;
  // An order time 50 seconds ahead would give 170 of 120, and is cut to 120. The inner maximum
  // keeps the upper bound from falling below the lower one, as std::clamp requires, when the
  // duration is negative.
  return std::clamp(duration - static_cast<float>(secondsGone), 0.0f, std::max(duration, 0.0f));
}

void DeliverySystemPackage::SetOrderTimeAsNow() { orderTime = Utils::GetTimeNow(); }

const DeliverySystemPackage* DeliverySystemState::Find(std::string_view sceneName) const {
  return _packages.Find(std::string(sceneName));
}

void DeliverySystemState::Add(DeliverySystemPackage package) {
  // Copied first, because the package is moved from in the next statement.
  const std::string sceneName = package.sceneName;
  _packages[sceneName] = std::move(package);
  _isDirty = true;
}

void DeliverySystemState::Remove(const DeliverySystemPackage& package) {
  const DeliverySystemPackage* waiting = Find(package.sceneName);
  if (!waiting || *waiting != package) return;
  _packages.Remove(package.sceneName);
  _isDirty = true;
}

std::string DeliverySystemState::ToText() const {
  File file;
  for (const auto& [sceneName, package] : _packages) file._items.push_back(package);
  return ToJson(file);
}

DeliverySystemState DeliverySystemState::FromText(std::string_view text) {
  DeliverySystemState state;
  const std::optional<File> file = text.empty() ? std::nullopt : Utils::TryLoadSerializableClassFromString<File>(text);
  if (!file) return state;
  // Written to the map directly and not through Add, so a freshly loaded state is not dirty.
  for (const DeliverySystemPackage& package : file->_items) state._packages[package.sceneName] = package;
  return state;
}

}  // namespace game
