# Splits a native build's asset folder for the page: what the engine reads
# at once (pictures, fonts, the particle file) goes into the package loaded
# with the page; sounds and the hd picture twins stay beside the page, to be
# fetched only when they are played or a screen's density asks for them.
# With LAME given, WAV sounds are encoded to MP3 under their own names (the
# browser decodes by content; Chromium trims the encoder's delay, so loops
# stay seamless): about an eighth of the bytes.
#   cmake -DSOURCE=... -DPACKAGE=... -DSITE=... [-DLAME=...] -P stage_assets.cmake
file(REMOVE_RECURSE ${PACKAGE} ${SITE}/assets)
file(MAKE_DIRECTORY ${PACKAGE} ${SITE}/assets/hd)
file(GLOB entries RELATIVE ${SOURCE} ${SOURCE}/*)
foreach(name IN LISTS entries)
  set(path ${SOURCE}/${name})
  if(IS_DIRECTORY ${path} OR name MATCHES "^(Makefile|cmake_install\\.cmake|CTestTestfile\\.cmake|assets\\.stamp)$")
    continue()
  endif()
  if(name MATCHES "\\.(mp3|wav|ogg)$")
    file(READ ${path} head LIMIT 12 HEX)
    if(LAME AND head MATCHES "^52494646........57415645")
      # Fed on standard input, so lame goes by the content, not the name.
      execute_process(COMMAND ${LAME} --quiet -V 2 - ${SITE}/assets/${name} INPUT_FILE ${path}
                      RESULT_VARIABLE encoded)
      if(NOT encoded EQUAL 0)
        message(WARNING "lame could not encode ${name}; serving it as it is")
        file(COPY ${path} DESTINATION ${SITE}/assets)
      endif()
    else()
      file(COPY ${path} DESTINATION ${SITE}/assets)
    endif()
  else()
    file(COPY ${path} DESTINATION ${PACKAGE})
  endif()
endforeach()
if(IS_DIRECTORY ${SOURCE}/hd)
  file(GLOB twins ${SOURCE}/hd/*.png)
  file(COPY ${twins} DESTINATION ${SITE}/assets/hd)
endif()
