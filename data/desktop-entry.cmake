# Run while installing: writes the desktop entry with the program's full path, which only the
# install prefix tells. Expects `template`, `entry` (the file to write) and `bindir` (where the
# program goes, relative to the prefix or absolute).
get_filename_component(prefix "${CMAKE_INSTALL_PREFIX}" ABSOLUTE)
if(IS_ABSOLUTE "${bindir}")
  set(exec "${bindir}/volna")
else()
  set(exec "${prefix}/${bindir}/volna")
endif()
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
