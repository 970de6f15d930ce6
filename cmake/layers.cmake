# add_layer(<target> [FOLDER <folder>] [USES <target>...])
#
# Makes a library of the sources in a folder, less the programs' *main.cpp. Headers are included by
# their path from the top ("play/dials.h"), but each layer gets an include directory that holds only
# itself, so that an include of a layer it does not use fails to compile.
function(add_layer target)
  cmake_parse_arguments(layer "" "FOLDER" "USES" ${ARGN})
  if(NOT layer_FOLDER)
    set(layer_FOLDER ${target})
  endif()
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/${layer_FOLDER}/*.cpp)
  list(FILTER sources EXCLUDE REGEX "main\\.cpp$")
  add_library(${target} STATIC ${sources})
  expose_path(${target} ${layer_FOLDER})
  target_link_libraries(${target} PUBLIC ${layer_USES})
endfunction()

# Lets <target> and its users include <path>, a folder or a file below the top.
function(expose_path target path)
  set(link ${PROJECT_BINARY_DIR}/include/${target}/${path})
  cmake_path(GET link PARENT_PATH parent)
  file(MAKE_DIRECTORY ${parent})
  file(CREATE_LINK ${PROJECT_SOURCE_DIR}/${path} ${link} SYMBOLIC)
  target_include_directories(${target} PUBLIC ${PROJECT_BINARY_DIR}/include/${target})
endfunction()
