# The check build (the gcc preset): the compiler parses and checks every source and test
# file with the build's warnings and generates no code, and nothing is archived or linked,
# so that a compiler other than the tests' proves every file compiles at a fraction of a
# build's time. Nothing it builds can be run.
option(ZX_SO_SINTAXE "Only check that every file compiles (-fsyntax-only); archive and link nothing" OFF)

if(ZX_SO_SINTAXE)
  set(CMAKE_CXX_COMPILER_LAUNCHER "${CMAKE_CURRENT_LIST_DIR}/zx-so-sintaxe.sh")
  set(CMAKE_CXX_CREATE_STATIC_LIBRARY "\"${CMAKE_COMMAND}\" -E touch <TARGET>")
  set(CMAKE_CXX_LINK_EXECUTABLE "\"${CMAKE_COMMAND}\" -E touch <TARGET>")
endif()
