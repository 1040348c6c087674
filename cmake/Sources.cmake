# The game's libraries: the platform layer (engine/) and the game itself, plus the executable.
# Sources are picked up by folder so that a new file needs no edit here.

file(GLOB_RECURSE LK_ENGINE_SOURCES CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/engine/*.cpp)
add_library(lk_engine STATIC ${LK_ENGINE_SOURCES})
target_include_directories(lk_engine PUBLIC ${CMAKE_SOURCE_DIR})
target_link_libraries(lk_engine PUBLIC nlohmann_json::nlohmann_json
                      PRIVATE PkgConfig::SDL2 PkgConfig::SQLITE PkgConfig::FONTCONFIG)
target_compile_definitions(lk_engine PUBLIC
  LK_ASSETS_DIR="${LK_ASSETS_DIR}" LK_GENERATED_DIR="${LK_GENERATED_DIR}")

# Dear ImGui draws the level editor's controls (only engine/imgui includes it). Debian's
# libimgui-dev ships a static library without a CMake package; its font rasteriser is the
# system's stb library.
find_path(IMGUI_INCLUDE_DIR imgui.h PATH_SUFFIXES imgui REQUIRED)
find_library(IMGUI_LIBRARY imgui REQUIRED)
find_library(STB_LIBRARY stb REQUIRED)
target_include_directories(lk_engine SYSTEM PRIVATE ${IMGUI_INCLUDE_DIR})
target_link_libraries(lk_engine PRIVATE ${IMGUI_LIBRARY} ${STB_LIBRARY})

set(LK_GAME_DIRS board pieces progress screens rewards text_audio editor scenes app)
set(LK_GAME_SOURCES)
foreach(dir ${LK_GAME_DIRS})
  file(GLOB_RECURSE dir_sources CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/${dir}/*.cpp)
  list(APPEND LK_GAME_SOURCES ${dir_sources})
endforeach()
list(FILTER LK_GAME_SOURCES EXCLUDE REGEX ".*/app/main\\.cpp$")
add_library(lk_game STATIC ${LK_GAME_SOURCES})
target_link_libraries(lk_game PUBLIC lk_engine)
# The generated sounds (tools/soundgen) come first, so the game and every test program find them.
add_dependencies(lk_game lk_sounds)

add_executable(lumenknot ${CMAKE_SOURCE_DIR}/app/main.cpp)
target_link_libraries(lumenknot PRIVATE lk_game)
set_target_properties(lumenknot PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR})
