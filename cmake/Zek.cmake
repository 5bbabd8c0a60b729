# Helpers shared by every folder's CMakeLists.txt.

# zek_add_tests(<folder> <libraries...>)
# Builds tests/<folder>/*_test.cpp into one test program and *_display_test.cpp into a
# second one labelled "display" (those need an X display; the test script provides Xvfb, and
# they link GTK to drive it).
function(zek_add_tests folder)
  set(libs ${ARGN})
  string(REPLACE "/" "_" name ${folder})
  file(GLOB all_tests CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/tests/${folder}/*_test.cpp)
  set(plain_tests ${all_tests})
  list(FILTER plain_tests EXCLUDE REGEX "_display_test\\.cpp$")
  set(display_tests ${all_tests})
  list(FILTER display_tests INCLUDE REGEX "_display_test\\.cpp$")
  file(GLOB support CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/tests/${folder}/support/*.cpp)
  if(plain_tests)
    add_executable(${name}_tests ${plain_tests} ${support})
    target_link_libraries(${name}_tests PRIVATE ${libs} GTest::gtest GTest::gtest_main Threads::Threads)
    target_include_directories(${name}_tests PRIVATE ${PROJECT_SOURCE_DIR} ${PROJECT_SOURCE_DIR}/tests)
    target_compile_definitions(${name}_tests PRIVATE ZEK_SOURCE_DIR="${PROJECT_SOURCE_DIR}")
    gtest_discover_tests(${name}_tests DISCOVERY_TIMEOUT 60 PROPERTIES TIMEOUT 120)
  endif()
  if(display_tests)
    add_executable(${name}_display_tests ${display_tests} ${support})
    target_link_libraries(${name}_display_tests PRIVATE ${libs} PkgConfig::GTK3 GTest::gtest GTest::gtest_main
                                                        Threads::Threads)
    target_include_directories(${name}_display_tests PRIVATE ${PROJECT_SOURCE_DIR} ${PROJECT_SOURCE_DIR}/tests)
    target_compile_definitions(${name}_display_tests PRIVATE ZEK_SOURCE_DIR="${PROJECT_SOURCE_DIR}")
    gtest_discover_tests(${name}_display_tests DISCOVERY_TIMEOUT 60 PROPERTIES TIMEOUT 90 LABELS display)
  endif()
endfunction()

# zek_add_screen_subsystem(<folder> <library> [<libraries it builds on>...])
# A screen subsystem under app/: its *.cpp as one library on the shell, linked into the program
# that installs its screens at start-up, with its tests; its display tests start the program
# itself. Nothing is made while the folder has no sources.
function(zek_add_screen_subsystem folder library)
  file(GLOB sources CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/${folder}/*.cpp)
  if(NOT sources)
    return()
  endif()
  add_library(${library} STATIC ${sources})
  target_link_libraries(${library} PUBLIC ${ARGN} zek_shell)
  target_include_directories(${library} PUBLIC ${PROJECT_SOURCE_DIR})
  target_link_libraries(QuvoPointOfSale PRIVATE ${library})
  zek_add_tests(${folder} ${library} zek_windowing_test_support)
  string(REPLACE "/" "_" name ${folder})
  if(TARGET ${name}_display_tests)
    add_dependencies(${name}_display_tests QuvoPointOfSale)
    target_compile_definitions(${name}_display_tests PRIVATE QUVO_PROGRAM_PATH="$<TARGET_FILE:QuvoPointOfSale>")
  endif()
endfunction()
