# The install-and-consume test: installs the build into a fresh prefix, then
# builds and runs a small host program against it twice, through
# find_package(PhoneBook) and through pkg-config.
#
#   cmake -DBUILD_DIR=... -DCONSUMER_DIR=... -DWORK_DIR=... -DCXX=... -DCXX_FLAGS=...
#         -DGENERATOR=... -DPKG_CONFIG=... -P consume.cmake

function(run what)
    execute_process(COMMAND ${ARGN} RESULT_VARIABLE result OUTPUT_VARIABLE out ERROR_VARIABLE err)
    if(NOT result EQUAL 0)
        message(FATAL_ERROR "${what} failed (${result}):\n${out}\n${err}")
    endif()
    set(RUN_OUTPUT "${out}" PARENT_SCOPE)
endfunction()

set(prefix ${WORK_DIR}/prefix)
file(REMOVE_RECURSE ${WORK_DIR})
run("Installing" ${CMAKE_COMMAND} --install ${BUILD_DIR} --prefix ${prefix})

# The desktop host's test controls are no part of what is installed.
file(GLOB_RECURSE installed_headers ${prefix}/include/*)
foreach(header ${installed_headers})
    file(READ ${header} text)
    if(text MATCHES "hostControl|hostcontrol")
        message(FATAL_ERROR "${header} names the desktop host's test controls")
    endif()
endforeach()

# Through the package configuration.
run("Configuring the find_package consumer" ${CMAKE_COMMAND} -S ${CONSUMER_DIR} -B ${WORK_DIR}/cmake -G ${GENERATOR}
    -DCMAKE_PREFIX_PATH=${prefix} -DCMAKE_CXX_COMPILER=${CXX} "-DCMAKE_CXX_FLAGS=${CXX_FLAGS}")
run("Building the find_package consumer" ${CMAKE_COMMAND} --build ${WORK_DIR}/cmake)
run("Running the find_package consumer" ${WORK_DIR}/cmake/consumer)

# Through pkg-config, as a plain makefile would; found beside the libraries.
file(GLOB pc_file ${prefix}/*/pkgconfig/PhoneBook.pc ${prefix}/*/*/pkgconfig/PhoneBook.pc)
if(NOT pc_file)
    message(FATAL_ERROR "no PhoneBook.pc under ${prefix}")
endif()
get_filename_component(pc_dir ${pc_file} DIRECTORY)
get_filename_component(lib_dir ${pc_dir} DIRECTORY)
set(ENV{PKG_CONFIG_PATH} ${pc_dir})
run("pkg-config" ${PKG_CONFIG} --cflags --libs PhoneBook)
separate_arguments(pc_flags UNIX_COMMAND "${RUN_OUTPUT}")
separate_arguments(cxx_flags UNIX_COMMAND "${CXX_FLAGS}")
file(MAKE_DIRECTORY ${WORK_DIR}/pkgconfig)
run("Building the pkg-config consumer" ${CXX} -std=c++17 -fPIC ${cxx_flags} ${CONSUMER_DIR}/consumer.cpp
    -o ${WORK_DIR}/pkgconfig/consumer ${pc_flags})
set(ENV{LD_LIBRARY_PATH} ${lib_dir})
run("Running the pkg-config consumer" ${WORK_DIR}/pkgconfig/consumer)
message(STATUS "installed in ${prefix}; consumers built through find_package and pkg-config ran")
