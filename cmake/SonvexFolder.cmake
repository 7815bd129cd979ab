# One folder of the source tree: a Qt-free library of its top-level sources (sv_<name>; an
# interface library when the folder holds only headers),
# a library of its windows in forms/ (sv_<name>_forms), one test binary of tests/ and one
# benchmark binary of bench/. Sources are found by glob so that adding a file needs no edit.
#
#   sv_folder(NAME shell
#             DEPENDS sv_platform            # libraries the core code links
#             FORMS_DEPENDS sv_analysis_forms # further libraries the forms link
#             TEST_DEPENDS ...                # further libraries the tests link
#             BENCH_DEPENDS ...)              # further libraries the benchmarks link
function(sv_folder)
  cmake_parse_arguments(F "" "NAME" "DEPENDS;FORMS_DEPENDS;TEST_DEPENDS;BENCH_DEPENDS" ${ARGN})
  set(dir ${CMAKE_CURRENT_SOURCE_DIR})
  set(targets)

  file(GLOB core_sources CONFIGURE_DEPENDS ${dir}/*.cpp)
  if(core_sources)
    add_library(sv_${F_NAME} STATIC ${core_sources})
    target_include_directories(sv_${F_NAME} PUBLIC ${PROJECT_SOURCE_DIR})
    target_link_libraries(sv_${F_NAME} PUBLIC ${F_DEPENDS})
    list(APPEND targets sv_${F_NAME})
  else()
    file(GLOB core_headers CONFIGURE_DEPENDS ${dir}/*.h)
    if(core_headers)
      add_library(sv_${F_NAME} INTERFACE)
      target_include_directories(sv_${F_NAME} INTERFACE ${PROJECT_SOURCE_DIR})
      target_link_libraries(sv_${F_NAME} INTERFACE ${F_DEPENDS})
      list(APPEND targets sv_${F_NAME})
    endif()
  endif()

  file(GLOB form_sources CONFIGURE_DEPENDS ${dir}/forms/*.cpp ${dir}/forms/*.h)
  if(form_sources)
    add_library(sv_${F_NAME}_forms STATIC ${form_sources})
    set_target_properties(sv_${F_NAME}_forms PROPERTIES AUTOMOC ON)
    target_include_directories(sv_${F_NAME}_forms PUBLIC ${PROJECT_SOURCE_DIR})
    target_link_libraries(sv_${F_NAME}_forms PUBLIC sv_platform_qt Qt6::Widgets ${F_FORMS_DEPENDS})
    if(TARGET sv_${F_NAME})
      target_link_libraries(sv_${F_NAME}_forms PUBLIC sv_${F_NAME})
    endif()
    list(APPEND targets sv_${F_NAME}_forms)
  endif()

  file(GLOB test_sources CONFIGURE_DEPENDS ${dir}/tests/*.cpp)
  if(SV_TESTS AND test_sources)
    add_executable(sv_${F_NAME}_tests ${test_sources})
    set_target_properties(sv_${F_NAME}_tests PROPERTIES AUTOMOC ON)
    target_link_libraries(sv_${F_NAME}_tests PRIVATE ${targets} ${F_TEST_DEPENDS} sv_test_support GTest::gtest GTest::gmock)
    target_compile_definitions(sv_${F_NAME}_tests PRIVATE SV_TEST_DATA_DIR="${dir}/tests/data")
    # Line tables are all the sanitizers' reports need of the tests' own code; full debug
    # information would cost a third of their compile time (the state check reads only the
    # libraries' objects, which keep it).
    target_compile_options(sv_${F_NAME}_tests PRIVATE $<$<CONFIG:Debug>:-g1>)
    add_test(NAME ${F_NAME} COMMAND sv_${F_NAME}_tests)
    set_tests_properties(${F_NAME} PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen")
  endif()

  file(GLOB bench_sources CONFIGURE_DEPENDS ${dir}/bench/*.cpp)
  if(SV_BENCHMARKS AND bench_sources)
    add_executable(sv_${F_NAME}_bench ${bench_sources})
    target_link_libraries(sv_${F_NAME}_bench PRIVATE ${targets} ${F_BENCH_DEPENDS} benchmark::benchmark benchmark::benchmark_main)
    # Each benchmark file keeps its own file-local profile constants.
    set_target_properties(sv_${F_NAME}_bench PROPERTIES UNITY_BUILD OFF)
  endif()
endfunction()
