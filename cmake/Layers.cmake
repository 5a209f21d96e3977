# Makes the current folder of src/ the library qor_<name>, from every source in and below it.
function(qor_add_layer name)
    cmake_parse_arguments(ARG "" "" "PUBLIC;PRIVATE" ${ARGN})
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS *.cpp *.h)
    list(FILTER sources EXCLUDE REGEX "/main\\.cpp$")
    add_library(qor_${name} STATIC ${sources})
    set_target_properties(qor_${name} PROPERTIES AUTOMOC ON)
    target_include_directories(qor_${name} PUBLIC ${PROJECT_SOURCE_DIR}/src)
    target_link_libraries(qor_${name} PUBLIC ${ARG_PUBLIC} PRIVATE ${ARG_PRIVATE})
endfunction()

# Adds those of the named folders that have a build file, in the order given.
function(qor_add_folders)
    foreach(folder ${ARGN})
        file(GLOB buildFile CONFIGURE_DEPENDS ${folder}/CMakeLists.txt)
        if(buildFile)
            add_subdirectory(${folder})
        endif()
    endforeach()
endfunction()

# A layer that is also the QML module <uri>: every .qml in and below the folder, and the C++ classes marked
# QML_ELEMENT. A file that starts with "pragma Singleton" must be listed under SINGLETONS.
function(qor_add_qml_layer name uri)
    cmake_parse_arguments(ARG "" "" "PUBLIC;PRIVATE;SINGLETONS" ${ARGN})
    qor_add_layer(${name} PUBLIC ${ARG_PUBLIC} PRIVATE ${ARG_PRIVATE})

    file(GLOB_RECURSE qmlFiles CONFIGURE_DEPENDS RELATIVE ${CMAKE_CURRENT_SOURCE_DIR} *.qml)
    set_source_files_properties(${ARG_SINGLETONS} PROPERTIES QT_QML_SINGLETON_TYPE ON)
    set(dependencies QtQuick Qor.Components)
    list(REMOVE_ITEM dependencies ${uri})
    # Compiling QML ahead shortens the launch and lengthens the build, so only a release does it.
    if(CMAKE_BUILD_TYPE STREQUAL Release)
        set_target_properties(qor_${name} PROPERTIES QT_QMLCACHEGEN_ARGUMENTS --only-bytecode)
    else()
        set(noBytecode NO_CACHEGEN)
    endif()
    string(REPLACE . / folder ${uri})
    qt_add_qml_module(qor_${name} URI ${uri} VERSION 1.0 NO_PLUGIN NO_LINT ${noBytecode}
        RESOURCE_PREFIX /qt/qml OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/qml/${folder}
        DEPENDENCIES ${dependencies} QML_FILES ${qmlFiles})
    qor_link_qml_types(qor_${name} ${uri})
endfunction()

function(qor_link_qml_types target uri)
    # The generated registration includes each header by its bare name.
    file(GLOB_RECURSE headerFolders *.h)
    list(TRANSFORM headerFolders REPLACE "/[^/]*$" "")
    list(REMOVE_DUPLICATES headerFolders)
    set_source_files_properties(${CMAKE_CURRENT_BINARY_DIR}/${target}_qmltyperegistrations.cpp
        PROPERTIES INCLUDE_DIRECTORIES "${headerFolders}")

    # No code calls that registration, so the linker has to be told to take it from the static library.
    string(REPLACE . _ function qml_register_types_${uri})
    string(LENGTH ${function} length)
    target_link_options(${target} INTERFACE LINKER:--undefined=_Z${length}${function}v)
endfunction()
