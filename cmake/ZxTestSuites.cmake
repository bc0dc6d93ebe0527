# One ctest entry per GoogleTest suite of a test binary, so a suite starts its
# QApplication once instead of once per case. The suites are listed by running the
# binary when ctest reads the test files (as gtest_discover_tests' PRE_TEST mode does),
# and again whenever the binary is newer than the list.
set(_ZX_SUITES_SCRIPT "${CMAKE_CURRENT_LIST_DIR}/ZxListSuites.cmake")
# The screenshot suites run under a virtual X display when there is one to start.
find_program(ZX_XVFB_RUN xvfb-run)
if(NOT ZX_XVFB_RUN)
  set(ZX_XVFB_RUN "")
endif()

# XCB names suites that run under the virtual X display as well, with ".xcb" after their
# name: those whose behaviour on a real display (window activation, the pointer's events
# as the server sends them, OpenGL) the offscreen platform does not show. They run under a
# window manager, which decides which window has the keyboard as a desktop's does.
set(ZX_GERENCIADOR_JANELAS "${CMAKE_CURRENT_LIST_DIR}/zx-gerenciador-janelas.sh")
# GROUP: how many suites share an entry (ZxListSuites.cmake); COST: ctest's start order.
function(zx_add_test_suites target)
  cmake_parse_arguments(ARG "" "TIMEOUT;GROUP;COST" "ENVIRONMENT;XCB" ${ARGN})
  if(NOT ARG_TIMEOUT)
    set(ARG_TIMEOUT 600)
  endif()
  set(_list "${CMAKE_CURRENT_BINARY_DIR}/${target}_suites.cmake")
  set(_include "${CMAKE_CURRENT_BINARY_DIR}/${target}_include.cmake")
  string(REPLACE ";" "|" _env "${ARG_ENVIRONMENT}")
  string(REPLACE ";" "|" _xcb "${ARG_XCB}")
  file(GENERATE OUTPUT "${_include}" CONTENT
"set(_exe \"$<TARGET_FILE:${target}>\")
set(_list \"${_list}\")
if(NOT EXISTS \"\${_exe}\")
  add_test(${target}_NOT_BUILT ${target}_NOT_BUILT)
elseif(NOT EXISTS \"\${_list}\" OR \"\${_exe}\" IS_NEWER_THAN \"\${_list}\"
       OR \"\${CMAKE_CURRENT_LIST_FILE}\" IS_NEWER_THAN \"\${_list}\")
  execute_process(COMMAND \"${CMAKE_COMMAND}\" -D \"EXE=\${_exe}\" -D \"OUT=\${_list}\"
    -D \"PREFIX=${target}\" -D \"TIMEOUT=${ARG_TIMEOUT}\" -D \"ENVIRONMENT=${_env}\" -D \"XVFB=${ZX_XVFB_RUN}\" -D \"XCB=${_xcb}\" -D \"WM=${ZX_GERENCIADOR_JANELAS}\" -D \"GROUP=${ARG_GROUP}\" -D \"COST=${ARG_COST}\"
    -P \"${_ZX_SUITES_SCRIPT}\" RESULT_VARIABLE _rc)
  if(NOT _rc EQUAL 0)
    add_test(${target}_LIST_FAILED ${target}_LIST_FAILED)
  endif()
endif()
if(EXISTS \"\${_list}\")
  include(\"\${_list}\")
endif()
")
  set_property(DIRECTORY APPEND PROPERTY TEST_INCLUDE_FILES "${_include}")
endfunction()
