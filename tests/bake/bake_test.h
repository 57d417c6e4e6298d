/*
 * Gives each test an assets folder and a content folder under a new temporary root, which the
 * destructor deletes. A test writes sources with Put or PutSheet, bakes, and looks at the files
 * that result. Bake fails the test on any error, so expected errors go through BakeErrors. Tests
 * may change _options and _steps between runs.
 */
#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdlib>

#include "bake/baker.h"
#include "bake/files.h"

namespace bake {

/// Bakes a scratch folder of assets with the general steps, and none of the game's.
class BakeTest : public testing::Test {
 protected:
  BakeTest() {
    std::string pattern = std::filesystem::temp_directory_path() / "tavro-bake-XXXXXX";
    // mkdtemp writes the chosen name over the X's, so it needs a string that can be changed.
    _root = mkdtemp(pattern.data());
    _options = {.assets = _root / "assets", .content = _root / "content"};
    for (const Step* step : Step::All()) {
      const std::set<std::string_view> general = {"sheets", "sounds", "copies", "fonts", "check scenes", "check rigs"};
      if (general.contains(step->name)) _steps.push_back(step);
    }
  }
  ~BakeTest() override { std::filesystem::remove_all(_root); }

  void Put(const std::string& path, std::string_view text) { WriteFile(_options.assets / path, text); }
  void PutSheet(const std::string& name, const std::string& body) {
    Put("art/" + name + ".svg", "<svg xmlns='http://www.w3.org/2000/svg' viewBox='0 0 50 50'>\n" + body + "</svg>");
  }

  /// Returns how many jobs ran.
  int Bake() {
    const BakeResult result = Baker::Run(_options, _steps);
    EXPECT_THAT(result.errors, testing::IsEmpty());
    return result.jobsRun;
  }
  std::vector<std::string> BakeErrors() { return Baker::Run(_options, _steps).errors; }
  std::vector<std::string> Baked() const { return ListFiles(_options.content); }

  std::filesystem::path _root;
  BakeOptions _options;
  std::vector<const Step*> _steps;
};

}  // namespace bake
