# The game's libraries, lowest first: each with its folder under src/ and the libraries it links,
# which are the folders its files include. A library links only libraries declared before it, so
# that they form layers without a cycle. src/CMakeLists.txt links them so; the tests
# layers.links_form_no_cycle and layers.lower_libraries_include_nothing_above check the link graph
# CMake really built and every include against this table, layers.no_library_uses_one_above_it
# the built libraries' symbols. src/platform/ stands above them all.
set(WW_LAYERS "")
macro(ww_layer name folder)
  list(APPEND WW_LAYERS ${name})
  set(WW_LAYER_FOLDER_${name} ${folder})
  set(WW_LAYER_LINKS_${name} ${ARGN})
endmacro()

# The engine, what every screen uses, the catalogue and the saved game.
ww_layer(ww_view      view)
ww_layer(ww_catalogue catalogue ww_view)
ww_layer(ww_ui        ui        ww_view)
# The saved game calls no controller: it asks through SaveDataController::events. wildwend-save
# links it alone.
ww_layer(ww_savefile  save      ww_view ww_ui ww_catalogue)
# What start-up brings up that the screens read, and the main-screen question the shell answers.
ww_layer(ww_startup   startup   ww_view ww_ui)
# The sound effects and the music beat, heard from every subsystem.
ww_layer(ww_sound     sound     ww_view ww_catalogue ww_startup)
# The subsystems. A lower one asks what it needs of a higher one through its controller's
# `events`, which the shell connects (shell/game_boot.cpp).
ww_layer(ww_notices   notices   ww_view ww_ui ww_catalogue ww_savefile ww_startup ww_sound)
ww_layer(ww_visits    visits    ww_view ww_ui ww_catalogue ww_savefile ww_startup ww_sound ww_notices)
ww_layer(ww_store     store     ww_view ww_ui ww_catalogue ww_savefile ww_startup ww_sound ww_notices
                                ww_visits)
ww_layer(ww_jobs      jobs      ww_view ww_ui ww_catalogue ww_savefile ww_startup ww_sound ww_notices
                                ww_visits)
ww_layer(ww_shop      shop      ww_view ww_ui ww_catalogue ww_savefile ww_sound ww_notices ww_visits
                                ww_store)
ww_layer(ww_travel    travel    ww_view ww_ui ww_catalogue ww_savefile ww_startup ww_sound ww_notices
                                ww_visits)
ww_layer(ww_scrapbook scrapbook ww_view ww_ui ww_catalogue ww_savefile ww_startup ww_sound ww_visits
                                ww_travel)
ww_layer(ww_tutorial  tutorial  ww_view ww_ui ww_savefile ww_startup ww_notices ww_visits ww_jobs
                                ww_shop)
ww_layer(ww_settings  settings  ww_view ww_ui ww_savefile ww_sound ww_notices ww_visits ww_jobs
                                ww_shop ww_travel ww_scrapbook)
ww_layer(ww_scenery   scenery   ww_view ww_ui ww_sound ww_store ww_shop ww_travel ww_scrapbook
                                ww_settings)
# The top: the start-up order, the frame step and the back key, connecting the subsystems.
ww_layer(ww_shell     shell     ww_view ww_ui ww_catalogue ww_savefile ww_startup ww_sound ww_notices
                                ww_visits ww_store ww_jobs ww_shop ww_travel ww_scrapbook
                                ww_tutorial ww_settings ww_scenery)
