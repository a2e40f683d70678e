# The board sides the game is built for, one program each.
set(TESSARY_SIDES 5 6 7 8 9 10)

# The shared sources of the board and the game, built once per side.
set(TESSARY_CORE_SOURCES
  ${PROJECT_SOURCE_DIR}/board/Board.cpp
  ${PROJECT_SOURCE_DIR}/board/BoardRender.cpp
  ${PROJECT_SOURCE_DIR}/game/Cursor.cpp
  ${PROJECT_SOURCE_DIR}/game/GameProcess.cpp
  ${PROJECT_SOURCE_DIR}/game/GameRender.cpp)

# tessary_core(TARGET SIDE)
# The shared sources as the static library TARGET, with the constants of
# side SIDE (written by tessary_program). The core does not link OpenGL or
# GLUT: the programs link the real libraries, the tests a recording stand-in.
function(tessary_core target side)
  add_library(${target} STATIC ${TESSARY_CORE_SOURCES})
  target_include_directories(${target} PUBLIC
    ${PROJECT_SOURCE_DIR}/board ${PROJECT_SOURCE_DIR}/game ${PROJECT_SOURCE_DIR}/app ${PROJECT_BINARY_DIR}/side${side})
  target_include_directories(${target} SYSTEM PUBLIC ${OPENGL_INCLUDE_DIR} ${GLUT_INCLUDE_DIR})
endfunction()

# tessary_program(SIDE TITLE <title> OFFSET <x> <y> [SCALE <s>])
# Builds the shared sources once with this program's constants, as the
# library tessary_core_<SIDE>, and the program tessary<SIDE> on it.
function(tessary_program side)
  cmake_parse_arguments(ARG "" "TITLE;SCALE" "OFFSET" ${ARGN})
  if(NOT ARG_TITLE OR NOT ARG_OFFSET)
    message(FATAL_ERROR "tessary_program(${side}) needs TITLE and OFFSET")
  endif()
  set(TESSARY_SIDE ${side})
  set(TESSARY_TITLE "${ARG_TITLE}")
  list(GET ARG_OFFSET 0 TESSARY_OFFSET_X)
  list(GET ARG_OFFSET 1 TESSARY_OFFSET_Y)
  if(DEFINED ARG_SCALE)
    set(TESSARY_SCALED true)
    set(TESSARY_SCALE ${ARG_SCALE})
  else()
    set(TESSARY_SCALED false)
    set(TESSARY_SCALE 1.0)
  endif()
  set(constants_dir ${PROJECT_BINARY_DIR}/side${side})
  configure_file(${PROJECT_SOURCE_DIR}/app/TessaryBuild.h.in ${constants_dir}/TessaryBuild.h @ONLY)

  tessary_core(tessary_core_${side} ${side})

  add_executable(tessary${side} ${PROJECT_SOURCE_DIR}/app/Entry.cpp ${PROJECT_SOURCE_DIR}/app/Main.cpp)
  target_link_libraries(tessary${side} PRIVATE tessary_core_${side} OpenGL::GL GLUT::GLUT)
endfunction()
