# Prints the size of a built program, so that every build shows it.
file(SIZE "${FILE}" size)
math(EXPR kib "(${size} + 1023) / 1024")
get_filename_component(name "${FILE}" NAME)
message("size: ${name} ${size} bytes (${kib} KB)")
