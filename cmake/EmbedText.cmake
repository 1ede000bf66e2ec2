# Text files that a program carries, such as the report page's style sheet
# and icons, kept as files of their own so that they read as what they are.
#
#   pagemere_embed_text(<source> <output>)
#
# writes <output> as one C++ raw string literal, for the source to include
# where the text goes: the text of <source> without its comments (/* */ in a
# style sheet, <!-- --> in SVG, neither holding the character that ends
# them), its line breaks and the blanks that indent the next line. Like the
# list of system DLLs, it is made when the build is configured, which a
# change to <source> repeats; <output> is rewritten only when it changes.
function(pagemere_embed_text source output)
  get_filename_component(source ${source} ABSOLUTE)
  set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${source})
  file(READ ${source} text)
  string(REGEX REPLACE "/\\*[^*]*\\*/" "" text "${text}")
  string(REGEX REPLACE "<!--[^-]*-->" "" text "${text}")
  string(REGEX REPLACE "\r?\n[ ]*" "" text "${text}")
  set(literal "R\"embedded(${text})embedded\"\n")
  set(written "")
  if(EXISTS ${output})
    file(READ ${output} written)
  endif()
  if(NOT written STREQUAL literal)
    file(WRITE ${output} "${literal}")
  endif()
endfunction()
