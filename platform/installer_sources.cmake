# The installer's platform services: drives, folders, SZDD expansion and the Program Manager.
find_package(PkgConfig REQUIRED)
pkg_check_modules(MSPACK REQUIRED IMPORTED_TARGET libmspack)
target_sources(platform PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/disk.cpp
  ${CMAKE_CURRENT_LIST_DIR}/drives.cpp
  ${CMAKE_CURRENT_LIST_DIR}/lz_expand.cpp
  ${CMAKE_CURRENT_LIST_DIR}/program_manager.cpp
)
target_link_libraries(platform PRIVATE PkgConfig::MSPACK)
