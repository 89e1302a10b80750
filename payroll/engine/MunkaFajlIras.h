#pragma once
// Writing the calculation's work files of this copy of the program (the wage-item lines, the
// garnishment movements and splits), which are written again at every calculation.
#include <functional>
#include <string>

class RecordFile;

// Writes a work file (records of `meret` bytes) over in place: `ir` writes its records from the
// start, and the file is cut only where it was longer. A file emptied and written again is pushed
// to the disk when it is closed, which a month's run would pay at every calculation.
void MunkaFajlFelulIras(const std::string& ut, int meret, const std::function<void(RecordFile&)>& ir);

// The work files of the garnishment step in the program folder, this copy's own (SajatPeldanyFajl):
// another copy started from the same folder never writes, reads or removes them.
std::string LetiltasMozgasMunkaFajl();  // "TKMID.DTA": the last calculation's garnishment movements
std::string LetiltasBontasMunkaFajl();  // "TKBONTMUN.DTA": their splits
