#pragma once
// A copy's own files of the program folder and of its company folders (P/C, P/C/Y): its print files and the work files a calculation, an
// export or an import writes there while it runs. Two copies of the program started from one
// program folder (two workstations sharing it, or one the clerk let in beside another) never
// write, read or remove each other's: each file is "<name><mark>.sajat~" with the copy's mark, and
// the program folder's clean-up at a start removes it once its copy is gone.
//
//   const std::string ut = SajatPeldanyFajl("TKMID.DTA");  // P/TKMID.DTA~<mark>.sajat~, made
#include <string>

// P/<nev> with this copy's mark: the name only, the file may not be there yet.
std::string SajatPeldanyFajlNev(const std::string& nev);

// The same, the file made empty the first time this copy asks for it, and only where no file of
// that name is. A file there already was left by a gone copy of the same process number: it is
// never emptied nor read as this copy's, the name takes a new mark. From then on the name is this
// copy's for its whole run (no live process can make a name with its mark), written over or
// removed at will. An I/O failure is raised.
std::string SajatPeldanyFajl(const std::string& nev);

// The same for any file of the program folder's levels, `kozos` the one name every copy would
// share (P/C/JOGVISZM.DTA and the like): the copy's own name beside it, and whether made.
std::string SajatPeldanyUtvonalNev(const std::string& kozos);
std::string SajatPeldanyUtvonal(const std::string& kozos);
