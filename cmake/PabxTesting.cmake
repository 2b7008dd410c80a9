# pabx_add_test(<name> SOURCES <files...> LIBS <targets...>)
# One Qt Test executable per call, registered with CTest. Widget tests run on the
# offscreen platform so the suite needs no display, and serial port numbers map to a device that
# does not exist, so no test ever opens a real serial port of the machine.
set(PABX_NO_SERIAL_PORTS "")
foreach(port RANGE 1 16)
    list(APPEND PABX_NO_SERIAL_PORTS "PABX_SERIAL_PORT_${port}=/nonexistent/ttyPABX${port}")
endforeach()

function(pabx_add_test name)
    cmake_parse_arguments(T "" "" "SOURCES;LIBS" ${ARGN})
    add_executable(${name} ${T_SOURCES})
    target_link_libraries(${name} PRIVATE Qt6::Test pabx_testsupport ${T_LIBS})
    add_test(NAME ${name} COMMAND ${name})
    set_tests_properties(${name} PROPERTIES
        ENVIRONMENT "QT_QPA_PLATFORM=offscreen;LC_ALL=C.UTF-8;${PABX_NO_SERIAL_PORTS}"
        TIMEOUT 300)
endfunction()
