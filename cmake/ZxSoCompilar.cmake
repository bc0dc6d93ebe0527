# The check build (the gcc preset): the compiler compiles every source and test file with
# the build's warnings, generating code (g++ gives some warnings, a switch's fall-through
# among them, only while it does), but the objects are thrown away and nothing is archived
# or linked, so that a compiler other than the tests' proves every file compiles at a
# fraction of a build's time. Nothing it builds can be run.
option(ZX_SO_COMPILAR "Only compile every file, objects thrown away; archive and link nothing" OFF)

if(ZX_SO_COMPILAR)
  set(CMAKE_CXX_COMPILER_LAUNCHER "${CMAKE_CURRENT_LIST_DIR}/zx-so-compilar.sh")
  set(CMAKE_CXX_CREATE_STATIC_LIBRARY "\"${CMAKE_COMMAND}\" -E touch <TARGET>")
  set(CMAKE_CXX_LINK_EXECUTABLE "\"${CMAKE_COMMAND}\" -E touch <TARGET>")
endif()
