#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/core/data.h"
#include "engine/core/type.h"
#include "engine/scene/layers.h"

namespace engine {

class Shorthand;

namespace detail {

/// A value that a file gives to a component.
struct PlannedSetting {
  /// One of these two says where it goes.
  std::string name;
  const Shorthand* shorthand = nullptr;
  DataReader value;
  /// How far the object lies below the root of the file that gave the value, which is where "/" leads.
  int depthInFile = 0;
};

struct ComponentPlan {
  /// The class's name, and "#2" or the like where an object has several.
  std::string key;
  const Type* type = nullptr;
  /// Later ones override earlier ones.
  std::vector<PlannedSetting> settings;
};

/// An object as its file describes it, laid over the templates that it builds on.
struct ObjectPlan {
  /// Lays one description over what is planned so far. Throws `DataError`.
  void Overlay(const DataReader& description, int depthInFile = 0);

  std::string name;
  std::string id;
  std::string templatePath;
  std::string tag;
  Layer layer = Layer::Default;
  bool isActive = true;
  Vector3 position;
  Vector3 rotation;
  Vector3 scale{1, 1, 1};
  std::vector<ComponentPlan> components;
  std::vector<ObjectPlan> children;
};

/// The documents of the templates that others build on stay until neither the scene that is loaded nor the one before
/// it has read them.
void MarkBaseDocumentsUnread();
void ReleaseUnreadBaseDocuments();

}  // namespace detail

}  // namespace engine
