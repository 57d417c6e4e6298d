/*
 * Starts the built program through a shell and judges it by its exit status, its output and what
 * it leaves on disk. SetUp puts a short script and an empty temp folder into the test's profile
 * folder, and RunTavro changes into that folder first, so a relative name such as "child" after
 * --profile lies inside it. The tests cover a folder with someone's data, a new folder used twice,
 * and no folder.
 */
#include "app/scratch_profile.h"

#include <fstream>

#include "engine/scene/content.h"
#include "support/app_test.h"
#include "support/shell_command.h"

namespace {

using ::testing::HasSubstr;
using testing_support::RunShell;
using testing_support::ShellResult;

/// The real program, in a folder of its own that is also its temporary one.
class ScratchProfileTest : public testing_support::AppTest {
 protected:
  void SetUp() override {
    AppTest::SetUp();
    std::filesystem::create_directories(GetProfile() / "temp");
    std::ofstream(GetProfile() / "quick.txt") << "wait 0.1\n";
  }

  ShellResult RunTavro(std::string_view arguments) {
    // TMPDIR sends the program's temporary files to a folder that nothing else here writes to, so
    // a later check can demand that it be empty.
    return RunShell(fmt::format("cd '{}' && TMPDIR='{}' '{}' --headless --script quick.txt {}", GetProfile().string(),
                                (GetProfile() / "temp").string(), Content::BesideProgram("tavro").string(), arguments));
  }
};

TEST_F(ScratchProfileTest, ASoakPlaysOnlyWhereSavesMayBeLost) {
  std::filesystem::create_directories(GetProfile() / "child");
  std::ofstream(GetProfile() / "child/settings.db") << "a child's world";

  const ShellResult refused = RunTavro("--soak --profile child");
  EXPECT_EQ(refused.status, 2) << refused.output;
  EXPECT_THAT(refused.output, HasSubstr("--soak"));
  // Status 2 alone would not show that the refusal came before any write.
  std::ifstream kept(GetProfile() / "child/settings.db");
  EXPECT_EQ(std::string(std::istreambuf_iterator<char>(kept), {}), "a child's world");

  // A new folder becomes a scratch profile, which a later soak may use again.
  for (int run = 0; run < 2; ++run) {
    const ShellResult played = RunTavro("--soak --profile fresh");
    EXPECT_EQ(played.status, 0) << played.output;
  }
  EXPECT_TRUE(std::filesystem::exists(GetProfile() / "fresh"));
}

TEST_F(ScratchProfileTest, ASoakWithoutAProfileLeavesNothingBehind) {
  const ShellResult played = RunTavro("--soak");
  EXPECT_EQ(played.status, 0) << played.output;
  EXPECT_TRUE(std::filesystem::is_empty(GetProfile() / "temp"));
}

}  // namespace
