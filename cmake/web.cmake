# The browser build: build/web/sandbag.js and .wasm, the data package of the assets, the page and its
# offline files. The asset generator stays native: the native build's assetgen writes the browser's own tree
# (--download: the same pictures and sounds, smaller to download) at build time.
set(SANDBAG_NATIVE_BUILD "${CMAKE_SOURCE_DIR}/build" CACHE PATH "the native build whose asset generator the web build runs")
set(native_assets "${SANDBAG_NATIVE_BUILD}/assets")
set(native_assetgen "${SANDBAG_NATIVE_BUILD}/tools/assetgen/assetgen")
set(web_assets "${CMAKE_BINARY_DIR}/assets")
add_custom_command(
  OUTPUT ${CMAKE_BINARY_DIR}/assets.stamp
  COMMAND ${native_assetgen} --out ${web_assets} --download
  COMMAND ${CMAKE_COMMAND} -E touch ${CMAKE_BINARY_DIR}/assets.stamp
  DEPENDS ${native_assetgen}
  COMMENT "Generating the browser's assets into ${web_assets}"
  VERBATIM)

set(web_dir "${CMAKE_SOURCE_DIR}/web")
# The first package: what the title loads, all that must arrive before the title shows.
file(STRINGS ${web_dir}/title_package.txt web_title_assets REGEX "^[^#]")
set(data_js "${CMAKE_BINARY_DIR}/sandbag.data.js")
set(late_js "${CMAKE_BINARY_DIR}/sandbag-late.js")
list(JOIN web_title_assets "," title_list)  # one argument through the command line
add_custom_command(
  OUTPUT ${CMAKE_BINARY_DIR}/sandbag.data ${data_js} ${CMAKE_BINARY_DIR}/sandbag-late.data ${late_js}
  COMMAND ${CMAKE_COMMAND} -DASSETS=${web_assets} -DOUT=${CMAKE_BINARY_DIR} -DTITLE=${title_list}
          -DPACKAGER=${EMSCRIPTEN_ROOT_PATH}/tools/file_packager.py -DPYTHON=python3
          -P ${CMAKE_SOURCE_DIR}/cmake/web_packages.cmake
  DEPENDS ${CMAKE_BINARY_DIR}/assets.stamp ${CMAKE_SOURCE_DIR}/cmake/web_packages.cmake ${web_dir}/title_package.txt
  COMMENT "Packing the assets for the browser: the title's, then the rest"
  VERBATIM)
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${web_dir}/title_package.txt)
add_custom_target(web_data DEPENDS ${data_js} ${late_js})

set(SANDBAG_WEB_LINK_EXTRA "" CACHE STRING "more link options for sandbag.js (--profiling-funcs names the wasm functions in a browser profile)")
set_target_properties(sandbag PROPERTIES SUFFIX ".js")
add_dependencies(sandbag web_data)
target_link_options(sandbag PRIVATE
  -sALLOW_MEMORY_GROWTH=1 -sINITIAL_MEMORY=67108864 -sFORCE_FILESYSTEM=1 -lidbfs.js -sEXIT_RUNTIME=1
  "SHELL:--pre-js ${web_dir}/pre.js" "SHELL:--pre-js ${data_js}" "SHELL:--pre-js ${late_js}"
  "-sEXPORTED_RUNTIME_METHODS=['callMain']" ${SANDBAG_WEB_LINK_EXTRA})
set_property(TARGET sandbag APPEND PROPERTY LINK_DEPENDS ${web_dir}/pre.js ${data_js} ${late_js})

# The page and its script, copied as they are (CMake copies again when one changes).
foreach(file index.html page.js manifest.webmanifest)
  configure_file(${web_dir}/${file} ${CMAKE_BINARY_DIR}/${file} COPYONLY)
endforeach()

# The tab's and the home screen's icons, drawn by the native generator.
add_custom_command(
  OUTPUT ${CMAKE_BINARY_DIR}/icon-48.png ${CMAKE_BINARY_DIR}/icon-192.png ${CMAKE_BINARY_DIR}/icon-512.png
  COMMAND ${native_assetgen} --only web_icons --out ${CMAKE_BINARY_DIR}
  DEPENDS ${native_assetgen}
  COMMENT "Drawing the icons"
  VERBATIM)

# The offline copy's service worker keeps every file the page fetches; its cache is named after their contents.
set(web_offline_files index.html page.js sandbag.js sandbag.wasm sandbag.data sandbag-late.data
    manifest.webmanifest icon-48.png icon-192.png icon-512.png)
list(JOIN web_offline_files "," offline_list)
# The program's two files come from its target (the link makes the wasm beside the script).
set(offline_deps ${web_offline_files})
list(FILTER offline_deps EXCLUDE REGEX "^sandbag\\.(js|wasm)$")
list(TRANSFORM offline_deps PREPEND "${CMAKE_BINARY_DIR}/")
add_custom_command(
  OUTPUT ${CMAKE_BINARY_DIR}/service-worker.js
  COMMAND ${CMAKE_COMMAND} -DDIR=${CMAKE_BINARY_DIR} -DFILES=${offline_list} -DTEMPLATE=${web_dir}/service-worker.js
          -P ${CMAKE_SOURCE_DIR}/cmake/web_build_id.cmake
  DEPENDS sandbag ${offline_deps} ${web_dir}/service-worker.js ${CMAKE_SOURCE_DIR}/cmake/web_build_id.cmake
  COMMENT "Writing the service worker"
  VERBATIM)
add_custom_target(web_page ALL DEPENDS ${CMAKE_BINARY_DIR}/service-worker.js)

# Tests of the browser build: under node (the same game as the native program, the number texts the recorder
# writes) and in headless Chromium (tests/web).
enable_testing()
add_executable(web_float_round_trip ${CMAKE_SOURCE_DIR}/tests/web/float_round_trip.cpp)
target_link_libraries(web_float_round_trip PRIVATE sandbag_engine)
set_target_properties(web_float_round_trip PROPERTIES SUFFIX ".js")
add_test(NAME web.recorder_numbers_read_back COMMAND node --no-experimental-fetch $<TARGET_FILE:web_float_round_trip>)
add_test(NAME web.node_plays_the_game_as_native_does
  COMMAND bash ${CMAKE_SOURCE_DIR}/tests/web/node_matches_native.sh ${SANDBAG_NATIVE_BUILD}/sandbag
          ${CMAKE_BINARY_DIR}/sandbag.js ${native_assets})
