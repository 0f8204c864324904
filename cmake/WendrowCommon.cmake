# One target carries the language standard, Qt's strictness macros and the
# warnings; every library and program links it so none drifts.
add_library(wendrow_common INTERFACE)
target_compile_features(wendrow_common INTERFACE cxx_std_20)
target_compile_options(wendrow_common INTERFACE
    $<$<COMPILE_LANGUAGE:CXX>:-Wall -Wextra -Wpedantic -Wshadow -Wnon-virtual-dtor -Wcast-align
    -Woverloaded-virtual -Wformat=2 -Wimplicit-fallthrough>)
target_compile_definitions(wendrow_common INTERFACE
    QT_NO_CAST_FROM_ASCII
    QT_NO_CAST_TO_ASCII
    QT_NO_CONTEXTLESS_CONNECT
    QT_NO_URL_CAST_FROM_STRING
    QT_USE_QSTRINGBUILDER
    WENDROW_VERSION="${PROJECT_VERSION}")
