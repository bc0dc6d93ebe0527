# Precompiled headers: Qt's and the chart's headers are most of each file's compile time
# (a 60-line form parses some 280,000 lines). One header is compiled per kind, by the
# first target of that kind, and the targets after it with the same flags reuse it.
# clang loads only what a file uses of it; g++ loads all of it, so under g++ a large one
# (the chart's, some 340 MB) saves less.
# -Winvalid-pch with -Werror stops the build where a target could not use it, instead of
# silently parsing everything again.
option(ZX_PCH "Precompile the Qt, chart and test framework headers" ON)

# KIND: nucleo (QtCore), widgets, grafico (widgets and the chart), testes (the chart set
# and the test frameworks), testes_nucleo.
function(zx_pch target kind)
  if(NOT ZX_PCH)
    return()
  endif()
  get_property(_donor GLOBAL PROPERTY ZX_PCH_${kind})
  if(_donor)
    target_precompile_headers(${target} REUSE_FROM ${_donor})
  else()
    target_precompile_headers(${target} PRIVATE "${CMAKE_SOURCE_DIR}/cmake/pch/zx_pch_${kind}.h")
    set_property(GLOBAL PROPERTY ZX_PCH_${kind} ${target})
  endif()
  target_compile_options(${target} PRIVATE -Winvalid-pch)
  # ccache caches a clang precompiled header only without its timestamp.
  if(CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
    target_compile_options(${target} PRIVATE "SHELL:-Xclang -fno-pch-timestamp")
  endif()
endfunction()
