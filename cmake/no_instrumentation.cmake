# A parent that instruments its whole tree would otherwise give the library references to a runtime,
# where it needs nothing but libc. Later options switch most instruments off, but not these, at the
# compile or at the link, so they are taken out of what the library inherits; coverage mapping goes
# with the profile that it needs.
set(zarnet_unbeatable "--?coverage|-fcoverage-mapping|-fcreate-profile|-fprofile-generate[^ ;>]*|\
-fprofile-instr-generate[^ ;>]*|-fcs-profile-generate[^ ;>]*|-fsanitize-coverage=[^ ;>]*|\
-forder-file-instrumentation")

# In a string of flags, or in a list of options with SHELL: groups and generator expressions.
function(zarnet_drop_unbeatable variable)
  set(options "${${variable}}")
  set(option "([ ;:>]|^)(${zarnet_unbeatable})([ ;>]|$)")
  while(options MATCHES "${option}")
    string(REGEX REPLACE "${option}" "\\1\\3" options "${options}")
  endwhile()
  set(${variable} "${options}" PARENT_SCOPE)
endfunction()

# The tests build a parent project with these variables, as they stand once filtered.
get_cmake_property(zarnet_flag_variables VARIABLES)
list(FILTER zarnet_flag_variables
     INCLUDE REGEX "^CMAKE_(CXX_FLAGS|SHARED_LINKER_FLAGS)(_[A-Z0-9_]+)?$")
foreach(variable IN LISTS zarnet_flag_variables)
  zarnet_drop_unbeatable(${variable})
endforeach()
foreach(property IN ITEMS COMPILE_OPTIONS LINK_OPTIONS)
  get_directory_property(inherited ${property})
  zarnet_drop_unbeatable(inherited)
  set_directory_properties(PROPERTIES ${property} "${inherited}")
endforeach()

add_compile_options(-fno-sanitize=all -fno-profile-arcs -fno-test-coverage -fno-memory-profile)
add_link_options(-fno-sanitize=all)
