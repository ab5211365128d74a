# Strict warnings for our own code only; JUCE's headers come in as system headers.
function(mirandel_enable_warnings target)
    target_compile_options(${target} PRIVATE -Wall -Wextra -Wshadow -Wconversion -Wno-sign-conversion)
endfunction()
