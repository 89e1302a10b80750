#include "masterdata/wageitems/JogcimRendezes.h"

#include "core/files/AdatUnit.h"
#include "core/files/CompanyLock.h"
#include "core/files/Record.h"
#include "core/files/RekordRendezes.h"
#include "masterdata/Rekordok.h"

namespace {
// Where the item code sits, taken from the wage-item record's own layout.
const rec::FieldInfo& KodMezo() {
  static const rec::FieldInfo mezo = [] {
    for (const rec::FieldInfo& f : JRtype::layout().fields())
      if (f.name == "kod") return f;
    return rec::FieldInfo{};
  }();
  return mezo;
}
}  // namespace

void JRlistaRendezes(RecordFile& f) {
  // The sorted list replaces the file whole: nobody may write into it meanwhile.
  ExclusiveLock zar(LockFolderFor(f.Path()));
  OpenOrCreate(f);
  const rec::FieldInfo& kod = KodMezo();
  SortRecordFile(f, 2, [&kod](const uint8_t* p) { return rec::GetText(p + kod.offset, kod.capacity); });
}
