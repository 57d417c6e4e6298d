#pragma once

#include <span>

namespace bake {

class Baker;

/// When a step runs. A step may rely on the output of earlier stages only.
enum class Stage {
  Compile,  ///< Turns sources into content. The engine is not running.
  Draw,     ///< Makes pictures from content, such as thumbnails from a rig.
  Index,    ///< Makes tables from the scenes and templates, which can be loaded now that every sprite exists.
  Check,    ///< Loads what was baked and reports its faults.
};

/// One thing that the bake does. A step is a file under bake/steps/ that ends by defining a constant of this type.
struct Step {
  using Function = void (*)(Baker&);

  Step(const char* name, Stage stage, Function run);
  Step(const Step&) = delete;

  /// Every step of the program, by name.
  static std::span<const Step* const> All();

  const char* name;
  Stage stage;
  Function run;
};

}  // namespace bake
