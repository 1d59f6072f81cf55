# One function per kind of target, so that each folder's CMakeLists stays a few lines.
include(GenerateExportHeader)

function(corvane_target_defaults target)
  target_compile_options(${target} PRIVATE -Wall -Wextra)
  if(CORVANE_WERROR)
    target_compile_options(${target} PRIVATE -Werror)
  endif()
  if(CORVANE_SANITIZE)
    target_compile_options(${target} PRIVATE -fsanitize=address,undefined -fno-omit-frame-pointer -fno-sanitize-recover=undefined)
    target_link_options(${target} PRIVATE -fsanitize=address,undefined)
    # GCC's flow analysis gives false maybe-uninitialized warnings on
    # instrumented code (std::function, std::regex); they stay warnings.
    if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
      target_compile_options(${target} PRIVATE -Wno-error=maybe-uninitialized)
    endif()
  endif()
endfunction()

# add_corvane_library(NAME SOURCE_DIRS dir... [SOURCES file...] [EXCLUDE file...]
#                     [LINKS lib...] [PRIVATE_LINKS lib...])
# Sources are all *.cpp/*.h below the given folders and the files named by
# SOURCES, less those named by EXCLUDE; headers are included as
# "folder/Header.h" from the source root. Symbols are hidden unless exported
# with <NAME>_EXPORT from the generated <name>_export.h.
function(add_corvane_library name)
  cmake_parse_arguments(ARG "" "" "SOURCE_DIRS;SOURCES;EXCLUDE;LINKS;PRIVATE_LINKS" ${ARGN})
  set(sources ${ARG_SOURCES})
  foreach(dir ${ARG_SOURCE_DIRS})
    file(GLOB_RECURSE found CONFIGURE_DEPENDS
      ${CMAKE_SOURCE_DIR}/${dir}/*.cpp ${CMAKE_SOURCE_DIR}/${dir}/*.h)
    list(APPEND sources ${found})
  endforeach()
  if(ARG_EXCLUDE)
    list(REMOVE_ITEM sources ${ARG_EXCLUDE})
  endif()
  add_library(${name} SHARED ${sources})
  add_library(Corvane::${name} ALIAS ${name})
  string(TOUPPER ${name} upper)
  generate_export_header(${name} BASE_NAME ${upper}
    EXPORT_FILE_NAME ${CMAKE_BINARY_DIR}/exports/${name}_export.h)
  set_target_properties(${name} PROPERTIES
    CXX_VISIBILITY_PRESET hidden VISIBILITY_INLINES_HIDDEN ON
    AUTOMOC ON)
  target_include_directories(${name} PUBLIC ${CMAKE_SOURCE_DIR} ${CMAKE_BINARY_DIR}/exports)
  target_link_libraries(${name} PUBLIC ${ARG_LINKS} PRIVATE ${ARG_PRIVATE_LINKS})
  # A library's calls to its own functions are bound when it is linked, not
  # looked up through every loaded library at each start (Qt links its own
  # libraries so, too); data such as type information stays shared.
  target_link_options(${name} PRIVATE -Wl,-Bsymbolic-functions)
  corvane_target_defaults(${name})
endfunction()

# add_corvane_test(NAME SOURCE_DIRS dir... LINKS lib... [GUI])
# One GoogleTest program per library; GUI tests run on the offscreen platform.
# CORVANE_TEST_DATA points at tests/data, CORVANE_CORPUS at ../shared/corpus
# (tests skip when that folder is absent).
function(add_corvane_test name)
  cmake_parse_arguments(ARG "GUI" "" "SOURCE_DIRS;LINKS" ${ARGN})
  set(sources)
  foreach(dir ${ARG_SOURCE_DIRS})
    file(GLOB_RECURSE found CONFIGURE_DEPENDS
      ${CMAKE_SOURCE_DIR}/${dir}/*.cpp ${CMAKE_SOURCE_DIR}/${dir}/*.h)
    list(APPEND sources ${found})
  endforeach()
  add_executable(${name} ${sources})
  set_target_properties(${name} PROPERTIES AUTOMOC ON)
  target_link_libraries(${name} PRIVATE ${ARG_LINKS} GTest::gtest GTest::gtest_main GTest::gmock Threads::Threads utf8cpp)
  target_include_directories(${name} PRIVATE ${CMAKE_SOURCE_DIR} ${CMAKE_SOURCE_DIR}/tests)
  get_filename_component(corpus "${CMAKE_SOURCE_DIR}/../shared/corpus" ABSOLUTE)
  target_compile_definitions(${name} PRIVATE
    CORVANE_TEST_DATA="${CMAKE_SOURCE_DIR}/tests/data"
    CORVANE_CORPUS="${corpus}"
    CORVANE_BIN_DIR="${CMAKE_BINARY_DIR}/bin")
  corvane_target_defaults(${name})
  include(GoogleTest)
  if(ARG_GUI)
    gtest_discover_tests(${name} DISCOVERY_TIMEOUT 60
      PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen")
  else()
    gtest_discover_tests(${name} DISCOVERY_TIMEOUT 60)
  endif()
endfunction()
