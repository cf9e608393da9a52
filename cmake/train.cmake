# cmake -DORVANC=program -DSCRIPTS=file;... -P train.cmake
# Compiles each script in its own folder, as its includes expect, and keeps nothing but the profile.
foreach(script IN LISTS SCRIPTS)
    get_filename_component(folder ${script} DIRECTORY)
    get_filename_component(name ${script} NAME)
    execute_process(COMMAND ${ORVANC} -w- ${name} ${ORVANC}-training.oco
        WORKING_DIRECTORY ${folder} OUTPUT_QUIET ERROR_QUIET)
endforeach()
file(REMOVE ${ORVANC}-training.oco)
