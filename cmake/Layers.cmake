# vardelo_add_layer(SOURCES <file>... [USES <target>...])
#
# Makes the current folder a library named after its path under src/: tables/first becomes
# vardelo_tables_first. Its headers are reached through a link of its own in the build tree, not
# through src/, so including a layer that is not in USES does not compile.
function(vardelo_add_layer)
  cmake_parse_arguments(PARSE_ARGV 0 layer "" "" "SOURCES;USES")
  file(RELATIVE_PATH folder ${PROJECT_SOURCE_DIR}/src ${CMAKE_CURRENT_SOURCE_DIR})
  string(REPLACE "/" "_" target vardelo_${folder})

  set(include_root ${CMAKE_CURRENT_BINARY_DIR}/include)
  get_filename_component(link_parent ${include_root}/${folder} DIRECTORY)
  file(MAKE_DIRECTORY ${link_parent})
  file(CREATE_LINK ${CMAKE_CURRENT_SOURCE_DIR} ${include_root}/${folder} SYMBOLIC)

  add_library(${target} STATIC ${layer_SOURCES})
  target_include_directories(${target} PUBLIC ${include_root})
  target_link_libraries(${target} PUBLIC ${layer_USES})
endfunction()
