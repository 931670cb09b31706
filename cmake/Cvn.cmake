include(GoogleTest)

# Copies FILES (relative to the current source dir) into the package folder under DEST.
function(cvn_package_files)
  cmake_parse_arguments(P "" "DEST;TARGET" "FILES" ${ARGN})
  set(outs)
  foreach(f IN LISTS P_FILES)
    get_filename_component(n ${f} NAME)
    set(out ${CVN_PACKAGE_DIR}/${P_DEST}/${n})
    add_custom_command(OUTPUT ${out}
      COMMAND ${CMAKE_COMMAND} -E copy_if_different ${CMAKE_CURRENT_SOURCE_DIR}/${f} ${out}
      DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/${f} VERBATIM)
    list(APPEND outs ${out})
  endforeach()
  add_custom_target(${P_TARGET} ALL DEPENDS ${outs})
endfunction()

# One test executable per folder; every .cpp below DIR belongs to it. Each gtest case is a test
# of its own, labelled with the executable's name; every preset runs them all (TSan too, so that
# a race anywhere is seen).
function(cvn_test_folder name)
  cmake_parse_arguments(T "" "DIR" "LIBS" ${ARGN})
  file(GLOB_RECURSE srcs CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/${T_DIR}/*.cpp)
  if(NOT srcs)
    return()
  endif()
  add_executable(${name} ${srcs})
  target_link_libraries(${name} PRIVATE ${T_LIBS} cvn_test_support)
  target_compile_definitions(${name} PRIVATE CVN_BIN_DIR="${CMAKE_BINARY_DIR}/bin"
                                             CVN_PACKAGE_DIR="${CVN_PACKAGE_DIR}"
                                             CVN_SOURCE_DIR="${CMAKE_SOURCE_DIR}")
  gtest_discover_tests(${name} DISCOVERY_MODE PRE_TEST PROPERTIES LABELS ${name})
endfunction()

# One benchmark program per folder under bench/.
function(cvn_bench_folder name)
  cmake_parse_arguments(B "" "DIR" "LIBS" ${ARGN})
  file(GLOB_RECURSE srcs CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/${B_DIR}/*.cpp)
  if(NOT srcs)
    return()
  endif()
  add_executable(${name} ${srcs})
  target_link_libraries(${name} PRIVATE ${B_LIBS} benchmark::benchmark)
  target_compile_definitions(${name} PRIVATE CVN_BIN_DIR="${CMAKE_BINARY_DIR}/bin"
                                             CVN_PACKAGE_DIR="${CVN_PACKAGE_DIR}"
                                             CVN_SOURCE_DIR="${CMAKE_SOURCE_DIR}")
endfunction()
