# Draws animals' pictures with the desktop's renderer and replays the browser build's drawing of
# them on the real page in chromium (picture_pixels.mjs), which compares the pixels:
#   cmake -DSOURCE=dir -DDRAW=draw_picture -DOUT=dir -P run_picture_pixels.cmake
include(${CMAKE_CURRENT_LIST_DIR}/web_build.cmake)
ww_skip_without_web_tools()
if(NOT EXISTS ${SOURCE}/tests/web/node_modules/playwright-core)
  message(FATAL_ERROR "playwright-core is missing: run npm ci in tests/web (scripts/test does)")
endif()
ww_web_build("the web site" web-site)
execute_process(COMMAND ${NODE} tests/web/picture_pixels.mjs build/web/site ${DRAW} ${OUT}
  WORKING_DIRECTORY ${SOURCE} RESULT_VARIABLE rc)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "the browser's pictures are not the desktop's")
endif()
