# How a source in assets/ becomes a file in the build's assets/ folder, and from there a part of the program.

set(VORMELIND_BAKED_DIR "" CACHE PATH "Assets that another build has baked, to use instead of baking them again")

set(ASSET_SOURCES ${PROJECT_SOURCE_DIR}/assets)
if(VORMELIND_BAKED_DIR)
  set(BAKED ${VORMELIND_BAKED_DIR})
else()
  set(BAKED ${PROJECT_BINARY_DIR}/assets)
endif()

# bake(<target> OUTPUT <paths below BAKED>... COMMAND <tool> <arguments>... DEPENDS <sources>...)
# Runs the tool when it or a source has changed. The outputs are embedded in the game, and <target> builds them alone.
function(bake target)
  cmake_parse_arguments(PARSE_ARGV 1 arg "" "" "OUTPUT;COMMAND;DEPENDS")
  set_property(GLOBAL APPEND PROPERTY EMBEDDED_ASSETS ${arg_OUTPUT})
  if(VORMELIND_BAKED_DIR)
    return()
  endif()

  list(GET arg_COMMAND 0 tool)
  list(JOIN arg_OUTPUT " " names)
  list(TRANSFORM arg_OUTPUT PREPEND ${BAKED}/)
  add_custom_command(OUTPUT ${arg_OUTPUT} COMMAND ${arg_COMMAND} DEPENDS ${tool} ${arg_DEPENDS}
                     WORKING_DIRECTORY ${PROJECT_SOURCE_DIR} COMMENT "Baking ${names}" VERBATIM)
  if(NOT TARGET ${target})
    add_custom_target(${target} ALL)
    set_property(GLOBAL APPEND PROPERTY BAKE_TARGETS ${target})
  endif()
  target_sources(${target} PRIVATE ${arg_OUTPUT})
endfunction()

# Adds the library <target>, which defines embeddedAssets() over everything given to bake() so far.
function(add_embedded_assets target)
  get_property(names GLOBAL PROPERTY EMBEDDED_ASSETS)
  get_property(bakers GLOBAL PROPERTY BAKE_TARGETS)
  set(index 0)
  foreach(name IN LISTS names)
    string(APPEND EMBEDS "EMBED(asset${index}, \"${BAKED}/${name}\")\n")
    string(APPEND ENTRIES "      {\"${name}\", {asset${index}, asset${index}End}},\n")
    math(EXPR index "${index} + 1")
  endforeach()
  set(source ${PROJECT_BINARY_DIR}/generated/EmbeddedAssets.cpp)
  configure_file(${PROJECT_SOURCE_DIR}/cmake/EmbeddedAssets.cpp.in ${source} @ONLY)

  list(TRANSFORM names PREPEND ${BAKED}/)
  set_source_files_properties(${source} PROPERTIES OBJECT_DEPENDS "${names}")
  add_library(${target} OBJECT ${source})
  target_include_directories(${target} PRIVATE ${PROJECT_SOURCE_DIR}/src)
  if(bakers)
    add_dependencies(${target} ${bakers})
  endif()
endfunction()
