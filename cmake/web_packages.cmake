# cmake -DASSETS=DIR -DOUT=DIR -DTITLE=a,b -DPACKAGER=file_packager.py -DPYTHON=python3 -P cmake/web_packages.cmake
# Packs the browser's asset tree in two: sandbag.data with what the title needs (its
# loader, sandbag.data.js, holds main until it has arrived), and sandbag-late.data with the rest (the battle's
# pictures and sounds, the music, the mission select's heroes), fetched while the title plays; its file index goes into sandbag-late.js for
# the page's own loader.
string(REPLACE "," ";" TITLE "${TITLE}")
set(title_args "")
foreach(item IN LISTS TITLE)
  if(NOT EXISTS "${ASSETS}/${item}")
    message(FATAL_ERROR "the title's package names ${item}, which the asset tree does not hold")
  endif()
  list(APPEND title_args --preload "${ASSETS}/${item}@/assets/${item}")
endforeach()

set(late_args "")
file(GLOB_RECURSE all RELATIVE "${ASSETS}" "${ASSETS}/*")
list(SORT all)
foreach(file IN LISTS all)
  set(in_title FALSE)
  foreach(item IN LISTS TITLE)
    if(file STREQUAL item OR file MATCHES "^${item}/")
      set(in_title TRUE)
    endif()
  endforeach()
  if(NOT in_title)
    list(APPEND late_args --preload "${ASSETS}/${file}@/assets/${file}")
  endif()
endforeach()

function(pack)
  execute_process(COMMAND ${PYTHON} ${PACKAGER} ${ARGN} WORKING_DIRECTORY "${OUT}" RESULT_VARIABLE status)
  if(NOT status EQUAL 0)
    message(FATAL_ERROR "file_packager failed: ${ARGN}")
  endif()
endfunction()

pack(sandbag.data ${title_args} --js-output=sandbag.data.js)
pack(sandbag-late.data ${late_args} --separate-metadata --js-output=sandbag-late.loader.js)
file(READ "${OUT}/sandbag-late.loader.js.metadata" index)
file(WRITE "${OUT}/sandbag-late.js" "var sandbagLatePackage = ${index};\n")
file(REMOVE "${OUT}/sandbag-late.loader.js" "${OUT}/sandbag-late.loader.js.metadata")
