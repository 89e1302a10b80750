#include "masterdata/wageitems/Jogcimek.h"

#include <charconv>

#include "core/company/HasznalatiNaplo.h"
#include "core/dialogs/SearchList.h"
#include "core/files/AdatFajlok.h"
#include "core/files/AdatUnit.h"
#include "core/files/CompanyLock.h"
#include "core/files/OpenForBlock.h"
#include "core/files/RekordMuveletek.h"
#include "core/print/NyomtUnit.h"
#include "core/print/Paginator.h"
#include "core/runtime/RunState.h"
#include "core/text/QFuggvenyekUnit.h"
#include "masterdata/AdatFajlok.h"
#include "masterdata/codes/Kodtablak.h"
#include "masterdata/domain/JogviszonyMunka.h"
#include "masterdata/domain/SzemelySzovegek.h"
#include "masterdata/reference/ReferenciaAdatok.h"
#include "platform/Os.h"
#include "ui/Messages.h"

namespace {

std::string JogcimKod8(const std::string& kod) { return BalraIgazit(kod, 8).substr(0, 8); }

std::string KatalogusNev() { return "JOGC" + AdatEv + ".DTA"; }

// A shipped catalogue or wage table that is cut or damaged is named and not used.
bool SerultSzallitott(const std::string& utvonal) {
  int64_t hossz = 0;
  if (platform::os::FileSize(utvonal, hossz) != 0 || hossz == 0) return false;
  const std::string hiba = SzallitottFajlHiba(utvonal);
  if (hiba.empty()) return false;
  ui::ShowMessage(hiba);
  return true;
}

std::vector<JRtype> Beolvas(RecordFile& f) {
  std::vector<JRtype> v;
  for (const auto& raw : ReadAllRecordsRaw(f)) {
    JRtype r;
    r.FromBytes(raw.data());
    v.push_back(r);
  }
  return v;
}

KulcsEgyezes KodEsTulajdonos(const std::string& kod, const JogcimTulajdonos& t) {
  const std::string k = JogcimKod8(kod);
  return Kulcs<JRtype>([k, t](const JRtype& r) { return JogcimKod8(r.kod) == k && Tulajdonosa(r) == t; });
}

const char* const kBertablaCimek[] = {
    "Munkaviszony alapbeállítások BT",
    "Mellékállású mv. alapbeállítások BT",
    "Nyugdíjas munkaviszonyban BT",
    "Társas vállalkozó alapbeállítások BT",
    "Mellékfogl. társas váll. alapbeállítások BT",
    "Nyugdíjas tag alapbeállítások BT",
    "Egyéni vállalkozó alapbeállítások BT",
    "Mellékfogl. EV alapbeállítások BT",
    "Megbízásos önálló alapbeállítások BT",
    "Megbízásos nem önálló alapbeállítások BT",
    "START kártyás alapbeállítások BT",
    "EKHO-s alapbeállítások BT",
    "Tanuló szerződés BT",
    "Prémium kifizetés BT",
    "Jutalom kifizetés BT",
    "Osztalék számfejtés BT",
    "Ingatlan bérbeadás 10% BT",
    "Ingatlan bérbeadás tételes BT",
    "Tiszteletdíj BT",
    "Segítő családtag BT",
    "Bedolgozó BT",
    "GYES melletti munkavégzés BT",
    "Egyházi személy BT",
    "Felhasználói szerződés BT",
    "Ösztöndíjas foglalkoztatás BT",
    "Kiegészítő tev. EV BT",
    "Társas vállalkozás mellett EV BT",
    "START-os társas váll. BT",
    "36 órát el nem érő mellett EV BT",
    "Közfoglalkoztatott BT",
    "Szöv. tag vállalkozási jellegű BT",
    "Szoc.szövetkezeti tag munkavégzésre irányuló BT",
    "Osztalék előleg BT",
    "Megbízásos EKHO BT",
};

std::string BertablaUt(int nn) { return Utvonal(kBTfajl, nn); }

}  // namespace

