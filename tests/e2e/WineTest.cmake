# Running the Windows programs under Wine from CTest, on two tiers (see
# tools/wineenv.py): win64, the x86_64 twins of build/win64 in a 64-bit
# prefix, and win32, the shipped programs of build/win32 in a 32-bit prefix.
#
# The fixture wine_env.<tier> (set up by tests/e2e) prepares the tier's own
# Wine prefix, an X server and a persistent wine server in
# ${PAGEMERE_WINE_STATE_DIR}/<tier>, once per test run.
#
#   pagemere_add_wine_test(<name> TIER <tier> PROGRAM <program.exe> [ARGS <argument>...] [TIMEOUT <seconds>]
#                          [PREFER_NATIVE <dll name>...])
#
# registers a test that runs the program there through tests/e2e/winerun.py,
# with Wine preferring DLLs of the PREFER_NATIVE names (without ".dll") that
# lie beside the program to its own, as Windows would load them.
# The test passes when the program ends with 0, and is skipped when the
# program is not built or the machine cannot run the tier.
find_package(Python3 REQUIRED COMPONENTS Interpreter)

set(PAGEMERE_WINE_TIERS win64 win32)
set(PAGEMERE_WINE_STATE_DIR ${CMAKE_BINARY_DIR}/wine)
set(PAGEMERE_E2E_DIR ${CMAKE_CURRENT_LIST_DIR})

# The build folder of a tier's programs.
function(pagemere_tier_build_dir tier out)
  if(tier STREQUAL "win64")
    set(${out} ${PAGEMERE_WIN64_DIR} PARENT_SCOPE)
  else()
    set(${out} ${PAGEMERE_WIN32_DIR} PARENT_SCOPE)
  endif()
endfunction()

# The environment through which a test finds its tier's prepared Wine.
function(pagemere_tier_environment tier out)
  pagemere_tier_build_dir(${tier} build_dir)
  set(${out}
    "PAGEMERE_WINE_STATE=${PAGEMERE_WINE_STATE_DIR}/${tier};PAGEMERE_WINE_TIER=${tier};PAGEMERE_BUILD_DIR=${build_dir}"
    PARENT_SCOPE)
endfunction()

function(pagemere_add_wine_test name)
  cmake_parse_arguments(PARSE_ARGV 1 arg "" "TIER;PROGRAM;TIMEOUT" "ARGS;PREFER_NATIVE")
  if(NOT arg_TIMEOUT)
    set(arg_TIMEOUT 120)
  endif()
  math(EXPR ctest_timeout "${arg_TIMEOUT} + 30")
  pagemere_tier_environment(${arg_TIER} environment)
  set(prefer_native "")
  if(arg_PREFER_NATIVE)
    string(JOIN "," names ${arg_PREFER_NATIVE})
    set(prefer_native --prefer-native ${names})
  endif()
  add_test(NAME ${name}
    COMMAND ${Python3_EXECUTABLE} ${PAGEMERE_E2E_DIR}/winerun.py --timeout ${arg_TIMEOUT} ${prefer_native}
            ${arg_PROGRAM} ${arg_ARGS})
  set_tests_properties(${name} PROPERTIES
    FIXTURES_REQUIRED wine_env.${arg_TIER}
    ENVIRONMENT "${environment}"
    SKIP_RETURN_CODE 77
    RESOURCE_LOCK wine_env.${arg_TIER}
    TIMEOUT ${ctest_timeout})
endfunction()
