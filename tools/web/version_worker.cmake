# Writes the built page's service worker, versioned by a digest of every
# file of the site but itself: any change to the build is a new version.
# configure_file leaves it untouched while the build is the same.
#   cmake -DSITE=... -DTEMPLATE=... -P version_worker.cmake
file(GLOB_RECURSE files RELATIVE ${SITE} ${SITE}/*)
list(REMOVE_ITEM files sw.js)
list(SORT files)
set(digests "")
foreach(name IN LISTS files)
  file(SHA256 ${SITE}/${name} digest)
  string(APPEND digests "${name} ${digest}\n")
endforeach()
string(SHA256 whole "${digests}")
string(SUBSTRING ${whole} 0 16 FRYVALE_BUILD_VERSION)
configure_file(${TEMPLATE} ${SITE}/sw.js @ONLY)
