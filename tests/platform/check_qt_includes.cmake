# Fails when a source file outside platform/ (and the platform's own tests) includes a Qt header.
# The start-up benchmark's baseline is a bare toolkit program by purpose, measured beside ours.
file(GLOB_RECURSE sources RELATIVE ${SOURCE_DIR}
  ${SOURCE_DIR}/*.h ${SOURCE_DIR}/*.hpp ${SOURCE_DIR}/*.cpp ${SOURCE_DIR}/*.cc)
set(offenders "")
foreach(source IN LISTS sources)
  if(source MATCHES "^(platform|tests/platform|build[^/]*|\\.git)/" OR source MATCHES "CMakeFiles/"
     OR source STREQUAL "bench/one_line_dialog.cpp")
    continue()
  endif()
  file(STRINGS ${SOURCE_DIR}/${source} lines REGEX "^[ \t]*#[ \t]*include[ \t]*[<\"](Qt[A-Za-z]*/|Q[A-Z][A-Za-z]*[>\"]|q[a-z]+\\.h[>\"])")
  if(lines)
    list(APPEND offenders "${source}: ${lines}")
  endif()
endforeach()
if(offenders)
  list(JOIN offenders "\n" report)
  message(FATAL_ERROR "Qt headers included outside platform/:\n${report}")
endif()
