#include "maintenance/closing/HaviZaras.h"

#include "core/runtime/RunState.h"
#include "maintenance/common/KarbantartoValtozas.h"
#include "masterdata/domain/JogviszonyMunka.h"
#include "payroll/results/Eredmenyek.h"

int64_t HaviZaras(int honap, const std::string& datum, const std::function<void(int)>& csik) {
  KarbantartoZar zar;
  const std::string berj = BERJutvonal(honap);
  // Only the closing date is read and written, in the file's own bytes: what `Lezart` asks and
  // what stamping a decoded result would write, without decoding every result of the month.
  static const rec::FieldInfo& zdatum = RekordMezo<BJtype>("zdatum");
  std::vector<uint8_t> b = RekordBajtok(berj, BJtype::kSize);
  const size_t n = b.size() / BJtype::kSize;
  std::vector<bool> lezarva(n, false);
  int64_t db = 0;
  int arany = -1;
  for (size_t i = 0; i < n; ++i) {
    uint8_t* mezo = b.data() + i * BJtype::kSize + zdatum.offset;
    if (DatumUres(rec::GetText(mezo, zdatum.capacity))) {
      rec::PutText(mezo, zdatum.capacity, datum.substr(0, 10));
      lezarva[i] = true;
      ++db;
    }
    const int most = static_cast<int>((i + 1) * 100 / n);
    if (csik && most != arany) csik(arany = most);
  }
  if (db == 0) return 0;
  TobbFajlosValtozas v(CegUtvonal(), "zárás " + HoSzoveg(honap));
  v.Modositas(berj, BJtype::kSize, std::move(b), lezarva);
  v.Vegrehajtas();
  return db;
}
