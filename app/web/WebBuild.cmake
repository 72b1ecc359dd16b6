# The browser build (scripts/web.sh): the game compiled with Emscripten against SDL2,
# FreeType and SDL2_ttf built for the web into CRUST_RUSH_WEB_LIBS, on the game's one
# thread. Included by the top CMakeLists.txt when the compiler is Emscripten.

set(CRUST_RUSH_WEB_LIBS "" CACHE PATH "Where scripts/web.sh installed the web's libraries")
if(NOT CRUST_RUSH_WEB_LIBS)
  message(FATAL_ERROR "The web build is made by scripts/web.sh (CRUST_RUSH_WEB_LIBS unset)")
endif()
if(CRUST_RUSH_THREADS)
  message(FATAL_ERROR "The web build runs without threads: -DCRUST_RUSH_THREADS=OFF")
endif()

# Exceptions are caught (a broken layout file is reported, not fatal). The code is
# made for speed: with a phone's slower CPU, -O2 reaches the main menu a third sooner
# than -Oz, for 45 KB more to download.
set(WEB_FLAGS -fexceptions -O2 -flto)
add_compile_options(${WEB_FLAGS})
add_link_options(${WEB_FLAGS})

set(prefix ${CRUST_RUSH_WEB_LIBS})
add_library(crustrush_sdl_libs INTERFACE)
target_include_directories(crustrush_sdl_libs INTERFACE ${prefix}/include/SDL2)
target_link_libraries(crustrush_sdl_libs INTERFACE
  ${prefix}/lib/libSDL2_ttf.a ${prefix}/lib/libfreetype.a ${prefix}/lib/libSDL2.a)

# nlohmann-json's headers, copied beside the libraries: the host's include folder
# must not be searched by the web's compiler.
add_library(nlohmann_json::nlohmann_json INTERFACE IMPORTED)
target_include_directories(nlohmann_json::nlohmann_json INTERFACE ${prefix}/json)

function(add_web_page)
  set(page ${CMAKE_SOURCE_DIR}/app/web)
  add_executable(crust-rush app/WebMain.cpp)
  target_link_libraries(crust-rush PRIVATE crustrush_sdl)
  set(fonts /usr/share/fonts/truetype/comfortaa)
  # The fonts cut down to the letters the game writes (Latin and its punctuation), a
  # third of their size, by fontTools run with Debian's own python3, which has it.
  set(webFonts ${CMAKE_BINARY_DIR}/fonts)
  set(letters "U+0020-007E,U+00A0-00FF,U+2013-2014,U+2018-201E,U+2022,U+2026,U+20AC")
  foreach(weight Bold Regular)
    set(font Comfortaa-${weight}.ttf)
    add_custom_command(OUTPUT ${webFonts}/${font}
      COMMAND ${CMAKE_COMMAND} -E make_directory ${webFonts}
      COMMAND /usr/bin/python3 -m fontTools.subset ${fonts}/${font} --unicodes=${letters}
              --layout-features=* --output-file=${webFonts}/${font}
      DEPENDS ${fonts}/${font} VERBATIM)
    list(APPEND webFontFiles ${webFonts}/${font})
  endforeach()
  add_custom_target(web-fonts DEPENDS ${webFontFiles})
  add_dependencies(crust-rush web-fonts)
  target_link_options(crust-rush PRIVATE
    -sENVIRONMENT=web
    -sALLOW_MEMORY_GROWTH=1
    -sINITIAL_MEMORY=64MB
    -sDISABLE_EXCEPTION_CATCHING=0
    # The runtime's functions that a hand-built SDL calls (a list in a file: the
    # names start with a dollar, which the build tools would expand).
    -sDEFAULT_LIBRARY_FUNCS_TO_INCLUDE=@${page}/library-funcs.json
    -lidbfs.js
    # The saved game's folder lock, which follows the page's lock across tabs.
    -Wl,--wrap=flock
    "SHELL:--pre-js ${page}/pre.js"
    # The art and data, and the fonts where the game looks for them.
    # (but the layout files: the game is built with their compiled form)
    "SHELL:--preload-file ${CMAKE_SOURCE_DIR}/assets@/assets"
    "SHELL:--exclude-file ${CMAKE_SOURCE_DIR}/assets/layout*"
    "SHELL:--preload-file ${webFonts}/Comfortaa-Bold.ttf@${fonts}/Comfortaa-Bold.ttf"
    "SHELL:--preload-file ${webFonts}/Comfortaa-Regular.ttf@${fonts}/Comfortaa-Regular.ttf")
  set_property(TARGET crust-rush APPEND PROPERTY LINK_DEPENDS ${page}/pre.js ${webFontFiles})
endfunction()