JogcimTulajdonos Tulajdonosa(const JRtype& r) { return {r.ssz, r.jvssz, r.JVMssz}; }

JogcimTulajdonos AktualisTulajdonos() { return {JOGVISZrek.ssz, JOGVISZrek.jvssz, JOGVMUNKrek.JVMssz}; }

std::string JogcimFajl(int melyiket) {
  if (melyiket == 0) return Utvonal(kKozpontiJOGCfajl);
  if (melyiket == 1) return Utvonal(kJOGCfajl);
  if (melyiket == 2) return EvFajl("BERTABLA.DTA");
  if (melyiket >= 3 && melyiket <= 36) return BertablaUt(melyiket - 2);
  return BertablaUt(0);
}

std::string BertablaCim(int melyiket) {
  if (melyiket < 3 || melyiket > 36) return {};
  return kBertablaCimek[melyiket - 3];
}

std::string JogcimAblakCim(int melyiket) {
  if (melyiket == 0) return "Központi (alap) jogcímek kezelése";
  if (melyiket == 1) return "Céges alap jogcímek kezelése";
  // The relationship is named by its kind, not by the kind's number.
  if (melyiket == 2)
    return "Bértábla (" + std::to_string(JOGVISZrek.ssz) + ") " + DolgozoNev() + " " + std::to_string(JOGVISZrek.jvssz) +
           "/" + std::to_string(JOGVMUNKrek.JVMssz) + ". jogviszony, " + JellegMegnevezes(JOGVISZrek.jelleg);
  if (melyiket <= 36) return BertablaCim(melyiket) + NullaFeltolt(std::to_string(melyiket - 2), 2) + AdatEv + ".DTA";
  return {};
}

bool JogcimFejlec(const JRtype& r) { return !r.nev.empty() && r.nev[0] == '\\'; }

std::string JogcimHatas(const JRtype& r) {
  if (r.noveli) return "Növeli";
  if (!r.foglalk) return "Dolgozótól vonom";
  if (r.kod.rfind("4301", 0) == 0 || r.kod.rfind("4302", 0) == 0) return "Szocho kedvezmény   ";
  return "Foglalkoztató fizeti";
}

std::string JogcimEgyseg(const JRtype& r) { return r.egyseg == 1 ? "%" : "Ft"; }

std::string JogcimListaSor(const JRtype& r, int64_t n) {
  if (JogcimFejlec(r))
    return ListLine((JogcimKod8(r.kod) + " " + r.nev.substr(1)).substr(0, 59) + std::string(50, ' ') + "   ", n);
  // The name is shown whole: its 50 places.
  return ListLine(JogcimKod8(r.kod) + " " + BalraIgazitVag(r.nev, 50) + " " + SzamFormaz(10, 2, r.erteke) + " " +
                      BalraIgazitVag(JogcimEgyseg(r), 6) + " " + BalraIgazitVag(JogcimHatas(r), 20) + "   ",
                  n);
}

std::vector<JRtype> JogcimRekordok(const std::string& utvonal) {
  RecordFile f(JRtype::kSize);
  f.Assign(utvonal);
  OpenOrCreate(f);
  OpenForBlock nyitva(f);
  auto v = Beolvas(f);
  nyitva.Close();
  return v;
}

std::vector<JogcimSor> JogcimSorok(const std::string& utvonal, const std::optional<JogcimTulajdonos>& tulajdonos) {
  std::vector<JogcimSor> v;
  if (SerultSzallitott(utvonal)) return v;
  const auto rekordok = JogcimRekordok(utvonal);
  for (size_t n = 0; n < rekordok.size(); ++n) {
    const JRtype& r = rekordok[n];
    if (tulajdonos && Tulajdonosa(r) != *tulajdonos) continue;
    v.push_back({JogcimListaSor(r, static_cast<int64_t>(n)), JogcimFejlec(r)});
  }
  return v;
}

