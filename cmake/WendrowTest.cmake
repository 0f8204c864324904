# wendrow_add_test(<name> SOURCES <files...> LIBS <targets...> [LABELS <labels...>]
#                  [ENVIRONMENT <VAR=value...>])
# Every test runs on Qt's offscreen platform with its own XDG folders, so no test
# touches the developer's settings or talks to a running copy. It speaks English
# whatever the developer's desktop speaks, unless ENVIRONMENT says otherwise, and
# installs the translations at its start as the program does.
function(wendrow_add_test name)
    cmake_parse_arguments(T "" "TIMEOUT" "SOURCES;LIBS;LABELS;ENVIRONMENT" ${ARGN})
    add_executable(${name} ${T_SOURCES} ${PROJECT_SOURCE_DIR}/tests/support/testlanguage.cpp)
    target_link_libraries(${name} PRIVATE wendrow_common Qt6::Test wendrow_core ${T_LIBS})
    target_include_directories(${name} PRIVATE ${PROJECT_SOURCE_DIR}/tests)
    set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/tests)
    add_test(NAME ${name} COMMAND ${name})
    set(home ${CMAKE_BINARY_DIR}/test-home/${name})
    file(MAKE_DIRECTORY ${home}/runtime)
    file(CHMOD ${home}/runtime DIRECTORY_PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE)
    # Labelled by kind (unit, platform, gui, e2e), so `ctest -L gui` runs one kind.
    string(REGEX MATCH "/tests/([a-z0-9]+)" kind "${CMAKE_CURRENT_SOURCE_DIR}")
    list(APPEND T_LABELS ${CMAKE_MATCH_1})
    list(REMOVE_DUPLICATES T_LABELS)
    if(NOT T_TIMEOUT)
        set(T_TIMEOUT 120)
    endif()
    set_tests_properties(${name} PROPERTIES
        TIMEOUT ${T_TIMEOUT}
        LABELS "${T_LABELS}"
        ENVIRONMENT "QT_QPA_PLATFORM=offscreen;XDG_CONFIG_HOME=${home}/config;XDG_STATE_HOME=${home}/state;XDG_DATA_HOME=${home}/data;XDG_RUNTIME_DIR=${home}/runtime;WENDROW_BIN_DIR=${CMAKE_BINARY_DIR}/bin;WENDROW_TEST_DATA=${PROJECT_SOURCE_DIR}/tests/data;LANGUAGE=en;${T_ENVIRONMENT}")
endfunction()

# wendrow_add_test_translations(<target>)
# The tests' own small translations (tests/support/i18n), built and embedded under
# :/i18n-test, for installTranslations() to be given that folder.
function(wendrow_add_test_translations target)
    file(GLOB ts_files ${PROJECT_SOURCE_DIR}/tests/support/i18n/*.ts)
    qt_add_lrelease(${target} TS_FILES ${ts_files} QM_FILES_OUTPUT_VARIABLE qm_files)
    qt_add_resources(${target} ${target}_test_translations PREFIX /i18n-test
        BASE ${CMAKE_CURRENT_BINARY_DIR} FILES ${qm_files})
endfunction()
