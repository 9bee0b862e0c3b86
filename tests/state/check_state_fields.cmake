# Fails, naming the file and the line, when a controller keeps a reference into its State
# (`static inline T& Name = state_.Name;`) instead of reading `state_.Name`.
# Called with -DSOURCE=<the source tree>.
file(GLOB_RECURSE files ${SOURCE}/src/*.hpp ${SOURCE}/src/*.cpp)
set(faults "")
foreach(path IN LISTS files)
  file(READ ${path} text)
  string(REGEX MATCHALL "static inline [^;]*&[ \t\n]*[A-Za-z_0-9]+[ \t\n]*=[ \t\n]*state_\\.[^;]*;" found "${text}")
  foreach(line IN LISTS found)
    file(RELATIVE_PATH shown ${SOURCE} ${path})
    string(REGEX REPLACE "[ \t\n]+" " " line "${line}")
    list(APPEND faults "${shown}: ${line}")
  endforeach()
endforeach()
if(faults)
  list(JOIN faults "\n" message)
  message(FATAL_ERROR "a State field is written twice (read it as state_.Name instead):\n${message}")
endif()
