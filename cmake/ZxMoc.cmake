# moc reads every header that a header includes, to learn the macros and types it needs.
# Through the compiler's own include folders (the C++ library, the chart's header) that is
# seconds a header and most of each library's autogen step, yet nothing there declares a
# class of ours; Qt's folders stay. Qt6::moc, which AUTOMOC runs, becomes a launcher that
# drops them.
get_target_property(_zx_moc Qt6::moc LOCATION)
set(ZX_MOC "${_zx_moc}")
set(ZX_MOC_SEM "")
foreach(_dir IN LISTS CMAKE_CXX_IMPLICIT_INCLUDE_DIRECTORIES)
  string(APPEND ZX_MOC_SEM " -I${_dir}")
endforeach()
configure_file("${CMAKE_CURRENT_LIST_DIR}/zx-moc.sh.in" "${CMAKE_BINARY_DIR}/zx-moc.sh" @ONLY
  FILE_PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)
foreach(_prop IMPORTED_LOCATION IMPORTED_LOCATION_NONE IMPORTED_LOCATION_DEBUG IMPORTED_LOCATION_RELEASE
    IMPORTED_LOCATION_RELWITHDEBINFO IMPORTED_LOCATION_MINSIZEREL)
  get_target_property(_loc Qt6::moc ${_prop})
  if(_loc)
    set_target_properties(Qt6::moc PROPERTIES ${_prop} "${CMAKE_BINARY_DIR}/zx-moc.sh")
  endif()
endforeach()
