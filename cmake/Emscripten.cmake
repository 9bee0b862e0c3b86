# The web build: Debian's emscripten has no packages of its own, so the header-only libraries
# of the host are seen through a folder that holds only them (never the host's whole /usr/include).
set(WW_HOST_HEADERS ${CMAKE_BINARY_DIR}/host-headers)
file(MAKE_DIRECTORY ${WW_HOST_HEADERS})
foreach(dir nlohmann CLI)
  if(NOT EXISTS /usr/include/${dir})
    message(FATAL_ERROR "the web build needs /usr/include/${dir}: run scripts/deps build")
  endif()
  file(CREATE_LINK /usr/include/${dir} ${WW_HOST_HEADERS}/${dir} SYMBOLIC)
endforeach()
add_library(nlohmann_json::nlohmann_json INTERFACE IMPORTED)
target_include_directories(nlohmann_json::nlohmann_json SYSTEM INTERFACE ${WW_HOST_HEADERS})
add_library(CLI11::CLI11 INTERFACE IMPORTED)
target_include_directories(CLI11::CLI11 SYSTEM INTERFACE ${WW_HOST_HEADERS})
# Exceptions carry the game's errors (broken content, damaged saves) as on the desktop.
add_compile_options(-fexceptions)
add_link_options(-fexceptions)
