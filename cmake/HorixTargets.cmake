# Helpers that give every folder the same shape: one target per folder,
# sources picked up from the folder itself, the same warnings everywhere,
# and the same measures that keep a clean build cheap (docs/BUILD.md).

set(HORIX_WARNINGS -Wall -Wextra)

# Debug information stays compressed in objects, libraries and programs:
# every test program carries the debug information of the libraries it
# links, so uncompressed a build folder needs several times the disk.
# gdb and the sanitizers' backtraces read the compressed sections as they are.
include(CheckCXXCompilerFlag)
include(CheckLinkerFlag)
check_cxx_compiler_flag(-gz HORIX_COMPILER_HAS_GZ)
check_linker_flag(CXX -gz HORIX_LINKER_HAS_GZ)
if(HORIX_COMPILER_HAS_GZ AND HORIX_LINKER_HAS_GZ)
  add_compile_options(-gz)
  add_link_options(-gz)
endif()

# Unity builds: the sources of a target are compiled in batches, so the
# headers they share are parsed once per batch. File-local helpers must
# therefore have names that are unique within their folder.
option(HORIX_UNITY_BUILD "Compile the sources of each target in batches" ON)
set(HORIX_UNITY_BATCH 16 CACHE STRING "Sources per unity batch")

# Precompiled headers: the standard library, GoogleTest and Qt are parsed
# once per target instead of once per source file.
option(HORIX_PCH "Use precompiled headers" ON)

set(HORIX_PCH_STD
  <algorithm> <array> <cstdint> <functional> <map> <memory> <optional>
  <set> <string> <string_view> <utility> <vector>)
set(HORIX_PCH_QT
  <QApplication> <QComboBox> <QDialog> <QLabel> <QMainWindow> <QMdiArea>
  <QMdiSubWindow> <QMenu> <QPainter> <QPushButton> <QString> <QTimer>
  <QVBoxLayout> <QWidget>)
set(HORIX_PCH_TEST <gtest/gtest.h> <gmock/gmock.h> <filesystem> <fstream>)

# Tests need their line numbers for a backtrace, not full debug information,
# and no optimisation: their time goes into the libraries they call, which
# keep theirs, while optimising the expanded GoogleTest macros is most of what
# a test file costs (a test batch compiles in less than half the time at -O0).
set(HORIX_TEST_OPTIONS "$<$<CONFIG:RelWithDebInfo>:-O0;-g1>")
# A test fixture in an anonymous namespace is fine in a unity batch; GCC
# warns about it only because the test file is no longer the main file.
if(HORIX_UNITY_BUILD)
  list(APPEND HORIX_TEST_OPTIONS -Wno-subobject-linkage)
endif()

# horix_build_measures(<target> [PCH <headers...>] [PCH_FROM <target>])
# Unity batches for the target; its own precompiled headers (PCH) or those of
# another target with the same compile options (PCH_FROM), so that a set of
# targets builds one precompiled header between them.
function(horix_build_measures target)
  cmake_parse_arguments(ARG "" "PCH_FROM" "PCH" ${ARGN})
  if(HORIX_UNITY_BUILD)
    set_target_properties(${target} PROPERTIES UNITY_BUILD ON UNITY_BUILD_BATCH_SIZE ${HORIX_UNITY_BATCH})
  endif()
  if(NOT HORIX_PCH)
    return()
  endif()
  if(ARG_PCH_FROM)
    target_precompile_headers(${target} REUSE_FROM ${ARG_PCH_FROM})
  elseif(ARG_PCH)
    target_precompile_headers(${target} PRIVATE ${ARG_PCH})
  endif()
endfunction()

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
  if(folder STREQUAL "base")
    horix_build_measures(${target} PCH ${HORIX_PCH_STD})
  else()
    horix_build_measures(${target} PCH_FROM horix_base)
  endif()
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
  if(folder STREQUAL "base")
    horix_build_measures(${target} PCH ${HORIX_PCH_STD} ${HORIX_PCH_QT})
  else()
    horix_build_measures(${target} PCH_FROM horix_base_ui)
  endif()
endfunction()

# horix_test(<folder> DEPS <targets...> [QT])
# One GoogleTest executable per folder from tests/<folder>/*.cpp, registered
# with CTest. QT: the folder tests widgets (Qt headers in the precompiled set).
# Seconds a single test may take; the sanitizer build runs several times
# slower and sets more.
set(HORIX_TEST_TIMEOUT 120 CACHE STRING "Time limit of one test in seconds")

function(horix_test folder)
  cmake_parse_arguments(ARG "QT" "" "DEPS" ${ARGN})
  file(GLOB sources CONFIGURE_DEPENDS "${CMAKE_CURRENT_SOURCE_DIR}/*.cpp")
  set(target horix_${folder}_tests)
  add_executable(${target} ${sources})
  target_compile_options(${target} PRIVATE ${HORIX_WARNINGS} ${HORIX_TEST_OPTIONS})
  target_include_directories(${target} PRIVATE "${PROJECT_SOURCE_DIR}/tests")
  target_link_libraries(${target} PRIVATE ${ARG_DEPS} GTest::gtest GTest::gmock)
  if(ARG_QT)
    horix_build_measures(${target} PCH_FROM horix_test_support_ui)
  else()
    horix_build_measures(${target} PCH_FROM horix_test_support)
  endif()
  gtest_discover_tests(${target}
    DISCOVERY_TIMEOUT 60
    PROPERTIES TIMEOUT ${HORIX_TEST_TIMEOUT} ENVIRONMENT "QT_QPA_PLATFORM=offscreen;LC_ALL=C.UTF-8")
endfunction()
