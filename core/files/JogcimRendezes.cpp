#include "core/files/JogcimRendezes.h"

#include "core/files/AdatUnit.h"
#include "core/files/CompanyLock.h"
#include "core/files/Record.h"
#include "core/files/RekordRendezes.h"

namespace {
// The item code of a 400-byte wage-item record: a text of 8 at offset 17.
constexpr int kKodOffset = 17;
constexpr int kKodKapacitas = 8;
}  // namespace

void JRlistaRendezes(RecordFile& f) {
  // The sorted list replaces the file whole: nobody may write into it meanwhile.
  ExclusiveLock zar(LockFolderFor(f.Path()));
  OpenOrCreate(f);
  SortRecordFile(f, 2, [](const uint8_t* p) { return rec::GetText(p + kKodOffset, kKodKapacitas); });
}