bool JogcimOlvasas(const std::string& utvonal, int64_t n, JRtype& r) {
  RecordFile f(JRtype::kSize);
  f.Assign(utvonal);
  OpenOrCreate(f);
  OpenForBlock nyitva(f);
  if (n < 0 || n >= f.FileSize()) return false;
  f.Seek(n);
  f.Read(r);
  nyitva.Close();
  return true;
}

int64_t JogcimUjrakeres(const std::string& utvonal, int64_t n, const std::string& sor, JRtype& r) {
  // The record tail is the program's own; a "[" typed into the name stays part of the text.
  auto szoveg = [](const std::string& s) { return s.substr(0, RecordTailStart(s)); };
  const std::string mutatott = szoveg(sor);
  RecordFile f(JRtype::kSize);
  f.Assign(utvonal);
  OpenOrCreate(f);
  OpenForBlock nyitva(f);
  const int64_t m = RekordUjrakeres(
      f, n, Kulcs<JRtype>([&](const JRtype& x) { return szoveg(JogcimListaSor(x, 0)) == mutatott; }));
  if (m >= 0) {
    f.Seek(m);
    f.Read(r);
  }
  nyitva.Close();
  return m;
}

std::string ReferenciaBertabla(const JVtype& jv) {
  const std::string fajta = KodtablaTetel(JellegTabla(), jv.jelleg);
  const int j = jv.jelleg;
  switch (jv.jvfajt) {
    case 0:
    case 6:
    case 7:
    case 8:
      BertablaValasztas(j);
      return JOGCfile.Path();
    case 1:
    case 2:
    case 3:
    case 4:
    case 5:
      if (j == 0 || j == 2 || j == 16) return BertablaUt(11);
      ui::ShowMessage("Nem tudom betölteni a bértáblát(START+" + std::to_string(j) + ")!\n" + fajta +
                      "\n Hívja a forgalmazót!");
      return {};
    case 9:
      if (j == 0 || j == 2) return BertablaUt(12);
      return BertablaUt(j == 4 ? 34 : 0);
    default:
      ui::ShowMessage("Nem tudom betölteni a bértáblát(" + std::to_string(j) + "/" + std::to_string(jv.jvfajt) +
                      ")!\n" + fajta + "\n Hívja a forgalmazót!");
      return BertablaUt(0);
  }
}

std::vector<JogcimSor> ReferenciaSzures(const std::vector<JogcimSor>& referencia, const std::vector<JogcimSor>& fo,
                                        const std::vector<JogcimSor>& tiltott) {
  auto bennVan = [](const std::vector<JogcimSor>& sorok, const std::string& kod) {
    for (const JogcimSor& s : sorok)
      if (s.szoveg.substr(0, 8) == kod) return true;
    return false;
  };
  std::vector<JogcimSor> v;
  for (const JogcimSor& s : referencia) {
    const std::string kod = s.szoveg.substr(0, 8);
    if (!bennVan(fo, kod) && !bennVan(tiltott, kod)) v.push_back(s);
  }
  return v;
}

bool JogcimLetezik(const std::string& utvonal, const std::string& kod, const std::optional<JogcimTulajdonos>& tulajdonos) {
  const std::string k = JogcimKod8(kod);
  for (const JRtype& r : JogcimRekordok(utvonal))
    if (JogcimKod8(r.kod) == k && (!tulajdonos || Tulajdonosa(r) == *tulajdonos)) return true;
  return false;
}

bool JogcimMinta(int melyiket, const std::string& kod, JRtype& r) {
  if (melyiket < 1) return false;
  const std::string szulo = melyiket == 1 ? WFajl(KatalogusNev()) : EvFajl(KatalogusNev());
  if (SerultSzallitott(szulo)) return false;
  const std::string k = JogcimKod8(kod);
  for (const JRtype& m : JogcimRekordok(szulo))
    if (JogcimKod8(m.kod) == k) {
      r = m;
      return true;
    }
  return false;
}

