# Draws animals' pictures with the desktop's renderer and replays the browser build's drawing of
# them on the real page in chromium (picture_pixels.mjs), which compares the pixels:
#   cmake -DSOURCE=dir -DDRAW=draw_picture -DOUT=dir -P run_picture_pixels.cmake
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
execute_process(COMMAND ${CMAKE_COMMAND} --build --preset web --target web-site WORKING_DIRECTORY ${SOURCE}
  RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "building the web site failed:\n${out}${err}")
endif()
execute_process(COMMAND ${NODE} tests/web/picture_pixels.mjs build/web/site ${DRAW} ${OUT}
  WORKING_DIRECTORY ${SOURCE} RESULT_VARIABLE rc)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "the browser's pictures are not the desktop's")
endif()
