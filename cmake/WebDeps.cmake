# The browser build's libraries: SDL2, Bullet and SQLite built by web/deps.sh into
# BRAWL_WEB_DEPS, the header-only ones from the system's include folder through a folder of links
# to just them (the whole system folder would shadow the toolchain's own C library headers).
set(BRAWL_WEB_DEPS "${PROJECT_SOURCE_DIR}/build/web-deps/prefix" CACHE PATH "Libraries built for the web")
set(BRAWL_WEB_HEADERS "/usr/include" CACHE PATH "Where the header-only libraries live")

set(web_headers ${CMAKE_BINARY_DIR}/header-only)
file(MAKE_DIRECTORY ${web_headers})
foreach(dir glm nlohmann fmt stb)
  if(NOT EXISTS ${BRAWL_WEB_HEADERS}/${dir})
    message(FATAL_ERROR "${BRAWL_WEB_HEADERS}/${dir} is missing: run scripts/install-deps")
  endif()
  file(CREATE_LINK ${BRAWL_WEB_HEADERS}/${dir} ${web_headers}/${dir} SYMBOLIC)
endforeach()
foreach(lib SDL2 BulletDynamics BulletCollision LinearMath sqlite3)
  if(NOT EXISTS ${BRAWL_WEB_DEPS}/lib/lib${lib}.a)
    message(FATAL_ERROR "${BRAWL_WEB_DEPS}/lib/lib${lib}.a is missing: run web/deps.sh")
  endif()
endforeach()

# The names the desktop's package lookups give, so the layers link the same way.
add_library(glm::glm INTERFACE IMPORTED)
target_include_directories(glm::glm SYSTEM INTERFACE ${web_headers})
add_library(nlohmann_json::nlohmann_json INTERFACE IMPORTED)
target_include_directories(nlohmann_json::nlohmann_json SYSTEM INTERFACE ${web_headers})
add_library(fmt::fmt INTERFACE IMPORTED)
target_include_directories(fmt::fmt SYSTEM INTERFACE ${web_headers})
target_compile_definitions(fmt::fmt INTERFACE FMT_HEADER_ONLY)
add_library(SQLite::SQLite3 STATIC IMPORTED)
set_target_properties(SQLite::SQLite3 PROPERTIES IMPORTED_LOCATION ${BRAWL_WEB_DEPS}/lib/libsqlite3.a)
target_include_directories(SQLite::SQLite3 SYSTEM INTERFACE ${BRAWL_WEB_DEPS}/include)
add_library(PkgConfig::SDL2 STATIC IMPORTED)
set_target_properties(PkgConfig::SDL2 PROPERTIES IMPORTED_LOCATION ${BRAWL_WEB_DEPS}/lib/libSDL2.a)
target_include_directories(PkgConfig::SDL2 SYSTEM INTERFACE ${BRAWL_WEB_DEPS}/include/SDL2)
add_library(PkgConfig::EPOXY INTERFACE IMPORTED)
add_library(Threads::Threads INTERFACE IMPORTED)
set(BULLET_INCLUDE_DIRS ${BRAWL_WEB_DEPS}/include/bullet)
set(BULLET_LIBRARIES ${BRAWL_WEB_DEPS}/lib/libBulletDynamics.a ${BRAWL_WEB_DEPS}/lib/libBulletCollision.a
  ${BRAWL_WEB_DEPS}/lib/libLinearMath.a)

# The C++20 headers the toolchain's C++ library lacks.
include_directories(BEFORE SYSTEM ${PROJECT_SOURCE_DIR}/web/shim)
# The coroutine shim names the compiler's experimental coroutines, which it warns of at each use.
add_compile_options(-Wno-deprecated-experimental-coroutine)
add_compile_options(-fexceptions)
add_link_options(-fexceptions)
