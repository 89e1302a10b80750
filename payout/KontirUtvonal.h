#pragma once
#include <string>

// The folder the posting export writes to: the first line of "ZRMUTV.TXT" in the company folder,
// or the company folder followed by "/" when the file cannot be read.
void KontirUtvonalBeolvasas(std::string& utvonal);
