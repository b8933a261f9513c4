# cmake -DDIR=build/web -DFILES=a,b -DTEMPLATE=web/service-worker.js -P cmake/web_build_id.cmake
# Writes the service worker with the build's files to keep and an id made of their contents, so a new build
# replaces the cached one.
string(REPLACE "," ";" files "${FILES}")
set(ids "")
set(SANDBAG_OFFLINE_FILES "'./'")
foreach(file IN LISTS files)
  file(SHA256 "${DIR}/${file}" sum)
  string(APPEND ids "${sum}")
  string(APPEND SANDBAG_OFFLINE_FILES ", '${file}'")
endforeach()
string(SHA256 id "${ids}")
string(SUBSTRING "${id}" 0 16 SANDBAG_BUILD_ID)
configure_file("${TEMPLATE}" "${DIR}/service-worker.js" @ONLY)
