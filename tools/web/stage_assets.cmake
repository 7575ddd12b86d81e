# Splits a native build's asset folder for the page: what the engine reads
# at once (pictures, fonts, the particle file) goes into the package loaded
# with the page; sounds and the hd picture twins stay beside the page, to be
# fetched only when they are played or a screen's density asks for them.
#   cmake -DSOURCE=... -DPACKAGE=... -DSITE=... -P stage_assets.cmake
file(REMOVE_RECURSE ${PACKAGE} ${SITE}/assets)
file(MAKE_DIRECTORY ${PACKAGE} ${SITE}/assets/hd)
file(GLOB entries RELATIVE ${SOURCE} ${SOURCE}/*)
foreach(name IN LISTS entries)
  set(path ${SOURCE}/${name})
  if(IS_DIRECTORY ${path} OR name MATCHES "^(Makefile|cmake_install\\.cmake|CTestTestfile\\.cmake|assets\\.stamp)$")
    continue()
  endif()
  if(name MATCHES "\\.(mp3|wav|ogg)$")
    file(COPY ${path} DESTINATION ${SITE}/assets)
  else()
    file(COPY ${path} DESTINATION ${PACKAGE})
  endif()
endforeach()
if(IS_DIRECTORY ${SOURCE}/hd)
  file(GLOB twins ${SOURCE}/hd/*.png)
  file(COPY ${twins} DESTINATION ${SITE}/assets/hd)
endif()
