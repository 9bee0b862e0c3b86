# Builds the browser build's site and plays it in chromium (browser_test.mjs, then with the
# keyboard alone and as a screen reader reads it, access_test.mjs; or -DSCRIPT=another of
# tests/web that takes the site as its argument):
#   cmake -DSOURCE=dir [-DSCRIPT=name.mjs] -P run_browser_test.cmake
find_program(EMCC emcc)
find_program(NODE NAMES node nodejs)
if(NOT EMCC OR NOT NODE)
  message("web build skipped: emscripten is not installed (scripts/deps web installs it)")
  return()
endif()
if(NOT EXISTS ${SOURCE}/tests/web/node_modules/playwright-core)
  message(FATAL_ERROR "playwright-core is missing: run npm ci in tests/web (scripts/test does)")
endif()
set(ENV{NODE_PATH} /usr/share/nodejs)
execute_process(COMMAND ${CMAKE_COMMAND} --preset web WORKING_DIRECTORY ${SOURCE}
  RESULT_VARIABLE rc OUTPUT_QUIET ERROR_VARIABLE err)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "configuring the web preset failed:\n${err}")
endif()
execute_process(COMMAND ${CMAKE_COMMAND} --build --preset web WORKING_DIRECTORY ${SOURCE}
  RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "building the web site failed:\n${out}${err}")
endif()
if(SCRIPT)
  execute_process(COMMAND ${NODE} tests/web/${SCRIPT} build/web/site WORKING_DIRECTORY ${SOURCE} RESULT_VARIABLE rc)
else()
  execute_process(COMMAND ${NODE} tests/web/browser_test.mjs build/web/site build/web/browser-test.png
    WORKING_DIRECTORY ${SOURCE} RESULT_VARIABLE rc)
endif()
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "the browser test ${SCRIPT} failed")
endif()
if(NOT SCRIPT)
  execute_process(COMMAND ${NODE} tests/web/access_test.mjs build/web/site build/web/access-test.png
    WORKING_DIRECTORY ${SOURCE} RESULT_VARIABLE rc)
  if(NOT rc EQUAL 0)
    message(FATAL_ERROR "the browser's keyboard and screen reader test failed")
  endif()
endif()
