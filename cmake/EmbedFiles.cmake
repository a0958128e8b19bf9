# Writes OUTPUT, a C++ file that holds each of FILES under its path relative to BASE. Run with cmake -P.

set(entries "")
foreach(file IN LISTS FILES)
    file(RELATIVE_PATH name ${BASE} ${file})
    file(SIZE ${file} size)
    file(READ ${file} hex HEX)
    string(REGEX REPLACE "(..)" "\\\\x\\1" escaped "${hex}")
    string(APPEND entries "        {\"${name}\", {\"${escaped}\", ${size}}},\n")
endforeach()

file(WRITE ${OUTPUT} "#include <map>

#include \"artwork/embedded_files.h\"

std::string_view quorvel::artwork::embedded_file(std::string_view path) {
    static const std::map<std::string_view, std::string_view> files{
${entries}    };
    return files.at(path);
}
")
