# Helpers that give every folder the same shape: one target per folder,
# sources picked up from the folder itself, the same warnings everywhere.

set(HORIX_WARNINGS -Wall -Wextra)

# horix_core_library(<folder> DEPS <targets...>)
# A Qt-free static library horix_<folder> from src/<folder>/*.cpp.
function(horix_core_library folder)
  cmake_parse_arguments(ARG "" "" "DEPS" ${ARGN})
  file(GLOB sources CONFIGURE_DEPENDS "${CMAKE_CURRENT_SOURCE_DIR}/*.cpp"
                                      "${CMAKE_CURRENT_SOURCE_DIR}/detail/*.cpp")
  set(target horix_${folder})
  add_library(${target} STATIC ${sources})
  target_include_directories(${target} PUBLIC "${PROJECT_SOURCE_DIR}/src")
  target_compile_options(${target} PRIVATE ${HORIX_WARNINGS})
  target_link_libraries(${target} PUBLIC ${ARG_DEPS})
endfunction()

# horix_ui_library(<folder> DEPS <targets...>)
# The Qt interface library horix_<folder>_ui from src/<folder>/ui/*.cpp.
function(horix_ui_library folder)
  cmake_parse_arguments(ARG "" "" "DEPS" ${ARGN})
  file(GLOB sources CONFIGURE_DEPENDS "${CMAKE_CURRENT_SOURCE_DIR}/*.cpp"
                                      "${CMAKE_CURRENT_SOURCE_DIR}/*.h")
  set(target horix_${folder}_ui)
  add_library(${target} STATIC ${sources})
  set_target_properties(${target} PROPERTIES AUTOMOC ON)
  target_include_directories(${target} PUBLIC "${PROJECT_SOURCE_DIR}/src")
  target_compile_options(${target} PRIVATE ${HORIX_WARNINGS})
  target_link_libraries(${target} PUBLIC horix_${folder} Qt6::Widgets Qt6::PrintSupport ${ARG_DEPS})
endfunction()

# horix_test(<folder> DEPS <targets...>)
# One GoogleTest executable per folder from tests/<folder>/*.cpp, registered with CTest.
function(horix_test folder)
  cmake_parse_arguments(ARG "" "" "DEPS" ${ARGN})
  file(GLOB sources CONFIGURE_DEPENDS "${CMAKE_CURRENT_SOURCE_DIR}/*.cpp")
  set(target horix_${folder}_tests)
  add_executable(${target} ${sources})
  target_compile_options(${target} PRIVATE ${HORIX_WARNINGS})
  target_include_directories(${target} PRIVATE "${PROJECT_SOURCE_DIR}/tests")
  target_link_libraries(${target} PRIVATE ${ARG_DEPS} GTest::gtest GTest::gmock)
  gtest_discover_tests(${target}
    DISCOVERY_TIMEOUT 60
    PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen;LC_ALL=C.UTF-8")
endfunction()
