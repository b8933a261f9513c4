# cmake -DDIR=build/web -DTEMPLATE=web/service-worker.js -P cmake/web_build_id.cmake
# Writes the service worker with an id made of the build's files, so a new build replaces the cached one.
set(ids "")
foreach(file index.html page.js sandbag.js sandbag.wasm sandbag.data manifest.webmanifest)
  file(SHA256 "${DIR}/${file}" sum)
  string(APPEND ids "${sum}")
endforeach()
string(SHA256 id "${ids}")
string(SUBSTRING "${id}" 0 16 SANDBAG_BUILD_ID)
configure_file("${TEMPLATE}" "${DIR}/service-worker.js" @ONLY)
