# What the browser tests share: skip without emscripten, and bring one target of the web build up
# to date (a no-op when scripts/test has just built it). Included by the tests' -P scripts.
find_program(EMCC emcc)
find_program(NODE NAMES node nodejs)
set(ENV{NODE_PATH} /usr/share/nodejs)

# A macro, so that its return() ends the calling script.
macro(ww_skip_without_web_tools)
  if(NOT EMCC OR NOT NODE)
    message("web build skipped: emscripten is not installed (scripts/deps web installs it)")
    return()
  endif()
endmacro()

# ww_web_build(WHAT [TARGET]): configures the web preset and builds TARGET (all without one).
function(ww_web_build what)
  execute_process(COMMAND ${CMAKE_COMMAND} --preset web WORKING_DIRECTORY ${SOURCE}
    RESULT_VARIABLE rc OUTPUT_QUIET ERROR_VARIABLE err)
  if(NOT rc EQUAL 0)
    message(FATAL_ERROR "configuring the web preset failed:\n${err}")
  endif()
  set(target)
  if(ARGC GREATER 1)
    set(target --target ${ARGV1})
  endif()
  execute_process(COMMAND ${CMAKE_COMMAND} --build --preset web ${target} WORKING_DIRECTORY ${SOURCE}
    RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
  if(NOT rc EQUAL 0)
    message(FATAL_ERROR "building ${what} failed:\n${out}${err}")
  endif()
endfunction()
