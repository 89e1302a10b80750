#include "maintenance/closing/HaviZaras.h"

#include "core/files/RecordFile.h"
#include "core/runtime/RunState.h"
#include "maintenance/common/KarbantartoValtozas.h"
#include "payroll/results/Eredmenyek.h"

int64_t HaviZaras(int honap, const std::string& datum, const std::function<void(int)>& csik) {
  KarbantartoZar zar;
  const std::string berj = BERJutvonal(honap);
  const NyersRekordok regi = ReadAllRecordsRaw(berj, BJtype::kSize);
  NyersRekordok uj = regi;
  int64_t db = 0;
  for (size_t i = 0; i < regi.size(); ++i) {
    BJtype r;
    r.FromBytes(regi[i].data());
    if (!Lezart(r)) {
      r.zdatum = datum.substr(0, 10);
      uj[i] = Nyers(r);
      ++db;
    }
    if (csik) csik(static_cast<int>((i + 1) * 100 / regi.size()));
  }
  if (db == 0) return 0;
  TobbFajlosValtozas v(CegUtvonal(), "zárás " + HoSzoveg(honap));
  v.Csere(berj, BJtype::kSize, regi, uj);
  v.Vegrehajtas();
  return db;
}
