#include "payout/posting/KontirSzabalyok.h"

#include <algorithm>
#include <set>

#include "core/files/CompanyLock.h"
#include "core/files/OpenForBlock.h"
#include "core/files/RekordMuveletek.h"
#include "core/files/RekordRendezes.h"
#include "core/runtime/RunState.h"
#include "core/text/QFuggvenyekUnit.h"
#include "masterdata/Rekordok.h"
#include "payout/AdatFajlok.h"

std::string KontFajl() { return Utvonal(kKONTfajl); }

std::string KontKod(const std::string& kod) { return BalraIgazit(kod, 8).substr(0, 8); }

namespace {

void Nyitas() {
  KONTfile.Assign(KontFajl());
  KONTnyitas();
}

std::vector<KONTtype> Szabalyok() {
  std::vector<KONTtype> v;
  for (const auto& raw : ReadAllRecordsRaw(KONTfile)) {
    KONTtype r;
    r.FromBytes(raw.data());
    v.push_back(r);
  }
  return v;
}

std::string ListaSor(const KONTtype& r, int64_t n) {
  return KontKod(r.kod) + " " + BalraIgazit(r.nev, 42).substr(0, 42) + " " + BalraIgazit(r.tartozik, 8) + " " +
         BalraIgazit(r.kovetel, 8) + " " + BalraIgazit(r.munkaszam, 8) + "    [" + std::to_string(n) + "]";
}

}  // namespace

std::vector<std::string> KontListaBeolvasas(std::vector<KONTtype>* rekordok) {
  Nyitas();
  OpenForBlock nyitva(KONTfile);
  std::vector<KONTtype> v = Szabalyok();
  std::vector<std::string> sorok;
  for (size_t i = 0; i < v.size(); ++i) {
    KONTtype& r = v[i];
    if (r.kod.size() != 8) {
      const KONTtype eredeti = r;
      r.kod = KontKod(r.kod);
      int64_t poz = static_cast<int64_t>(i);
      RekordVisszairas(KONTfile, poz, r, AzonosBajtok(eredeti));
    }
    sorok.push_back(ListaSor(r, static_cast<int64_t>(i)));
  }
  if (rekordok) *rekordok = std::move(v);
  return sorok;
}

bool KontKereses(int64_t& n, const KONTtype& mutatott) {
  Nyitas();
  OpenForBlock nyitva(KONTfile);
  n = RekordUjrakeres(KONTfile, n, AzonosBajtok(mutatott));
  return n >= 0;
}

KontRogzitesEredmeny KontRogzites(KONTtype& r, int64_t& pozicio, OlvasottRekord<KONTtype>& olvasott) {
  Nyitas();
  OpenForBlock nyitva(KONTfile);
  // The check of the pair and the write are one step: a rule another workstation stores at the
  // same moment cannot slip in between.
  RekordIrasLepes lepes(KONTfile);
  const auto v = Szabalyok();
  int64_t sajat = -1;
  KONTtype vegso = r;  // what will be written: over a fresh version, its fields the window left
  if (pozicio >= 0) {
    const auto& varhato = olvasott.varhato;
    sajat = RekordUjrakeres(KONTfile, pozicio,
                            [&varhato](const uint8_t* p) { return std::equal(varhato.begin(), varhato.end(), p); });
    if (sajat >= 0 && olvasott.varhato != olvasott.olvasott) {
      auto most = varhato;
      const auto beirt = r.ToBytes();
      MezokFrissre(KONTtype::layout().fields(), olvasott.olvasott.data(), beirt.data(), most.data(), KONTtype::kSize);
      vegso.FromBytes(most.data());
    }
  }
  if (pozicio < 0 || sajat >= 0)
    for (size_t i = 0; i < v.size(); ++i)
      if (static_cast<int64_t>(i) != sajat && v[i].kod == vegso.kod && v[i].munkaszam == vegso.munkaszam)
        return KontRogzitesEredmeny::Letezik;
  if (pozicio < 0) {
    RekordHozzafuzes(KONTfile, r);
    return KontRogzitesEredmeny::Rogzitve;
  }
  KONTtype eredeti;
  eredeti.FromBytes(olvasott.olvasott.data());
  switch (RekordVisszairas(KONTfile, pozicio, r, Kulcs<KONTtype>([&eredeti](const KONTtype& x) {
                             return x.kod == eredeti.kod && x.munkaszam == eredeti.munkaszam;
                           }),
                           olvasott)) {
    case VisszairasEredmeny::Irva:
      return KontRogzitesEredmeny::Rogzitve;
    case VisszairasEredmeny::Valtozott:
      return KontRogzitesEredmeny::Valtozott;
    default:
      return KontRogzitesEredmeny::Eltunt;
  }
}

bool KontTorles(int64_t n, const KONTtype& r) {
  ExclusiveLock zar(CegUtvonal());
  Nyitas();
  OpenForBlock nyitva(KONTfile);
  return RekordTorlesKulccsal(KONTfile, n, AzonosBajtok(r));
}

void KontRendezes() {
  ExclusiveLock zar(CegUtvonal());
  Nyitas();
  SortRecordFile<KONTtype>(KONTfile, 2, [](const KONTtype& r) { return r.kod + r.munkaszam; });
  KONTfile.Close();
}

int KontBetoltes() {
  // The rules' codes are read, the missing ones added and the file sorted as one step: another
  // workstation adding or saving a rule in between would be written over.
  ExclusiveLock zar(CegUtvonal());
  int db = 0;
  {
    Nyitas();
    OpenForBlock nyitva(KONTfile);
    std::set<std::string> kodok;
    for (const KONTtype& r : Szabalyok()) kodok.insert(r.kod);
    for (const JRtype& j : ReadAllRecords<JRtype>(EvFajl("JOGC" + AdatEv + ".DTA"))) {
      if (!j.nev.empty() && j.nev[0] == '\\') continue;
      KONTtype r;
      r.kod = KontKod(j.kod);
      r.nev = j.nev.substr(0, 50);
      if (!kodok.insert(r.kod).second) continue;
      KONTfile.Seek(KONTfile.FileSize());
      KONTfile.Write(r);
      ++db;
    }
  }
  KontRendezes();
  return db;
}
