# The check build (the gcc preset): g++ checks what the clang builds cannot, at the least
# cost. The program's sources are compiled with the release build's flags, generating
# code (g++ gives some warnings, a switch's fall-through and those of the optimiser among
# them, only while it does), but the objects are thrown away and nothing is archived or
# linked. The tests are left to clang's debug build, which compiles and runs them with
# warnings as errors: what g++ alone finds in them is its dangling-else warning inside
# GoogleTest's macros, which guard their own else, while clang still refuses a real one.
# Nothing it builds can be run.
option(ZX_SO_COMPILAR "Only compile every file, objects thrown away; archive and link nothing" OFF)

if(ZX_SO_COMPILAR)
  set(CMAKE_CXX_COMPILER_LAUNCHER "${CMAKE_CURRENT_LIST_DIR}/zx-so-compilar.sh")
  set(CMAKE_CXX_CREATE_STATIC_LIBRARY "\"${CMAKE_COMMAND}\" -E touch <TARGET>")
  set(CMAKE_CXX_LINK_EXECUTABLE "\"${CMAKE_COMMAND}\" -E touch <TARGET>")
endif()
