#include "masterdata/employees/Onadozo.h"

#include "core/files/OpenForBlock.h"
#include "core/files/RekordMuveletek.h"
#include "core/runtime/RunState.h"
#include "masterdata/AdatFajlok.h"
#include "platform/Encoding.h"
#include "ui/Messages.h"

int MunkaltatoiAdozokOnadozora() {
  DOLGOZOKfile.Assign(EvFajl("DOLGOZOK.DTA"));
  DOLGOZOKnyitas();
  OpenForBlock nyitva(DOLGOZOKfile);
  int valtozott = 0;
  {
    // Each record is written back whole: a sheet's save of the same employee between the reading
    // and the writing would be wiped. The pass is one step beside the sheets' write-backs.
    RekordIrasLepes lepes(DOLGOZOKfile);
    const int64_t n = DOLGOZOKfile.FileSize();
    for (int64_t k = 0; k < n; ++k) {
      DOLGOZOKfile.Seek(k);
      DOLGOZOKfile.Read(DOLGOZOKrek);
      if (DOLGOZOKrek.adozasmod != 0) continue;
      DOLGOZOKrek.adozasmod = 1;
      DOLGOZOKfile.Seek(k);
      DOLGOZOKfile.Write(DOLGOZOKrek);
      ++valtozott;
    }
  }
  nyitva.Close();
  return valtozott;
}

int OnadozoraAllitas() {
  if (!ui::YesNoDefaultNo("Az összes munkáltatóira állított dolgozót módosíthatom önadózóra?")) return 0;
  std::string valasz = "NEM";
  if (!ui::InputQuery("Megerősítés", "Biztosan mehet? Írja be: IGEN", valasz)) return 0;
  if (!platform::SameTextNoCase(valasz, "IGEN")) return 0;
  const int n = MunkaltatoiAdozokOnadozora();
  ui::ShowMessage("A munkáltatói megállapításra állított dolgozók önadózóra módosítva.");
  return n;
}
