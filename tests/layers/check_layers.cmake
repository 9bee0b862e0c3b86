# Fails, naming the file and the include, when a library includes a folder above its own layer.
# The layers, lowest first, each one folder or a group of folders (joined by "|") that may
# include one another; a folder may include its own layer and those below it. Every other
# folder of src/ but the shell and the platform is a subsystem: the subsystems form the layer
# above the lowest ones, and none of them includes the shell or the platform.
# Called with -DSOURCE=<the source tree>.
cmake_minimum_required(VERSION 3.25)

set(lower "view" "ui|catalogue" "save" "startup" "sound")
set(top "shell" "platform")

file(GLOB entries RELATIVE ${SOURCE}/src ${SOURCE}/src/*)
set(subsystems "")
foreach(entry IN LISTS entries)
  string(REPLACE "|" ";" lowerFolders "${lower}")
  if(IS_DIRECTORY ${SOURCE}/src/${entry} AND NOT entry IN_LIST lowerFolders AND NOT entry IN_LIST top)
    list(APPEND subsystems ${entry})
  endif()
endforeach()
list(JOIN subsystems "|" subsystemLayer)

set(allowed "")
set(faults "")
foreach(layer IN LISTS lower subsystemLayer)
  string(REPLACE "|" ";" folders "${layer}")
  list(APPEND allowed ${folders})
  foreach(folder IN LISTS folders)
    file(GLOB_RECURSE files ${SOURCE}/src/${folder}/*.hpp ${SOURCE}/src/${folder}/*.cpp)
    foreach(path IN LISTS files)
      file(STRINGS ${path} includes REGEX "^#include \"[a-z_]+/")
      foreach(line IN LISTS includes)
        string(REGEX REPLACE "^#include \"([a-z_]+)/.*" "\\1" target "${line}")
        if(NOT target IN_LIST allowed)
          file(RELATIVE_PATH shown ${SOURCE} ${path})
          list(APPEND faults "${shown}: ${line} (${target} stands above ${folder})")
        endif()
      endforeach()
    endforeach()
  endforeach()
endforeach()
if(faults)
  list(JOIN faults "\n" message)
  message(FATAL_ERROR "a library includes one above it:\n${message}")
endif()
