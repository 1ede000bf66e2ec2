# Options of everything that goes into the shipped programs: Windows XP as the
# oldest target, no C++ exception or type-information runtime (it would more
# than triple the size of each program), static linking so that no compiler
# runtime DLL is needed, and a stripped, section-collected result.
add_library(windows_program_options INTERFACE)
target_compile_definitions(windows_program_options INTERFACE
  UNICODE _UNICODE STRICT _WIN32_WINNT=0x0501 WINVER=0x0501 _WIN32_IE=0x0600)
# The system DLLs but kernel32 and msvcrt are imported late (DelayLoad.cmake).
# The i686 linker leaves a delay-load library's address table empty when code
# calls the functions through their __imp_ pointers, as it does for
# functions declared __declspec(dllimport) (binutils bug 14339): the first
# call then jumps to address 0. Declared without it (DECLSPEC_IMPORT empty in
# the Windows headers), the functions are called through their thunks, which
# work in both builds.
target_compile_definitions(windows_program_options INTERFACE DECLSPEC_IMPORT=)
# A function-pointer cast that changes the calling convention or the
# signature works by chance on x86_64, which has one convention, and corrupts
# the stack of the shipped i686 programs: it is an error in both builds.
target_compile_options(windows_program_options INTERFACE
  -Os -Wall -Wextra -Werror=cast-function-type -fno-exceptions -fno-rtti -fno-threadsafe-statics
  -fno-asynchronous-unwind-tables -ffunction-sections -fdata-sections)

# Reproducible programs: the same source gives the same bytes in any folder
# and at any time. The linker writes no time stamp into the PE header, and
# no source or build folder reaches the programs through __FILE__, from the
# compiler or from the resource compiler's preprocessor.
target_link_options(windows_program_options INTERFACE -Wl,--no-insert-timestamp)
set(PAGEMERE_PREFIX_MAPS -ffile-prefix-map=${PROJECT_SOURCE_DIR}/= -ffile-prefix-map=${PROJECT_BINARY_DIR}/=)
add_compile_options(${PAGEMERE_PREFIX_MAPS})
foreach(map ${PAGEMERE_PREFIX_MAPS})
  string(APPEND CMAKE_RC_FLAGS " --preprocessor-arg=${map}")
endforeach()

# Turns a target into a shipped Windows program of the subsystem ("windows"
# or "console") with a Unicode entry point.
function(pagemere_program_for_subsystem target subsystem)
  target_link_libraries(${target} PRIVATE windows_program_options)
  # The linker's map beside the program names every part of the compiler's
  # runtime linked into it, whose notices the program must carry.
  target_link_options(${target} PRIVATE
    -static -municode -s -Wl,--gc-sections -Wl,--subsystem,${subsystem}:5.01
    -Wl,-Map=$<TARGET_FILE:${target}>.map)
  add_custom_command(TARGET ${target} POST_BUILD
    COMMAND ${CMAKE_COMMAND} -DFILE=$<TARGET_FILE:${target}> -P ${PROJECT_SOURCE_DIR}/cmake/PrintSize.cmake
    VERBATIM)
endfunction()

# A shipped GUI program: no console window opens with it.
function(pagemere_windows_program target)
  target_link_options(${target} PRIVATE -mwindows)
  pagemere_program_for_subsystem(${target} windows)
endfunction()

# A shipped console program: it writes to the console it was started from.
function(pagemere_console_program target)
  pagemere_program_for_subsystem(${target} console)
endfunction()

# The manifest's processor architecture for this build.
if(CMAKE_SYSTEM_PROCESSOR STREQUAL "x86_64")
  set(PAGEMERE_MANIFEST_ARCH "amd64")
else()
  set(PAGEMERE_MANIFEST_ARCH "x86")
endif()

# The compatibility section that every program's manifest carries, kept in
# one file (manifest/compatibility.xml) and put in place of
# @PAGEMERE_MANIFEST_COMPATIBILITY@ by pagemere_manifest().
set(PAGEMERE_MANIFEST_COMPATIBILITY_FILE ${CMAKE_CURRENT_LIST_DIR}/manifest/compatibility.xml)
file(READ ${PAGEMERE_MANIFEST_COMPATIBILITY_FILE} PAGEMERE_MANIFEST_COMPATIBILITY)
string(REGEX REPLACE "\n$" "" PAGEMERE_MANIFEST_COMPATIBILITY "${PAGEMERE_MANIFEST_COMPATIBILITY}")
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${PAGEMERE_MANIFEST_COMPATIBILITY_FILE})

# Makes the program's manifest of res/<name>.manifest.in in the current
# folder as <name>.manifest in its build folder, where the resource script
# finds it. The comments, which tell a reader why each setting is there, are
# left out: Windows does not read them, and they would take 1 to 2 KB of
# each program.
function(pagemere_manifest name)
  set(template ${CMAKE_CURRENT_SOURCE_DIR}/res/${name}.manifest.in)
  set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${template})
  file(READ ${template} text)
  string(CONFIGURE "${text}" text @ONLY)
  string(REGEX REPLACE "<!--[^>]*-->" "" text "${text}")
  string(REGEX REPLACE "\n([ \t]*\n)+" "\n" text "${text}")
  if(text MATCHES "<!--")
    message(FATAL_ERROR "${template}: a comment of the manifest holds a \">\", which the build cannot leave out")
  endif()
  file(CONFIGURE OUTPUT ${CMAKE_CURRENT_BINARY_DIR}/${name}.manifest CONTENT "${text}" @ONLY)
endfunction()
