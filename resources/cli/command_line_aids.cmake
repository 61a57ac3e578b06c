# A book program's manual page (PROGRAM.1) and bash completion (PROGRAM.bash) beside it in the
# build folder, from PROGRAM, DESCRIPTION, SETTINGS, OPTIONS_FILE, BOOK_FOLDER, COLUMNS and
# REQUIRED.
string(TOUPPER ${PROGRAM} PROGRAM_UPPER)
set(VERSION ${PROJECT_VERSION})
configure_file(${CMAKE_CURRENT_LIST_DIR}/book.1.in ${CMAKE_CURRENT_BINARY_DIR}/${PROGRAM}.1 @ONLY)
configure_file(${CMAKE_CURRENT_LIST_DIR}/book_completion.bash.in
               ${CMAKE_CURRENT_BINARY_DIR}/${PROGRAM}.bash @ONLY)
