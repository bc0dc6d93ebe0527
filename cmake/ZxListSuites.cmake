# Script mode: lists the suites of EXE and writes OUT with one add_test per suite that
# holds at least one enabled case. Inputs: EXE, OUT, PREFIX, TIMEOUT, ENVIRONMENT (its
# entries separated by "|"), and XVFB: the xvfb-run program, when found. The screenshot
# suites (names starting "Screenshot") then run under it on the xcb platform, as a
# user's X display draws them: the offscreen platform hid texts drawn in their
# background's colour. XCB (entries separated by "|") names suites that run there as well,
# as "<suite>.xcb".
cmake_minimum_required(VERSION 3.25)
set(ENV{QT_QPA_PLATFORM} offscreen)
set(ENV{ASAN_OPTIONS} detect_leaks=0)
execute_process(COMMAND "${EXE}" --gtest_list_tests
  OUTPUT_VARIABLE _out ERROR_VARIABLE _err RESULT_VARIABLE _rc TIMEOUT 120)
if(NOT _rc EQUAL 0)
  message(FATAL_ERROR "${EXE} --gtest_list_tests failed (${_rc}): ${_err}")
endif()

string(REPLACE ";" "\\;" _out "${_out}")
string(REPLACE "\n" ";" _lines "${_out}")
set(_suites "")
set(_suite "")
foreach(_line IN LISTS _lines)
  if(_line MATCHES "^([^ #][^ ]*)\\.")
    set(_suite "${CMAKE_MATCH_1}")
  elseif(_line MATCHES "^  ([^ #]+)" AND _suite)
    if(NOT CMAKE_MATCH_1 MATCHES "^DISABLED_" AND NOT _suite MATCHES "^DISABLED_"
       AND NOT _suite IN_LIST _suites)
      list(APPEND _suites "${_suite}")
    endif()
  endif()
endforeach()

string(REPLACE "|" ";" _env "${ENVIRONMENT}")
set(_env_xcb "${_env}")
list(FILTER _env_xcb EXCLUDE REGEX "^QT_QPA_PLATFORM=")
list(APPEND _env_xcb "QT_QPA_PLATFORM=xcb")
string(REPLACE "|" ";" _xcb "${XCB}")
set(_text "")
foreach(_s IN LISTS _suites)
  if(XVFB AND _s MATCHES "^Screenshot")
    string(APPEND _text "add_test([=[${PREFIX}.${_s}]=] [==[${XVFB}]==] -a [==[--server-args=-screen 0 1920x1200x24]==] [==[${EXE}]==] [==[--gtest_filter=${_s}.*]==])\n")
    string(APPEND _text "set_tests_properties([=[${PREFIX}.${_s}]=] PROPERTIES TIMEOUT ${TIMEOUT} LABELS xcb ENVIRONMENT [==[${_env_xcb}]==])\n")
  else()
    string(APPEND _text "add_test([=[${PREFIX}.${_s}]=] [==[${EXE}]==] [==[--gtest_filter=${_s}.*]==])\n")
    string(APPEND _text "set_tests_properties([=[${PREFIX}.${_s}]=] PROPERTIES TIMEOUT ${TIMEOUT} ENVIRONMENT [==[${_env}]==])\n")
    if(XVFB AND _s IN_LIST _xcb)
      string(APPEND _text "add_test([=[${PREFIX}.${_s}.xcb]=] [==[${XVFB}]==] -a [==[--server-args=-screen 0 1920x1200x24]==] [==[${EXE}]==] [==[--gtest_filter=${_s}.*]==])\n")
      string(APPEND _text "set_tests_properties([=[${PREFIX}.${_s}.xcb]=] PROPERTIES TIMEOUT ${TIMEOUT} LABELS xcb ENVIRONMENT [==[${_env_xcb}]==])\n")
    endif()
  endif()
endforeach()
file(WRITE "${OUT}.tmp" "${_text}")
file(RENAME "${OUT}.tmp" "${OUT}")
