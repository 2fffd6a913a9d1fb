# Run while installing: writes the desktop entry with the launcher's full path, which only the
# install prefix tells. Expects `template` and `entry` (the file to write).
get_filename_component(prefix "${CMAKE_INSTALL_PREFIX}" ABSOLUTE)
set(exec "${prefix}/bin/volna")
# A desktop entry quotes the program in double quotes, where \ " ` and $ take a backslash;
# the value as a whole then doubles every backslash, and a % is written %%.
string(REPLACE "\\" "\\\\" exec "${exec}")
string(REPLACE "\"" "\\\"" exec "${exec}")
string(REPLACE "`" "\\`" exec "${exec}")
string(REPLACE "$" "\\$" exec "${exec}")
set(exec "\"${exec}\"")
string(REPLACE "\\" "\\\\" exec "${exec}")
string(REPLACE "%" "%%" exec "${exec}")
file(READ "${template}" text)
string(REPLACE "@LAUNCHER@" "${exec}" text "${text}")
file(WRITE "${entry}" "${text}")