JogcimRogzitesEredmeny JogcimRogzites(const std::string& utvonal, JRtype& r, int64_t& pozicio) {
  RecordFile f(JRtype::kSize);
  f.Assign(utvonal);
  OpenOrCreate(f);
  OpenForBlock nyitva(f);
  const KulcsEgyezes azonos = KodEsTulajdonos(r.kod, Tulajdonosa(r));
  // The check for the code and the append are one step: two workstations adding one code at once
  // would both find it free.
  RekordIrasLepes lepes(f);
  if (RekordUjrakeres(f, -1, azonos) >= 0) return JogcimRogzitesEredmeny::Letezik;
  HNirasValtozasUtan("Jogcím felvitele: " + Levag(r.kod));
  pozicio = RekordHozzafuzes(f, r);
  nyitva.Close();
  return JogcimRogzitesEredmeny::Felveve;
}

VisszairasEredmeny JogcimVisszairas(const std::string& utvonal, JRtype& r, int64_t& pozicio, OlvasottRekord<JRtype>& olvasott) {
  JRtype eredeti;
  eredeti.FromBytes(olvasott.olvasott.data());
  RecordFile f(JRtype::kSize);
  f.Assign(utvonal);
  OpenOrCreate(f);
  OpenForBlock nyitva(f);
  const VisszairasEredmeny e =
      RekordVisszairas(f, pozicio, r, KodEsTulajdonos(eredeti.kod, Tulajdonosa(eredeti)), olvasott);
  nyitva.Close();
  if (e == VisszairasEredmeny::Irva) HNirasValtozasUtan("Jogcím módosítása: " + Levag(r.kod));
  return e;
}

bool JogcimTorles(const std::string& utvonal, int64_t n, const JRtype& r) { return RekordTorlesFajlbol(utvonal, n, r); }

bool JogcimTiltas(const std::string& kod, const JogcimTulajdonos& t) {
  JRtype minta;
  if (!JogcimMinta(2, kod, minta)) return false;
  minta.ssz = t.ssz;
  minta.jvssz = t.jvssz;
  minta.JVMssz = t.JVMssz;
  BERTILTOfile.Assign(EvFajl("BERTILTO.DTA"));
  BERTILTOnyitas();
  OpenForBlock nyitva(BERTILTOfile);
  RekordHozzafuzes(BERTILTOfile, minta);
  nyitva.Close();
  return true;
}

bool JogcimTiltasFeloldas(const std::string& kod, const JogcimTulajdonos& t) {
  ExclusiveLock zar(CegUtvonal());
  BERTILTOfile.Assign(EvFajl("BERTILTO.DTA"));
  BERTILTOnyitas();
  OpenForBlock nyitva(BERTILTOfile);
  const bool torolve = RekordTorlesKulccsal(BERTILTOfile, -1, KodEsTulajdonos(kod, t));
  nyitva.Close();
  return torolve;
}

std::vector<JRtype> CegesKatalogusValasztashoz() {
  const std::string ceges = EvFajl(KatalogusNev());
  auto rekordok = JogcimRekordok(ceges);
  if (!rekordok.empty()) return rekordok;
  const std::string kozponti = WFajl(KatalogusNev());
  if (SerultSzallitott(kozponti)) return rekordok;
  rekordok = JogcimRekordok(kozponti);
  if (rekordok.empty()) return rekordok;
  ExclusiveLock zar(CegUtvonal());
  ReplaceFileByWriting(ceges, JRtype::kSize, [&](RecordFile& f) {
    for (JRtype r : rekordok) f.Write(r);
  });
  return rekordok;
}

std::vector<JogcimSor> JogcimValasztoSorok(const std::vector<JRtype>& tetelek) {
  std::vector<JogcimSor> v;
  for (const JRtype& r : tetelek) {
    const std::string kod = JogcimKod8(r.kod);
    if (JogcimFejlec(r))
      v.push_back({(kod + " " + r.nev.substr(1)).substr(0, 59), true});
    else
      v.push_back({(kod + " " + r.nev).substr(0, 59) + " " + SzamFormaz(12, 2, r.erteke) + " " + JogcimEgyseg(r), false});
  }
  return v;
}

