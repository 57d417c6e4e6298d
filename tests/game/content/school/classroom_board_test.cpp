/*
 * Checks that a teacher's arrival replaces what is on a classroom board while another character's
 * leaves it as it was. The tests paint the middle of the canvas red, report a change of characters
 * through the randomizer's action and read the middle pixel back. EnterClassroom must come first,
 * as the helpers look their objects up in the entered room.
 */
#include "engine/render/sprite.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/texture.h"
#include "game/content/school/level_classroom_board.h"
#include "game/level/areas/special/level_paintable_area.h"
#include "game/level/characters/level_character.h"
#include "game/level/population/level_characters_randomizer.h"
#include "game/maker/paint/l_texture.h"
#include "game/maker/paint/paintable_texture.h"
#include "support/level_test.h"

namespace game {
namespace {

class ClassroomBoardTest : public LevelTest {
 protected:
  void EnterClassroom() {
    Enter(R"({"name": "Board", "from": "School/Board", "position": [0, -2.6], "components": {
          "LevelClassroomBoard": {"_cahractersRandomizer": "/Teacher", "_paintableArea": "Canvas",
            "_textures": ["places/classroom/lesson_shapes", "places/classroom/lesson_stars"]}}},
        {"name": "Teacher", "components": {"LevelCharactersRandomizer": {"_charactersFile": "Visitors/Patients"}}},
        {"name": "Lucia", "from": "Level/LevelCharacter", "position": [-4, -4.4],
         "components": {"LevelCharacter": {"_sceneCharacterId": 100126}}},
        {"name": "Doctor", "from": "Level/LevelCharacter", "position": [4, -4.4],
         "components": {"LevelCharacter": {"_sceneCharacterId": 100150}}})");
    Settle();
  }
  static Color Middle() {
    const Shared<Texture>& texture = Find<PaintableTexture>("Board/Canvas")->GetTexture();
    return texture->GetPixel(texture->GetWidth() / 2, texture->GetHeight() / 2);
  }
  // Raises the action directly with one chosen character, so no random choice decides the result.
  static void Shuffled(std::string_view first) {
    Find<LevelCharactersRandomizer>("Teacher")->OnCharactersChangedAction({Find<LevelCharacter>(first)});
  }
  static void PaintTheMiddle() {
    const auto board = Find<LevelPaintableArea>("Board/Canvas");
    // The brush is plain white and 16 by 16 pixels, and the colour is passed apart from it.
    board->EnablePainting({1, 0, 0},
                          LTexture::CreateArrayOnly(MakeShared<Texture>(Vector2Int(16, 16), Color::White())));
    // The centre of the canvas is also the place that Middle samples.
    board->Paint(Find<SpriteRenderer>("Board/Canvas")->GetBounds().center);
    board->DisablePainting();
  }
};

TEST_F(ClassroomBoardTest, ATeacherPutsUpTheirLessonOverWhatWasDrawnAndOthersLeaveTheBoardAlone) {
  EnterClassroom();
  PaintTheMiddle();
  ASSERT_EQ(Middle(), Color(1, 0, 0));
  Shuffled("Doctor");
  EXPECT_EQ(Middle(), Color(1, 0, 0));

  Shuffled("Lucia");
  // The lesson is read at its own centre, so its size need not match the canvas.
  const Shared<Texture> lesson = Sprite::LoadAsset("places/classroom/lesson_stars")->GetTexture();
  EXPECT_EQ(Middle(), lesson->GetPixel(lesson->GetWidth() / 2, lesson->GetHeight() / 2));
  // Without this, a lesson that was itself red in the middle would pass unnoticed.
  EXPECT_NE(Middle(), Color(1, 0, 0));
}

}  // namespace
}  // namespace game
