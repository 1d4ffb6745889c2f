# The test programs' sources, for the native tests and the Windows ones: included after
# src/sources.cmake.

# The in-process tests, which the native build runs on each SDL 1.2 and the Windows build runs
# under Wine, and the helpers they share with the end-to-end tests. They make their BMP files with
# bmp_writer.cpp, as the fuzzers' first inputs are made. They count the game's flips and run it on
# a clock of their own, and plug in pads of their own: SDL's calls for them are wrapped
# (round_test.cpp, draw_test.cpp, pad_test.cpp).
set(ZARN_UNIT_TEST_SOURCES media_test.cpp round_test.cpp draw_test.cpp pad_test.cpp)
set(ZARN_UNIT_TEST_WRAPS -Wl,--wrap=SDL_Flip,--wrap=SDL_GetTicks,--wrap=SDL_Delay)
foreach(call NumJoysticks JoystickName JoystickOpen JoystickNumAxes JoystickNumButtons
    JoystickNumHats JoystickGetAxis JoystickGetButton JoystickGetHat JoystickClose)
  string(APPEND ZARN_UNIT_TEST_WRAPS ",--wrap=SDL_${call}")
endforeach()
set(ZARN_TEST_SUPPORT_SOURCES support.cpp bmp_file.cpp bmp_writer.cpp)
# The rules, the pads' table and the browser's frame pacing are plain arithmetic, tested once,
# natively.
set(ZARN_LOGIC_TEST_SOURCES player_test.cpp pad_table_test.cpp pace_test.cpp)
foreach(list UNIT_TEST_SOURCES TEST_SUPPORT_SOURCES LOGIC_TEST_SOURCES)
  list(TRANSFORM ZARN_${list} PREPEND ${CMAKE_CURRENT_LIST_DIR}/)
endforeach()
list(APPEND ZARN_LOGIC_TEST_SOURCES ${CMAKE_CURRENT_LIST_DIR}/../web/pace.cpp)
# The tests' own code compiles at -Og, in less than half the time -O2 takes; the game they test
# keeps its build's optimisation.
set(ZARN_TEST_COMPILE_OPTIONS -Og)
