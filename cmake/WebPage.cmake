# The page: brawl.js and brawl.wasm, the assets and the font packed into brawl.data, and the
# page's own files, all in BRAWL_WEB_OUT. A second program, brawl-node, is the same game for Node
# with the host's files (for `brawl sim` beside the desktop build).
set(BRAWL_WEB_OUT "${PROJECT_SOURCE_DIR}/build/web" CACHE PATH "Where the page is written")
find_program(PYFTSUBSET pyftsubset)
set(BRAWL_FONT_FILE "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf" CACHE FILEPATH "The UI's font")

# The font as the download carries it: only the code points the UI bakes, without hinting, which
# the rasteriser ignores. The whole face is nearly all of the download otherwise.
set(web_font ${CMAKE_BINARY_DIR}/font/DejaVuSans-Bold.ttf)
file(MAKE_DIRECTORY ${CMAKE_BINARY_DIR}/font ${BRAWL_WEB_OUT})
if(PYFTSUBSET)
  add_custom_command(OUTPUT ${web_font}
    COMMAND ${PYFTSUBSET} ${BRAWL_FONT_FILE} --output-file=${web_font} --no-hinting --legacy-kern
      "--unicodes=U+0020-007E,U+00A0-00FF,U+2026,U+2713,U+2714,U+2190-2193,U+25B6"
    DEPENDS ${BRAWL_FONT_FILE} VERBATIM)
else()
  add_custom_command(OUTPUT ${web_font} COMMAND ${CMAKE_COMMAND} -E copy ${BRAWL_FONT_FILE} ${web_font}
    DEPENDS ${BRAWL_FONT_FILE} VERBATIM)
endif()
add_custom_target(web_font DEPENDS ${web_font})

file(GLOB_RECURSE web_assets CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/assets/*)
set(web_link_options
  -sALLOW_MEMORY_GROWTH=1
  -sMIN_WEBGL_VERSION=2 -sMAX_WEBGL_VERSION=2
  # SDL's audio calls these from JavaScript; without them the main loop never starts.
  # (read from a file: the dollars of their names do not survive the build tool's shell)
  -sDEFAULT_LIBRARY_FUNCS_TO_INCLUDE=@${PROJECT_SOURCE_DIR}/web/library-funcs.json
  "-sEXPORTED_RUNTIME_METHODS=[FS,ENV,callMain]"
  "-sEXPORTED_FUNCTIONS=[_main,_malloc,_free]")

set_target_properties(brawl PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${BRAWL_WEB_OUT} SUFFIX ".js")
add_dependencies(brawl web_font)
target_link_options(brawl PRIVATE ${web_link_options}
  -sENVIRONMENT=web -sINVOKE_RUN=0 -sEXIT_RUNTIME=0
  "SHELL:--preload-file ${PROJECT_SOURCE_DIR}/assets@/assets"
  "SHELL:--preload-file ${web_font}@/fonts/DejaVuSans-Bold.ttf")
set_property(TARGET brawl APPEND PROPERTY LINK_DEPENDS ${web_assets} ${web_font})

add_executable(brawl-node app/main.cpp)
target_link_libraries(brawl-node PRIVATE brawl_app)
target_link_options(brawl-node PRIVATE ${web_link_options} -sENVIRONMENT=node -sNODERAWFS=1 -sEXIT_RUNTIME=1)
set_target_properties(brawl-node PROPERTIES SUFFIX ".js" EXCLUDE_FROM_ALL ON)

# The page's own files, copied as they are.
file(GLOB web_page_files CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/web/page/*)
foreach(page_file ${web_page_files})
  get_filename_component(name ${page_file} NAME)
  add_custom_command(OUTPUT ${BRAWL_WEB_OUT}/${name}
    COMMAND ${CMAKE_COMMAND} -E copy ${page_file} ${BRAWL_WEB_OUT}/${name} DEPENDS ${page_file} VERBATIM)
  list(APPEND web_page_outputs ${BRAWL_WEB_OUT}/${name})
endforeach()
add_custom_target(web_page ALL DEPENDS ${web_page_outputs})

# The home-screen icons, drawn from the UI's own sprites by a tool built for Node.
add_executable(make_icons tools/icons/make_icons.cpp)
target_link_libraries(make_icons PRIVATE game)
target_link_options(make_icons PRIVATE -sALLOW_MEMORY_GROWTH=1 -sENVIRONMENT=node -sNODERAWFS=1 -sEXIT_RUNTIME=1)
set_target_properties(make_icons PROPERTIES SUFFIX ".js")
find_program(NODE node REQUIRED)
add_custom_command(OUTPUT ${BRAWL_WEB_OUT}/icon-192.png ${BRAWL_WEB_OUT}/icon-512.png
  COMMAND ${NODE} --no-experimental-fetch $<TARGET_FILE:make_icons> ${BRAWL_WEB_OUT}
  DEPENDS make_icons VERBATIM)
add_custom_target(web_icons DEPENDS ${BRAWL_WEB_OUT}/icon-192.png ${BRAWL_WEB_OUT}/icon-512.png)
add_dependencies(web_page web_icons)
