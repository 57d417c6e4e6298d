#pragma once

#include <cstdint>

namespace engine {

class SceneObject;

/// The structure version (`SceneObject::GetStructureVersion`) at the last change to this object, to anything under it
/// or to its place among its siblings; 0 while its branch has not changed since it was made. For caches of one
/// branch, which changes elsewhere need not throw away.
uint64_t GetBranchVersion(const SceneObject& object);

}  // namespace engine
