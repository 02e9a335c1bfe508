# Sources are globbed, and the autogen step tracks only the files it already
# knew: in an existing build folder moc would skip a header that a re-glob
# added, and the link would fail. Make autogen run again whenever the list of
# a target's sources changes.
function(tavlo_rerun_autogen_on_new_sources target)
  set(sources ${ARGN})
  set(list_file ${CMAKE_CURRENT_BINARY_DIR}/${target}_sources.txt)
  set(previous "")
  if(EXISTS ${list_file})
    file(READ ${list_file} previous)
  endif()
  if(NOT "${previous}" STREQUAL "${sources}")
    file(WRITE ${list_file} "${sources}")
    file(REMOVE ${CMAKE_CURRENT_BINARY_DIR}/${target}_autogen/timestamp)
  endif()
endfunction()
