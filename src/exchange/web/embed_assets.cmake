# Turns the page's style sheet and script into a C++ header of two character arrays, so that
# the writer carries them without reading any file at run time.
# Usage: cmake -DSTYLE=page.css -DSCRIPT=page.js -DOUTPUT=web_page_assets.h -P embed_assets.cmake
function(byte_array variable file out)
    file(READ "${file}" hex HEX)
    string(REGEX REPLACE "([0-9a-f][0-9a-f])" "0x\\1," bytes "${hex}")
    # Sixteen bytes a line (CMake's expressions know no counted repeats).
    string(REPEAT "0x[0-9a-f][0-9a-f]," 16 line)
    string(REGEX REPLACE "(${line})" "\\1\n" bytes "${bytes}")
    set(${out} "inline constexpr unsigned char ${variable}[] = {\n${bytes}0x00 };\n"
        PARENT_SCOPE)
endfunction()

byte_array(WEB_PAGE_STYLE "${STYLE}" style)
byte_array(WEB_PAGE_SCRIPT "${SCRIPT}" script)
set(text "// Generated from page.css and page.js: do not edit.\n#pragma once\n\n${style}\n${script}")
# Written only when it changes, so that a rebuild does not recompile the writer for nothing.
if(EXISTS "${OUTPUT}")
    file(READ "${OUTPUT}" old)
    if(old STREQUAL text)
        return()
    endif()
endif()
file(WRITE "${OUTPUT}" "${text}")
