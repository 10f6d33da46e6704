# orvant_warnings(target): our own code builds clean with these; third-party headers come in as SYSTEM.
function(orvant_warnings target)
  # clang (the fuzz build) has no -Wshadow=local.
  target_compile_options(${target} PRIVATE -Wall -Wextra -Wpedantic $<$<CXX_COMPILER_ID:GNU>:-Wshadow=local>
    -Wnon-virtual-dtor -Wcast-align -Wunused -Woverloaded-virtual -Wformat=2 -Wimplicit-fallthrough)
  if(ORVANT_WERROR)
    target_compile_options(${target} PRIVATE -Werror)
  endif()
endfunction()

if(ORVANT_SANITIZE)
  add_compile_options(-fsanitize=address,undefined -fno-omit-frame-pointer -fno-sanitize-recover=undefined)
  add_link_options(-fsanitize=address,undefined)
endif()

# orvant_test(name SOURCES... LIBS...): one GoogleTest program registered with ctest. LSAN "opt=v:" adds
# LeakSanitizer options for that program.
function(orvant_test name)
  cmake_parse_arguments(T "SERIAL" "TIMEOUT;LSAN" "SOURCES;LIBS;LABELS" ${ARGN})
  add_executable(${name} ${T_SOURCES})
  orvant_warnings(${name})
  target_link_libraries(${name} PRIVATE ${T_LIBS} GTest::gtest GTest::gtest_main GTest::gmock Threads::Threads)
  if(NOT T_TIMEOUT)
    set(T_TIMEOUT 120)
  endif()
  set(_props TIMEOUT ${T_TIMEOUT} ENVIRONMENT "QT_QPA_PLATFORM=offscreen")
  if(ORVANT_SANITIZE)
    # A second variable goes in as its own ENVIRONMENT_MODIFICATION entry, so the list needs no escaping.
    list(APPEND _props ENVIRONMENT_MODIFICATION
      "LSAN_OPTIONS=set:${T_LSAN}suppressions=${PROJECT_SOURCE_DIR}/cmake/lsan.supp")
  endif()
  # SERIAL: the program's tests that start many processes at once run with nothing beside them.
  if(T_SERIAL)
    list(APPEND _props RUN_SERIAL TRUE)
  endif()
  if(T_LABELS)
    list(APPEND _props LABELS "${T_LABELS}")
  endif()
  gtest_discover_tests(${name} DISCOVERY_MODE PRE_TEST PROPERTIES ${_props})
endfunction()
