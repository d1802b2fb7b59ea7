# The lines of the text file `path` as the list `variable`, one element a line (the first is line
# 1). Characters that mean something to CMake lists ([, ], ; and \) read as "_".
function(source_lines path variable)
    file(READ "${path}" content)
    string(REGEX REPLACE "[][;\\\\]" "_" content "${content}")
    string(REPLACE "\n" ";" lines "${content}")
    set(${variable} "${lines}" PARENT_SCOPE)
endfunction()
