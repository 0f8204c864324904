# Included at install time: writes the desktop entry with the absolute path of the
# installed wendrow. The prefix is known only then (cmake --install --prefix), and a
# bare name starts nothing when, as with ~/.local, the bin folder is not on the
# session's PATH.
function(wendrow_install_desktop_entry template staged bindir applicationsdir)
    foreach(dir bindir applicationsdir)
        if(NOT IS_ABSOLUTE "${${dir}}")
            set(${dir} "${CMAKE_INSTALL_PREFIX}/${${dir}}")
        endif()
    endforeach()
    set(program "${bindir}/wendrow")

    # TryExec is a plain string value. Exec is a string value too, holding a command
    # line whose arguments are quoted when they contain reserved characters; string
    # escapes are undone before the quoting, so a backslash inside quotes is written
    # four times.
    string(REPLACE "\\" "\\\\" WENDROW_TRYEXEC "${program}")
    if(program MATCHES "^[A-Za-z0-9/._+-]+$")
        set(WENDROW_EXEC "${program}")
    else()
        set(arg "${program}")
        foreach(char "\\" "\"" "`" "$")
            string(REPLACE "${char}" "\\${char}" arg "${arg}")
        endforeach()
        string(REPLACE "\\" "\\\\" arg "\"${arg}\"")
        string(REPLACE "%" "%%" WENDROW_EXEC "${arg}")
    endif()

    configure_file("${template}" "${staged}" @ONLY)
    file(INSTALL DESTINATION "${applicationsdir}" TYPE FILE FILES "${staged}")
endfunction()
