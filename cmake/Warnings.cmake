# Warnings are errors for the project's own code. Use pebrix_warnings(target) on every target.
function(pebrix_warnings target)
    target_compile_options(${target} PRIVATE
        -Wall -Wextra -Wpedantic -Wshadow -Wnon-virtual-dtor -Wold-style-cast
        -Wcast-align -Wunused -Woverloaded-virtual -Wnull-dereference
        -Wimplicit-fallthrough -Werror)
endfunction()
