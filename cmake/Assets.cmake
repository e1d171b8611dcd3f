# Lays the assets out beside the executables, where the game looks for them.
set(ASSET_FOLDER ${CMAKE_BINARY_DIR}/assets)
file(MAKE_DIRECTORY ${ASSET_FOLDER})
foreach(folder data shaders strings)
    file(CREATE_LINK ${CMAKE_SOURCE_DIR}/assets/${folder} ${ASSET_FOLDER}/${folder} SYMBOLIC)
endforeach()

foreach(font Inter-Medium.otf Inter-Bold.otf Inter-BlackItalic.otf MaterialIcons-Regular.ttf)
    find_file(FONT_${font} ${font} REQUIRED PATHS /usr/share/fonts
        PATH_SUFFIXES opentype/inter truetype/material-design-icons-iconfont)
    configure_file(${FONT_${font}} ${ASSET_FOLDER}/fonts/${font} COPYONLY)
endforeach()

# assets/art/NAME.svg becomes art/NAME.png, at the size that the drawing names.
find_program(RSVG_CONVERT rsvg-convert REQUIRED)
file(GLOB_RECURSE drawings CONFIGURE_DEPENDS RELATIVE ${CMAKE_SOURCE_DIR}/assets assets/art/*.svg)
foreach(drawing ${drawings})
    string(REGEX REPLACE "svg$" "png" picture ${ASSET_FOLDER}/${drawing})
    get_filename_component(folder ${picture} DIRECTORY)
    file(MAKE_DIRECTORY ${folder})
    add_custom_command(OUTPUT ${picture} DEPENDS assets/${drawing}
        COMMAND ${RSVG_CONVERT} -o ${picture} ${CMAKE_SOURCE_DIR}/assets/${drawing})
    list(APPEND pictures ${picture})
endforeach()
add_custom_target(assets DEPENDS ${pictures})