void CegesNyitas() {
  const std::string kozponti = WFajl(KatalogusNev());
  const std::string ceges = EvFajl(KatalogusNev());
  JOGCfile.Assign(ceges);
  if (SerultSzallitott(kozponti)) return;
  const auto rekordok = JogcimRekordok(kozponti);
  {
    ExclusiveLock zar(CegUtvonal());
    ReplaceFileByWriting(ceges, JRtype::kSize, [&](RecordFile& f) {
      for (JRtype r : rekordok) f.Write(r);
    });
  }
  ui::ShowMessage("A céges listát felülírtam a központival.");
}

void JogcimListaNyomtatas(const std::string& cim, const std::string& utvonal,
                          const std::optional<JogcimTulajdonos>& tulajdonos) {
  const std::string vonal = "   " + std::string(89, '-');
  const auto rekordok = JogcimRekordok(utvonal);
  NyomtatasKezdes();
  Paginator lap(
      LapKeret(NYCONFrek), 4,
      [&](int oldal) {
        FejlecIras();
        NyomtatFile.WriteLn("  " + BalraIgazitVag(cim, 47) + " Oldal: " + std::to_string(oldal) + " Dátum: " + MunkaDatum);
        NyomtatFile.WriteLn(NyomtKod6);
        NyomtatFile.WriteLn("   Jogcím   Szöveg                                                    Érték egység   [K] [H]");
        NyomtatFile.WriteLn(vonal);
      },
      [&] {
        NyomtatFile.WriteLn(vonal);
        NyomtatFile.WriteLn("   [K] MUN=munkáltató, DOL=dolgozó [H] NÖV=növel CSK=csökkent");
      });
  for (const JRtype& r : rekordok) {
    if (tulajdonos && Tulajdonosa(r) != *tulajdonos) continue;
    if (JogcimFejlec(r)) {
      lap.Line(NyomtKod1 + "   " + JogcimKod8(r.kod) + " " + r.nev.substr(1, 41) + NyomtKod2);
    } else {
      // The printout keeps the decimal point of its column.
      char buf[64];
      const auto vege = std::to_chars(buf, buf + sizeof buf, r.erteke, std::chars_format::fixed, 3).ptr;
      const std::string ertek = JobbraIgazit(std::string(buf, vege), 12);
      const std::string k = r.noveli ? "   " : (r.foglalk ? "MUN" : "DOL");
      const std::string h = r.noveli ? "NÖV" : "CSK";
      lap.Line("   " + JogcimKod8(r.kod) + " " + BalraIgazit(r.nev, 50) + " " + ertek + " " +
               BalraIgazitVag(JogcimEgyseg(r), 8) + " " + k + " " + h);
    }
    lap.BreakIfFull();
  }
  lap.Finish();
  NyomtatasVege();
}

std::function<std::vector<int>()> SzochoKedvezmenyKodjai;

std::string SzochoKedvezmenyKodHibaja(const std::string& kod, const std::string& nev) {
  const std::string k = Levag(kod);
  JRtype fejlec;
  fejlec.nev = nev;
  if (!k.starts_with("44") || !SzochoKedvezmenyKodjai || JogcimFejlec(fejlec)) return {};
  const std::vector<int> kodok = SzochoKedvezmenyKodjai();
  std::string ervenyes;
  for (int e : kodok) {
    if (k.substr(0, 4) == std::to_string(e)) return {};
    ervenyes += (ervenyes.empty() ? "" : ", ") + std::to_string(e);
  }
  return "A(z) " + k + " szocho kedvezmény kódnak nincs sora a bevallás kedvezménytáblájában, ilyen jogcímet nem "
         "rögzíthet! Érvényes kódok (az első négy jegy): " + ervenyes + ".";
}
