# The asset bake, and the rules that run it.
pkg_check_modules(BAKE_LIBS REQUIRED IMPORTED_TARGET librsvg-2.0 libpng)

glob_sources(bake_sources src/bake)
set(sources ${bake_sources})
list(FILTER sources EXCLUDE REGEX "/src/bake/main\\.cpp$")

# The loops over texels and samples are optimised in every preset, which rules out the precompiled header.
set(media_sources ${sources})
list(FILTER media_sources INCLUDE REGEX "/src/bake/(art|sound)/")
set_source_files_properties(${media_sources} PROPERTIES COMPILE_OPTIONS -O2 SKIP_PRECOMPILE_HEADERS ON)

add_library(bake OBJECT ${sources})
target_precompile_headers(bake REUSE_FROM engine)
target_link_libraries(bake PUBLIC PkgConfig::BAKE_LIBS)

add_executable(tavro_bake src/bake/main.cpp)
target_link_libraries(tavro_bake PRIVATE bake ${GAME_LAYERS})

# The bake holds the whole game. Waiting for it after every edit would slow daily work, so the unoptimised build bakes
# again only when the assets or the bake's own sources change.
if(CMAKE_BUILD_TYPE STREQUAL "Debug")
  set(bake_code ${bake_sources})
else()
  set(bake_code tavro_bake)
endif()

# Adds the target `name`, which bakes `assets` into the folder `name` beside the programs.
function(add_content name assets)
  cmake_parse_arguments(PARSE_ARGV 2 content "" BASE "")
  set(stamp ${CMAKE_BINARY_DIR}/${name}.stamp)
  if(content_BASE)
    set(base_option --base ${CMAKE_BINARY_DIR}/${content_BASE})
    set(base_dependencies ${content_BASE} ${CMAKE_BINARY_DIR}/${content_BASE}.stamp)
  endif()
  # The font library behind SVG text never frees its caches.
  add_custom_command(
    OUTPUT ${stamp}
    COMMAND ${CMAKE_COMMAND} -E env ASAN_OPTIONS=detect_leaks=0 $<TARGET_FILE:tavro_bake> ${CMAKE_SOURCE_DIR}/${assets}
            ${CMAKE_BINARY_DIR}/${name} ${base_option} --code ${CMAKE_SOURCE_DIR}/src/bake --stamp ${stamp}
    DEPENDS ${bake_code} ${base_dependencies}
    DEPFILE ${stamp}.d
    COMMENT "Baking ${assets}"
    VERBATIM)
  add_custom_target(${name} ALL DEPENDS ${stamp})
endfunction()

add_content(content assets)
add_content(test-content tests/assets BASE content)
add_content(remote-content assets/remote BASE content)
