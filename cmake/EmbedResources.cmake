# Embeds files into the program as byte arrays, in the same form as JUCE's
# BinaryData (juceaide): namespace BinaryData, `name_ext` pointers, `name_extSize`
# constants and getNamedResource. Generated at build time, so editing a
# resource rebuilds only this library.

set(MIRANDEL_EMBED_SCRIPT "${CMAKE_CURRENT_LIST_DIR}/GenerateBinaryData.cmake")

function(mirandel_add_binary_data target)
    set(outDir "${CMAKE_CURRENT_BINARY_DIR}/${target}")
    set(header "${outDir}/BinaryData.h")
    set(source "${outDir}/BinaryData.cpp")
    add_custom_command(
        OUTPUT "${header}" "${source}"
        COMMAND "${CMAKE_COMMAND}" "-DOUT_DIR=${outDir}" "-DFILES=${ARGN}" -P "${MIRANDEL_EMBED_SCRIPT}"
        DEPENDS ${ARGN} "${MIRANDEL_EMBED_SCRIPT}"
        COMMENT "Embedding resources into ${target}"
        VERBATIM)
    add_library(${target} STATIC "${source}" "${header}")
    target_include_directories(${target} PUBLIC "${outDir}")
    set_target_properties(${target} PROPERTIES POSITION_INDEPENDENT_CODE ON)
endfunction()
