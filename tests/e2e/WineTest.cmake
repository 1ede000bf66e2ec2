# Running Windows programs of the win64 build under Wine from CTest.
#
# The fixture ${PAGEMERE_WINE_FIXTURE} ("wine_env", set up by tests/e2e)
# prepares the tests' own Wine prefix, an X server and a persistent wine
# server in ${PAGEMERE_WINE_STATE_DIR}, once per test run.
#
#   pagemere_add_wine_test(<name> PROGRAM <program.exe> [ARGS <argument>...] [TIMEOUT <seconds>])
#
# registers a test that runs the program there through tests/e2e/winerun.py.
# The test passes when the program ends with 0, and is skipped when the
# program is not built (cmake --preset win64 && cmake --build --preset win64).
find_package(Python3 REQUIRED COMPONENTS Interpreter)

set(PAGEMERE_WINE_FIXTURE wine_env)
set(PAGEMERE_WINE_STATE_DIR ${CMAKE_BINARY_DIR}/wine)
set(PAGEMERE_E2E_DIR ${CMAKE_CURRENT_LIST_DIR})

function(pagemere_add_wine_test name)
  cmake_parse_arguments(PARSE_ARGV 1 arg "" "PROGRAM;TIMEOUT" "ARGS")
  if(NOT arg_TIMEOUT)
    set(arg_TIMEOUT 120)
  endif()
  math(EXPR ctest_timeout "${arg_TIMEOUT} + 30")
  add_test(NAME ${name}
    COMMAND ${Python3_EXECUTABLE} ${PAGEMERE_E2E_DIR}/winerun.py --timeout ${arg_TIMEOUT} ${arg_PROGRAM} ${arg_ARGS})
  set_tests_properties(${name} PROPERTIES
    FIXTURES_REQUIRED ${PAGEMERE_WINE_FIXTURE}
    ENVIRONMENT "PAGEMERE_WINE_STATE=${PAGEMERE_WINE_STATE_DIR}"
    SKIP_RETURN_CODE 77
    TIMEOUT ${ctest_timeout})
endfunction()
