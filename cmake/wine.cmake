# Where Wine is, named once: the Windows tests read it as a cache variable,
# and the test runner and the benchmark ask for it with
#   cmake -P cmake/wine.cmake
# which prints the loader's path.
set(DAYMARKS_WINE /usr/lib/wine/wine64 CACHE FILEPATH "Wine loader for the Windows tests")
if(CMAKE_SCRIPT_MODE_FILE)
  execute_process(COMMAND ${CMAKE_COMMAND} -E echo "${DAYMARKS_WINE}")
endif()
