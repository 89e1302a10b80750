#pragma once
// Whether a file is there, asked so that the answer can be "could not tell".
#include <source_location>
#include <string>
#include <vector>

// Whether a file is at `path`. A look that gives no answer (a share gone, no right to the folder),
// a link in the file's place (to a file or to nowhere) and a folder there throw IoError: an
// operation must stop there, never go on as if the file were missing or were there.
bool FajlLetezik(const std::string& path, std::source_location where = std::source_location::current());
// Whether a folder is at `path` (a file there is no folder). A look that gives no answer throws
// IoError naming the path: such a folder is not "missing", to be told about or made anew.
bool MappaLetezik(const std::string& path, std::source_location where = std::source_location::current());
// Whether a plain file (no folder) is at `path`; a look that gives no answer throws, as above.
bool FajlVan(const std::string& path, std::source_location where = std::source_location::current());
// The names in the folder `path`; none when it is not there. A folder that cannot be read throws
// IoError naming it: its listing is no empty folder. Old versions this process removes there after
// a large set went in are waited for first (HatterTorlesek.h).
std::vector<std::string> MappaTartalma(const std::string& path,
                                       std::source_location where = std::source_location::current());
