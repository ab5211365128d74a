# Compiles the JUCE modules we use once, into one static library that the
# program, the tests and the benchmarks all link.

set(JUCE_MODULES_DIR "/usr/share/juce/modules" CACHE PATH "Folder holding the JUCE module sources")
if(NOT EXISTS "${JUCE_MODULES_DIR}/juce_core/juce_core.h")
    message(FATAL_ERROR "JUCE modules not found in ${JUCE_MODULES_DIR} (Debian: apt-get install juce-modules-source-data)")
endif()

set(MIRANDEL_JUCE_MODULES juce_core juce_events juce_data_structures juce_graphics juce_gui_basics)

find_package(PkgConfig REQUIRED)
pkg_check_modules(JUCE_DEPS REQUIRED IMPORTED_TARGET freetype2 zlib libpng libjpeg)
pkg_check_modules(X11_HEADERS REQUIRED x11 xext xrandr xinerama xcursor)

set(juce_sources "")
foreach(module IN LISTS MIRANDEL_JUCE_MODULES)
    set(unit "${CMAKE_CURRENT_BINARY_DIR}/juce/${module}.cpp")
    file(WRITE "${unit}.in" "#include <${module}/${module}.cpp>\n")
    configure_file("${unit}.in" "${unit}" COPYONLY)
    list(APPEND juce_sources "${unit}")
endforeach()

# The headers and settings alone, for code that is linked against a program
# holding JUCE rather than holding a copy of its own (the instrumentation server).
add_library(juce_headers INTERFACE)
target_compile_features(juce_headers INTERFACE cxx_std_17)
target_include_directories(juce_headers SYSTEM INTERFACE "${JUCE_MODULES_DIR}" ${X11_HEADERS_INCLUDE_DIRS})
target_compile_definitions(juce_headers INTERFACE
    JUCE_GLOBAL_MODULE_SETTINGS_INCLUDED=1
    JUCE_STANDALONE_APPLICATION=1
    JUCE_USE_CURL=0
    JUCE_WEB_BROWSER=0
    JUCE_DISPLAY_SPLASH_SCREEN=0
    JUCE_REPORT_APP_USAGE=0
    JUCE_MODAL_LOOPS_PERMITTED=1
    JUCE_STRICT_REFCOUNTEDPOINTER=1
    $<$<CONFIG:Debug>:DEBUG=1 _DEBUG=1>
    $<$<NOT:$<CONFIG:Debug>>:NDEBUG=1>)
foreach(module IN LISTS MIRANDEL_JUCE_MODULES)
    target_compile_definitions(juce_headers INTERFACE JUCE_MODULE_AVAILABLE_${module}=1)
endforeach()
add_library(juce_modules STATIC ${juce_sources})
target_link_libraries(juce_modules PUBLIC juce_headers)
# JUCE's own sources are not ours to fix: build them quietly.
target_compile_options(juce_modules PRIVATE -w)
set(THREADS_PREFER_PTHREAD_FLAG ON)
find_package(Threads REQUIRED)
target_link_libraries(juce_modules PUBLIC PkgConfig::JUCE_DEPS Threads::Threads ${CMAKE_DL_LIBS} rt)
