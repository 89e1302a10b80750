#pragma once
// The folders in which a thread of this process removes the old versions a large set of files
// kept aside, after the set went in (TextFileSet). The next commit into such a folder, and anything
// that lists it, waits for the removal first: a listing taken meanwhile would hold names that
// vanish before they are looked at.
#include <string>

// A removal in `mappa` begins; MappaTorlesVege when it is over.
void MappaTorlesKezdete(const std::string& mappa);
void MappaTorlesVege(const std::string& mappa);
// Waits until no thread of this process removes old versions in `mappa` (in any folder when empty).
void MappaTorleseBevarasa(const std::string& mappa);
