# The program. All of it but main() is a library, so that tests can play scripts and gestures too.
glob_sources(sources src/app)
list(FILTER sources EXCLUDE REGEX "/main\\.cpp$")
add_library(app OBJECT ${sources})
target_precompile_headers(app REUSE_FROM engine)
configure_file(src/app/version.h.in generated/app/version.h)
target_include_directories(app PRIVATE ${CMAKE_BINARY_DIR}/generated)

add_executable(tavro src/app/main.cpp)
target_precompile_headers(tavro REUSE_FROM engine)
target_link_libraries(tavro PRIVATE ${GAME_LAYERS} app video)

# The same program with its cloud at an address of the environment, which tests kill while it talks to the stand-in.
add_executable(tavro_on_stand_in src/app/main.cpp tests/stand_in/cloud_from_environment.cpp)
target_precompile_headers(tavro_on_stand_in REUSE_FROM engine)
target_link_libraries(tavro_on_stand_in PRIVATE ${GAME_LAYERS} app video)

# Each whole-game script plays on a new profile, in a folder of its own for its pictures. The scripts in a folder
# of the same name follow it, as later launches on that profile. The first day plays at the other two shapes of screen
# as well, 4:3 and 20:9, as play.first-day.WxH.
set(every_size_plays first-day)
set(other_sizes 1280x960 2400x1080)
file(GLOB plays CONFIGURE_DEPENDS tests/play/*.txt)
foreach(play ${plays})
  cmake_path(GET play STEM name)
  file(GLOB later_launches CONFIGURE_DEPENDS tests/play/${name}/*.txt)
  set(sizes 1280x720)
  if(name IN_LIST every_size_plays)
    list(APPEND sizes ${other_sizes})
  endif()
  foreach(size ${sizes})
    set(suffix "")
    if(NOT size STREQUAL 1280x720)
      set(suffix .${size})
    endif()
    set(folder ${CMAKE_BINARY_DIR}/play/${name}${suffix})
    file(MAKE_DIRECTORY ${folder})
    add_test(NAME play.${name}${suffix} WORKING_DIRECTORY ${folder}
             COMMAND sh -ec "rm -rf profile; for script; do \"$0\" --headless --size ${size} --profile profile --script \"$script\"; done"
                     $<TARGET_FILE:tavro> ${play} ${later_launches})
    set_tests_properties(play.${name}${suffix} PROPERTIES FAIL_REGULAR_EXPRESSION "(^|\n)error: " TIMEOUT 600)
  endforeach()
endforeach()

# The bot plays each level scene for a minute of game time, on a new profile: every place, and the rooms of the houses.
# In a minute it calls four friends in or more. Only the classroom holds as many characters of its own on a new
# profile, so elsewhere a bot that stalls fails.
file(GLOB levels CONFIGURE_DEPENDS assets/scenes/Level_*.json)
foreach(level ${levels})
  cmake_path(GET level STEM scene)
  set(folder ${CMAKE_BINARY_DIR}/play/auto-play/${scene})
  file(MAKE_DIRECTORY ${folder})
  file(CONFIGURE OUTPUT ${folder}/bot.txt
       CONTENT "until-scene Home\nscene ${scene}\nwait 60\nshot end.png\nexpect LevelCharacter[4]\n")
  add_test(NAME auto-play.${scene} WORKING_DIRECTORY ${folder}
           COMMAND sh -ec "rm -rf profile; \"$0\" --headless --profile profile --auto-play --script bot.txt"
                   $<TARGET_FILE:tavro>)
  set_tests_properties(auto-play.${scene} PROPERTIES FAIL_REGULAR_EXPRESSION "(^|\n)error: " TIMEOUT 600)
endforeach()

# The soak test, in one place that is full of things: its setup and two rounds of its loop, with no error logged.
file(MAKE_DIRECTORY ${CMAKE_BINARY_DIR}/play/soak)
add_test(NAME soak.supermarket WORKING_DIRECTORY ${CMAKE_BINARY_DIR}/play/soak
         COMMAND $<TARGET_FILE:tavro> --headless --soak --script ${CMAKE_SOURCE_DIR}/tests/tools/soak/supermarket.txt)
set_tests_properties(soak.supermarket PROPERTIES FAIL_REGULAR_EXPRESSION "(^|\n)error: " TIMEOUT 600)
