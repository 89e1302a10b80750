// The per-relationship papers of the attendance and calendar windows.
#include <cstdio>

#include "bench/Sorok.h"
#include "certificates/attendance/JelenletiIv.h"
#include "certificates/calendar/FoglalkoztatasiNaptar.h"
#include "core/files/AdatFajlok.h"
#include "core/files/RecordFile.h"
#include "core/print/NyomtUnit.h"
#include "core/runtime/RunState.h"
#include "payroll/worktime/Munkaido.h"

namespace bench {

namespace {
// Every relationship of the year ticked, as the list holds them.
std::vector<KijeloltJogviszony> MindenJogviszony() {
  // The first member is the record's zero-based place in the list read from JOGVISZ.DTA, so the
  // order of reading must be kept: the third record gets 2. An empty list of records gives an
  // empty result.
  std::vector<KijeloltJogviszony> v;
  const std::vector<JVtype> jv = ReadAllRecords<JVtype>(EvFajl("JOGVISZ.DTA"));
  for (size_t i = 0; i < jv.size(); ++i) v.push_back({static_cast<int32_t>(i), jv[i].ssz, jv[i].jvssz});
  return v;
}
}  // namespace

Sor JelenletiIvek(const Ceg& c) {
  Sor s;
  s.muvelet = "attendance sheet of every relationship";
  s.n = c.jogviszonyok;
  s.referencia = "cat of the files it reads";
  const std::vector<std::string> fajlok{EvFajl("DOLGOZOK.DTA"), EvFajl("JOGVISZ.DTA"), EvFajl("JOGVMUNK.DTA")};
  // Read before the measurement, so collecting the relationships does not count in the row's time.
  const std::vector<KijeloltJogviszony> rekordok = MindenJogviszony();
  Meres(
      s,
      [&] {
        NyomtatasKezdes();
        JelenletiIvekIrasa(rekordok, 3, {true, true, true}, {}, [](const std::string&) {});
        NyomtatasVege();
      },
      [&] { Cat(fajlok); });
  Kimenet("jelenleti-ivek.txt", NyomtatFajlNev());
  char t[96];
  // The median is multiplied by 1000 to get milliseconds: a median of 2 over 400 relationships
  // gives 5.00 ms per sheet. With no relationships the figure is 0 and the division is skipped.
  std::snprintf(t, sizeof t, "%lld sheets; %.2f ms per sheet", static_cast<long long>(c.jogviszonyok),
                c.jogviszonyok ? 1000 * Median(s.ido) / static_cast<double>(c.jogviszonyok) : 0.0);
  s.megjegyzes = t;
  return s;
}

namespace {

// A printer page that only counts what is drawn on it: the row measures the calendar's own work,
// not a printer driver's.
class SzamoloVaszon : public ui::Canvas {
 public:
  int Width() const override { return 3300; }
  int Height() const override { return 2300; }
  void SetFont(const ui::Font& f) override { meret_ = f.Size; }
  void SetPen(int32_t, int) override {}
  void SetBrush(int32_t) override {}
  // An empty text is not counted as an operation, but its position still goes into the figure. The
  // bytes pass through unsigned char, so accented letters fold the same way whether plain char is
  // signed or not.
  void TextOut(int x, int y, const std::string& s) override {
    muveletek += s.size() > 0 ? 1 : 0;
    Kever(x);
    Kever(y);
    for (char c : s) Kever(static_cast<unsigned char>(c));
  }
  // A made-up measure that needs no font: bytes times size times 2. At the starting size of 9,
  // four bytes are 72 wide and any text is 18 high, so the layout is the same on every machine.
  int TextWidth(const std::string& s) override { return static_cast<int>(s.size()) * meret_ * 2; }
  int TextHeight(const std::string&) override { return meret_ * 2; }
  void Line(int a, int b, int c, int d) override {
    ++muveletek;
    for (int x : {a, b, c, d}) Kever(x);
  }
  void Rectangle(int a, int b, int c, int d) override {
    ++muveletek;
    for (int x : {a, b, c, d}) Kever(x);
  }
  // Fills, like pens and brushes, leave no trace in the count or the figure.
  void FillRect(int, int, int, int) override {}
  long long muveletek = 0;
  // What was drawn, folded into one figure (FNV-1a), so that two builds' pages can be compared.
  uint64_t lenyomat = 1469598103934665603ull;

 private:
  // Each step depends on the one before, so the order of drawing matters as well as the values.
  // The arithmetic is unsigned and wraps round by definition; a negative coordinate is converted
  // the same way each time.
  void Kever(long long x) { lenyomat = (lenyomat ^ static_cast<uint64_t>(x)) * 1099511628211ull; }
  int meret_ = 9;
};

class SzamoloNyomtato : public ui::Printer {
 public:
  bool Setup(bool) override { return true; }
  // The canvas is a member of the printer: the pointer is valid only as long as the printer lives,
  // and the caller must not delete it. All pages share it, so the figure runs on over the whole
  // job.
  ui::Canvas* BeginJob(const std::string&, bool) override { return &vaszon; }
  int Resolution() const override { return 300; }
  bool NewPage() override {
    ++lapok;
    return true;
  }
  bool EndJob() override { return true; }
  SzamoloVaszon vaszon;
  // Starts at 1 because the first page comes with the job and NewPage is called only for the later
  // ones: three calls make 4 pages.
  long long lapok = 1;
};

}  // namespace

Sor FoglalkoztatasiNaptarak(const Ceg& c) {
  Sor s;
  s.muvelet = "employment calendar of every relationship";
  s.n = c.jogviszonyok;
  s.referencia = "cat of the files it reads";
  std::vector<std::string> fajlok{EvFajl("DOLGOZOK.DTA"), EvFajl("JOGVISZ.DTA"), EvFajl("JOGVMUNK.DTA")};
  for (int ho = 1; ho <= 12; ++ho) fajlok.push_back(HMIDutvonal(ho));
  FoglNaptarHonapokElokeszitese();
  const std::vector<KijeloltJogviszony> rekordok = MindenJogviszony();
  long long lapok = 0;
  uint64_t lenyomat = 0;
  Meres(
      s,
      [&] {
        // A fresh printer for each run starts the page count and the figure anew. Both are copied
        // out because the printer is gone when the run ends; the text below shows the last run's
        // values.
        SzamoloNyomtato p;
        FoglNaptarRajzol(p, rekordok, [](const std::string&) {});
        lapok = p.lapok;
        lenyomat = p.vaszon.lenyomat;
      },
      [&] { Cat(fajlok); });
  char t[128];
  std::snprintf(t, sizeof t, "%lld pages drawn; %.2f ms per page; drawing %016llx", lapok,
                lapok ? 1000 * Median(s.ido) / static_cast<double>(lapok) : 0.0, static_cast<unsigned long long>(lenyomat));
  s.megjegyzes = t;
  return s;
}

}  // namespace bench
