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
set(data_js "${CMAKE_BINARY_DIR}/sandbag.data.js")
add_custom_command(
  OUTPUT ${CMAKE_BINARY_DIR}/sandbag.data ${data_js}
  COMMAND python3 ${EMSCRIPTEN_ROOT_PATH}/tools/file_packager.py sandbag.data --preload ${web_assets}@/assets
          --js-output=${data_js}
  DEPENDS ${CMAKE_BINARY_DIR}/assets.stamp
  WORKING_DIRECTORY ${CMAKE_BINARY_DIR}
  COMMENT "Packing the assets for the browser"
  VERBATIM)
add_custom_target(web_data DEPENDS ${data_js})

set(SANDBAG_WEB_LINK_EXTRA "" CACHE STRING "more link options for sandbag.js (--profiling-funcs names the wasm functions in a browser profile)")
set_target_properties(sandbag PROPERTIES SUFFIX ".js")
add_dependencies(sandbag web_data)
target_link_options(sandbag PRIVATE
  -sALLOW_MEMORY_GROWTH=1 -sINITIAL_MEMORY=67108864 -sFORCE_FILESYSTEM=1 -lidbfs.js -sEXIT_RUNTIME=1
  "SHELL:--pre-js ${web_dir}/pre.js" "SHELL:--pre-js ${data_js}"
  "-sEXPORTED_RUNTIME_METHODS=['callMain']" ${SANDBAG_WEB_LINK_EXTRA})
set_property(TARGET sandbag APPEND PROPERTY LINK_DEPENDS ${web_dir}/pre.js ${data_js})

# The page and its script, copied as they are (CMake copies again when one changes).
foreach(file index.html page.js manifest.webmanifest)
  configure_file(${web_dir}/${file} ${CMAKE_BINARY_DIR}/${file} COPYONLY)
endforeach()

# The home-screen icons, drawn by the native generator.
add_custom_command(
  OUTPUT ${CMAKE_BINARY_DIR}/icon-192.png ${CMAKE_BINARY_DIR}/icon-512.png
  COMMAND ${native_assetgen} --only web_icons --out ${CMAKE_BINARY_DIR}
  DEPENDS ${native_assetgen}
  COMMENT "Drawing the home-screen icons"
  VERBATIM)

# The offline copy's service worker, named after this build's files.
add_custom_command(
  OUTPUT ${CMAKE_BINARY_DIR}/service-worker.js
  COMMAND ${CMAKE_COMMAND} -DDIR=${CMAKE_BINARY_DIR} -DTEMPLATE=${web_dir}/service-worker.js
          -P ${CMAKE_SOURCE_DIR}/cmake/web_build_id.cmake
  DEPENDS sandbag ${web_dir}/service-worker.js ${CMAKE_SOURCE_DIR}/cmake/web_build_id.cmake
          ${CMAKE_BINARY_DIR}/index.html ${CMAKE_BINARY_DIR}/page.js ${CMAKE_BINARY_DIR}/manifest.webmanifest
          ${CMAKE_BINARY_DIR}/icon-192.png ${CMAKE_BINARY_DIR}/icon-512.png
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
