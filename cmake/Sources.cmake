# The game's libraries, one per layer, plus the executable. Sources are picked up by folder so
# that a new file needs no edit here.
#
# Layers, each seeing only itself and the layers below it:
#   lk_engine  engine/                                      the platform layer, no game names
#   lk_play    board/ pieces/ progress/ screens/ rewards/ text_audio/   the game and its rules
#   lk_solver  solver/                                      the model of a tap and the search for wins
#   lk_editor  editor/                                      the level editor
#   lk_game    scenes/ app/                                 the scenes that put them together
# A layer's headers are found through its own folder of links (build/layers/<layer>/<dir>), so
# an include of a layer above fails to compile: board/ cannot include editor/, nor engine/ board/.

# A library of the folders dirs, with their headers visible to it and to the layers above it.
function(lk_layer target)
  set(root ${CMAKE_BINARY_DIR}/layers/${target})
  set(sources)
  foreach(dir ${ARGN})
    if(NOT IS_DIRECTORY ${CMAKE_SOURCE_DIR}/${dir})
      continue()
    endif()
    file(MAKE_DIRECTORY ${root})
    file(CREATE_LINK ${CMAKE_SOURCE_DIR}/${dir} ${root}/${dir} SYMBOLIC)
    file(GLOB_RECURSE dir_sources CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/${dir}/*.cpp)
    list(APPEND sources ${dir_sources})
  endforeach()
  list(FILTER sources EXCLUDE REGEX ".*/app/main\\.cpp$")
  add_library(${target} STATIC ${sources})
  target_include_directories(${target} PUBLIC ${root})
endfunction()

lk_layer(lk_engine engine)
# The layers above see the engine without its SDL backend's insides: of engine/sdl only the
# window's interface (Window.h, its geometry in WindowFit.h). The engine's own files see all of
# it; tests of the backend reach in through their own include folder (tests/CMakeLists.txt).
set(lk_engine_view ${CMAKE_BINARY_DIR}/layers/lk_engine_view)
file(MAKE_DIRECTORY ${lk_engine_view}/engine/sdl)
file(GLOB lk_engine_dirs LIST_DIRECTORIES true ${CMAKE_SOURCE_DIR}/engine/*)
foreach(dir ${lk_engine_dirs})
  get_filename_component(name ${dir} NAME)
  if(IS_DIRECTORY ${dir} AND NOT name STREQUAL "sdl")
    file(CREATE_LINK ${dir} ${lk_engine_view}/engine/${name} SYMBOLIC)
  endif()
endforeach()
foreach(header Window.h WindowFit.h)
  file(CREATE_LINK ${CMAKE_SOURCE_DIR}/engine/sdl/${header} ${lk_engine_view}/engine/sdl/${header} SYMBOLIC)
endforeach()
set_target_properties(lk_engine PROPERTIES INTERFACE_INCLUDE_DIRECTORIES ${lk_engine_view})
target_link_libraries(lk_engine PUBLIC nlohmann_json::nlohmann_json
                      PRIVATE PkgConfig::SDL2 PkgConfig::SQLITE PkgConfig::FONTCONFIG ${CMAKE_DL_LIBS})
target_include_directories(lk_engine SYSTEM PRIVATE ${SDL2_MIXER_INCLUDE_DIRS})
target_compile_definitions(lk_engine PUBLIC LK_ASSETS_DIR="${LK_ASSETS_DIR}" LK_GENERATED_DIR="${LK_GENERATED_DIR}")

# Dear ImGui draws the level editor's controls (only engine/imgui includes it). Debian's
# libimgui-dev ships a static library without a CMake package; its font rasteriser is the
# system's stb library.
find_path(IMGUI_INCLUDE_DIR imgui.h PATH_SUFFIXES imgui REQUIRED)
find_library(IMGUI_LIBRARY imgui REQUIRED)
find_library(STB_LIBRARY stb REQUIRED)
target_include_directories(lk_engine SYSTEM PRIVATE ${IMGUI_INCLUDE_DIR})
target_link_libraries(lk_engine PRIVATE ${IMGUI_LIBRARY} ${STB_LIBRARY})

lk_layer(lk_play board pieces progress screens rewards text_audio)
target_link_libraries(lk_play PUBLIC lk_engine)

# The pieces see the board through its pieces' view (board/BoardForPieces.h), never the controller:
# pieces/, the pieces that live in board/ (the charges, the nodes and their string's segments) and
# the board's parts are compiled against a view of board/ without board/Game.h, so any of them that
# includes it fails to compile. Their objects go into lk_play as before.
set(lk_pieces_view ${CMAKE_BINARY_DIR}/layers/lk_pieces_view)
file(REMOVE_RECURSE ${lk_pieces_view})
file(MAKE_DIRECTORY ${lk_pieces_view}/board)
foreach(dir pieces progress screens rewards text_audio)
  file(CREATE_LINK ${CMAKE_SOURCE_DIR}/${dir} ${lk_pieces_view}/${dir} SYMBOLIC)
endforeach()
file(GLOB lk_board_headers CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/board/*.h)
foreach(header ${lk_board_headers})
  get_filename_component(name ${header} NAME)
  if(NOT name STREQUAL "Game.h")
    file(CREATE_LINK ${header} ${lk_pieces_view}/board/${name} SYMBOLIC)
  endif()
endforeach()
get_target_property(lk_play_sources lk_play SOURCES)
set(lk_pieces_sources ${lk_play_sources})
set(lk_pieces_regex "^${CMAKE_SOURCE_DIR}/(pieces/|board/(Charge|Node|SegmentLine|BoardGrid|PieceLists|LevelResult|Transport|StringChain|ChargerPlug)\\.cpp$)")
list(FILTER lk_pieces_sources INCLUDE REGEX "${lk_pieces_regex}")
list(FILTER lk_play_sources EXCLUDE REGEX "${lk_pieces_regex}")
set_target_properties(lk_play PROPERTIES SOURCES "${lk_play_sources}")
add_library(lk_pieces OBJECT ${lk_pieces_sources})
target_include_directories(lk_pieces PRIVATE ${lk_pieces_view})
target_link_libraries(lk_pieces PRIVATE lk_engine)
target_sources(lk_play PRIVATE $<TARGET_OBJECTS:lk_pieces>)

# The solver reads levels through the board's own parser and rule constants, so the two never read
# a file apart; the editor's Check asks it, the level tools build on it.
lk_layer(lk_solver solver)
target_link_libraries(lk_solver PUBLIC lk_play)

lk_layer(lk_editor editor)
target_link_libraries(lk_editor PUBLIC lk_solver)

lk_layer(lk_game scenes app)
target_link_libraries(lk_game PUBLIC lk_editor)
# The application's page in a store, which the game hands to the engine for the rating prompt; a
# build without one shows no rating prompt at all.
set(LK_STORE_PAGE_ADDRESS "" CACHE STRING "The address of the game's store page (empty: no rating prompt)")
target_compile_definitions(lk_game PRIVATE LK_STORE_PAGE_ADDRESS="${LK_STORE_PAGE_ADDRESS}")
# The generated sounds (tools/soundgen) come first, so the game and every test program find them.
add_dependencies(lk_game lk_sounds)

add_executable(lumenknot ${CMAKE_SOURCE_DIR}/app/main.cpp)
target_link_libraries(lumenknot PRIVATE lk_game)
set_target_properties(lumenknot PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR})
