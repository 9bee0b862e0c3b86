# The browser build's site, in build/<preset>/site: the page, the game module with the content
# packed beside it, the manifest, the service worker and the icons (drawn at build time).
set(WW_SITE ${CMAKE_BINARY_DIR}/site)
set(WW_PAGE ${CMAKE_SOURCE_DIR}/src/platform/web/page)
file(GLOB WW_CONTENT_FILES CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/content/*.json ${CMAKE_SOURCE_DIR}/content/scenes/*.json
  ${CMAKE_SOURCE_DIR}/content/art/*)

add_executable(wildwend-web ${CMAKE_SOURCE_DIR}/app/wildwend_web.cpp)
target_link_libraries(wildwend-web PRIVATE ww_web)
ww_warnings(wildwend-web)
set_target_properties(wildwend-web PROPERTIES OUTPUT_NAME game RUNTIME_OUTPUT_DIRECTORY ${WW_SITE}
  LINK_DEPENDS "${WW_CONTENT_FILES};${CMAKE_SOURCE_DIR}/src/platform/web/page_calls.js;${WW_PAGE}/store.js")
target_link_options(wildwend-web PRIVATE -sENVIRONMENT=web -sALLOW_MEMORY_GROWTH=1
  "SHELL:--preload-file ${CMAKE_SOURCE_DIR}/content@/content"
  "SHELL:-sEXPORTED_FUNCTIONS=_main,_malloc,_free"
  "SHELL:-sEXPORTED_RUNTIME_METHODS=UTF8ToString,stringToUTF8")

set(WW_PAGE_FILES index.html game-page.js one-game.js access.js page.css manifest.webmanifest)
set(WW_SITE_FILES)
foreach(f ${WW_PAGE_FILES})
  add_custom_command(OUTPUT ${WW_SITE}/${f} COMMAND ${CMAKE_COMMAND} -E copy ${WW_PAGE}/${f} ${WW_SITE}/${f}
    DEPENDS ${WW_PAGE}/${f})
  list(APPEND WW_SITE_FILES ${WW_SITE}/${f})
endforeach()
find_program(WW_NODE NAMES node nodejs REQUIRED)
set(WW_ICONS ${WW_SITE}/icon-192.png ${WW_SITE}/icon-512.png ${WW_SITE}/icon-maskable-512.png)
add_custom_command(OUTPUT ${WW_ICONS}
  COMMAND ${WW_NODE} ${WW_PAGE}/make_icons.js ${WW_SITE}
  DEPENDS ${WW_PAGE}/make_icons.js)
# The service worker, written last: it names every file of the site with its hash.
set(WW_SET "./;index.html;game-page.js;one-game.js;access.js;page.css;game.js;game.wasm;game.data;manifest.webmanifest")
list(APPEND WW_SET icon-192.png icon-512.png icon-maskable-512.png)
add_custom_command(OUTPUT ${WW_SITE}/sw.js
  COMMAND ${CMAKE_COMMAND} -DSITE=${WW_SITE} -DTEMPLATE=${WW_PAGE}/sw.js "-DFILES=${WW_SET}"
          -P ${CMAKE_SOURCE_DIR}/cmake/ServiceWorkerSet.cmake
  DEPENDS ${WW_PAGE}/sw.js ${CMAKE_SOURCE_DIR}/cmake/ServiceWorkerSet.cmake ${WW_SITE_FILES} ${WW_ICONS}
          $<TARGET_FILE:wildwend-web> wildwend-web
  VERBATIM)
add_custom_target(web-site ALL DEPENDS ${WW_SITE_FILES} ${WW_ICONS} ${WW_SITE}/sw.js wildwend-web)
