# Refreshes a copy of the translation from the sources and compiles it. Fails when a text of
# the sources has no finished translation (lrelease reports it unfinished or untranslated) or
# when the file keeps texts the sources no longer have (lupdate removes them). To mend: build
# the target update_translations and translate what it marks unfinished.
get_filename_component(ts_name "${TS_FILE}" NAME)
set(work_ts "${WORK_DIR}/${ts_name}")
set(work_qm "${WORK_DIR}/check.qm")
file(COPY_FILE "${TS_FILE}" "${work_ts}")

separate_arguments(options UNIX_COMMAND "${LUPDATE_OPTIONS}")
execute_process(COMMAND "${LUPDATE}" ${options} "@${SOURCES_LIST}" -ts "${work_ts}"
    RESULT_VARIABLE status OUTPUT_VARIABLE lupdate_out ERROR_VARIABLE lupdate_out)
message(STATUS "lupdate:\n${lupdate_out}")
if(NOT status EQUAL 0)
    message(FATAL_ERROR "lupdate failed (${status})")
endif()
if(lupdate_out MATCHES "Removed [0-9]+ obsolete")
    message(FATAL_ERROR "The translation keeps texts that the sources no longer have")
endif()

execute_process(COMMAND "${LRELEASE}" "${work_ts}" -qm "${work_qm}"
    RESULT_VARIABLE status OUTPUT_VARIABLE lrelease_out ERROR_VARIABLE lrelease_out)
message(STATUS "lrelease:\n${lrelease_out}")
if(NOT status EQUAL 0)
    message(FATAL_ERROR "lrelease failed (${status})")
endif()
if(NOT lrelease_out MATCHES "Generated [0-9]+ translation\\(s\\) \\([0-9]+ finished and 0 unfinished\\)")
    message(FATAL_ERROR "The translation has unfinished texts")
endif()
if(lrelease_out MATCHES "untranslated")
    message(FATAL_ERROR "The translation has untranslated texts")
endif()
