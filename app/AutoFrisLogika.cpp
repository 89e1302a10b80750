// The work of the database refresh window.
#include <vector>

#include "app/AutoFrisForm.h"
#include "core/files/AdatUnit.h"
#include "core/files/CompanyLock.h"
#include "core/files/OpenForBlock.h"
#include "core/settings/AdatbazisFrissites.h"
#include "core/files/FajlSzolgaltatasok.h"
#include "core/text/QFuggvenyekUnit.h"
#include "core/runtime/RunState.h"
#include "masterdata/AdatFajlok.h"
#include "payout/AdatFajlok.h"
#include "platform/Encoding.h"

namespace {
using Rekordok = std::vector<std::vector<uint8_t>>;
}  // namespace

void UjKONTtetelek() {
  // The rules' codes are read and the missing ones added as one step: another workstation adding
  // or saving a rule in between would be written over.
  ExclusiveLock zar(CegUtvonal());
  FrissitesFajlNev(Utvonal(kKONTfajl));
  RecordFile kozpontiFile(KONTtype::kSize);
  kozpontiFile.Assign(Utvonal(kKozpontiKONTfajl));
  OpenOrCreate(kozpontiFile);
  Rekordok kozponti;
  {
    OpenForBlock nyitva(kozpontiFile);
    kozponti = ReadAllRecordsRaw(kozpontiFile);
    nyitva.Close();
  }

  KONTfile.Assign(Utvonal(kKONTfajl));
  KONTnyitas();
  OpenForBlock kontNyitva(KONTfile);
  {
    std::vector<std::string> kodok;
    for (const auto& r : ReadAllRecordsRaw(KONTfile)) {
      KONTrek.FromBytes(r.data());
      kodok.push_back(KONTrek.kod);
    }
    for (size_t k = 0; k < kozponti.size(); ++k) {
      KONTtype kp;
      kp.FromBytes(kozponti[k].data());
      bool megvan = false;
      for (const auto& kod : kodok) megvan = megvan || kod == kp.kod;
      if (!megvan && !kp.kod.empty()) {
        KONTfile.Seek(KONTfile.FileSize());
        KONTfile.WriteRaw(kozponti[k].data());
        kodok.push_back(kp.kod);
      }
      FrissitesPozicio(k, kozponti.size());
    }
  }
  KONTfile.Close();
  FrissitesCsik(0);
}

void AdatFileFrissites(bool mindet) {
  ReferenciaFajlokFrissitese(mindet);
  UjKONTtetelek();
}

void AdatbazisFrissites(bool mindet, bool ujlista, bool jogcimFriss) {
  // The company's lists are rebuilt and replaced whole.
  ExclusiveLock zar(CegUtvonal());
  CegesAlaplistaEllenorzes(ujlista, jogcimFriss);
  AdatFileFrissites(mindet);
  FrissitesCsik(0);
}
