# Late imports of Windows DLLs. The loader resolves a program's static
# imports, and everything those DLLs import in turn, before the program's
# entry point runs, by the default search, which looks in the program's own
# folder first. A DLL imported through a delay-load library is loaded only
# at the first call of one of its functions, after the entry point has
# restricted the search (framework/win32/DllSearch.h).
#
#   pagemere_delay_load(<target> <dll>...)
#
# links the target (a program, or a library that goes into programs) against
# the delay-load libraries of the named DLLs (such as user32), made by dlltool
# from framework/win32/delay/<dll>.def. A function missing from a .def file
# still links, through the toolchain's ordinary import library, as a static
# import; tests/programs checks that the shipped programs import statically
# from kernel32 and msvcrt only. The functions are called through their
# thunks: WindowsProgram.cmake declares them without __declspec(dllimport).
set(PAGEMERE_DELAY_DEF_DIR ${PROJECT_SOURCE_DIR}/framework/win32/delay)

# The interface library delay_<dll>: the delay-load library of one DLL for
# this build's architecture, made when a target that links it is built.
function(pagemere_delay_library dll)
  set(source ${PAGEMERE_DELAY_DEF_DIR}/${dll}.def)
  set(def ${CMAKE_BINARY_DIR}/delay/${dll}.def)
  set(lib ${CMAKE_BINARY_DIR}/delay/lib${dll}-delay.a)
  set_property(DIRECTORY ${PROJECT_SOURCE_DIR} APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${source})
  if(CMAKE_SYSTEM_PROCESSOR STREQUAL "x86_64")
    set(other_arch i686)
  else()
    set(other_arch x86_64)
  endif()
  file(STRINGS ${source} lines)
  set(text "")
  foreach(line IN LISTS lines)
    if(line MATCHES "; *${other_arch}$")
      continue()
    endif()
    string(REGEX REPLACE " *;.*$" "" line "${line}")
    if(CMAKE_SYSTEM_PROCESSOR STREQUAL "x86_64")
      string(REGEX REPLACE "@[0-9]+$" "" line "${line}")
    endif()
    if(NOT line STREQUAL "")
      string(APPEND text "${line}\n")
    endif()
  endforeach()
  file(WRITE ${def} "${text}")
  # -k: the i686 functions are imported by their undecorated names.
  if(CMAKE_SYSTEM_PROCESSOR STREQUAL "x86_64")
    set(kill_at "")
  else()
    set(kill_at -k)
  endif()
  add_custom_command(OUTPUT ${lib}
    COMMAND ${CMAKE_DLLTOOL} ${kill_at} --input-def ${def} --output-delaylib ${lib}
    DEPENDS ${def}
    VERBATIM)
  add_custom_target(delay_${dll}_library DEPENDS ${lib})
  add_library(delay_${dll} INTERFACE)
  target_link_libraries(delay_${dll} INTERFACE ${lib})
  add_dependencies(delay_${dll} delay_${dll}_library)
endfunction()

# A library passes the late imports on to the programs it goes into, where
# they follow it on the linker's command line.
function(pagemere_delay_load target)
  get_target_property(type ${target} TYPE)
  if(type STREQUAL "EXECUTABLE")
    set(scope PRIVATE)
  else()
    set(scope PUBLIC)
  endif()
  foreach(dll ${ARGN})
    if(NOT TARGET delay_${dll})
      pagemere_delay_library(${dll})
    endif()
    target_link_libraries(${target} ${scope} delay_${dll})
  endforeach()
endfunction()
