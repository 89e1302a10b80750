#include "payout/posting/KontirFeladas.h"

#include <algorithm>

#include "core/files/AdatFajlok.h"
#include "core/files/RekordRendezes.h"
#include "core/print/NyomtUnit.h"
#include "core/print/Paginator.h"
#include "core/runtime/RunState.h"
#include "core/text/QFuggvenyekUnit.h"
#include "masterdata/Rekordok.h"
#include "payout/posting/KontirMotor.h"

namespace {

std::string Mezo8(const std::string& s) { return BalraIgazitVag(s, 8); }

}  // namespace

std::vector<KONTSORtype> KontirFileEpites(const KontirFeladasOpciok& o, const std::function<void(int)>& csik) {
  KontirMasolatokFrissitese(o.honap);
  if (o.munkaszamra) {
    // Every work number adds its share to one work file, begun empty.
    MunkaIras({});
    for (const MSZAMOKtype& m : ReadAllRecords<MSZAMOKtype>(EvFajl("MSZAMOK.DTA")))
      KontirTablaEpites(o.honap, o.irsz, Levag(m.kod), false, o.ktsgbont, csik);
  } else {
    KontirTablaEpites(o.honap, o.irsz, o.msz, true, o.ktsgbont, csik);
  }
  std::vector<KONTSORtype> reszletek = MunkaSorok();
  std::vector<KONTSORtype> munka = reszletek;
  std::vector<KONTSORtype> osszesitok;
  for (size_t i = 0; i < munka.size(); ++i) {
    KONTSORtype r = munka[i];
    if (r.osszeg == 0 || r.kod.empty()) continue;
    for (size_t j = i + 1; j < munka.size(); ++j) {
      KONTSORtype& s = munka[j];
      if (s.tartozik == r.tartozik && s.kovetel == r.kovetel && s.munkaszam == r.munkaszam) {
        r.osszeg += s.osszeg;
        s.osszeg = 0;
      }
    }
    if (r.kod.starts_with("62")) r.nev = "Adókedvezmények";
    r.kod.clear();
    munka[i].osszeg = 0;
    if (r.osszeg != 0) osszesitok.push_back(r);
  }
  reszletek.insert(reszletek.end(), osszesitok.begin(), osszesitok.end());
  std::vector<KONTSORtype> maradt;
  for (const auto& s : reszletek)
    if (o.bankis || !(s.kod.starts_with("BANK") || s.nev.starts_with("Utalás bank"))) maradt.push_back(s);

  std::vector<std::string> kulcsok;
  for (const auto& s : maradt)
    kulcsok.push_back(Mezo8(s.munkaszam) + Mezo8(s.tartozik) + " " + Mezo8(s.kovetel) + s.kod);
  std::vector<KONTSORtype> rendezett;
  for (int64_t i : StabilSorrend(kulcsok)) rendezett.push_back(maradt[static_cast<size_t>(i)]);
  MunkaIras(rendezett);
  return rendezett;
}

void KontirListaNyomtatas(const std::vector<KONTSORtype>& sorok, const KontirFeladasOpciok& o) {
  NyomtatasKezdes();
  const std::string behuz(static_cast<size_t>(std::max(0, NYCONFrek.BalMargo)), ' ');
  const std::string vonal = behuz + std::string(98, '-');
  std::string szukites;
  if (!o.irsz.empty() || o.munkaszamra) {
    szukites = "A kimutatás ";
    if (!o.irsz.empty()) szukites += "szűkítve \"" + o.irsz + "\" irányítószámra";
    if (!o.irsz.empty() && o.munkaszamra) szukites += ", ";
    if (o.munkaszamra) szukites += " munkaszámra bontva";
  }
  Paginator lap(
      LapKeret(NYCONFrek), szukites.empty() ? 5 : 6,
      [&](int oldal) {
        FejlecIras();
        NyomtatFile.WriteLn(NyomtKod1 + behuz + "Havi könyvelés feladás " + AdatEv + ". év " + std::to_string(o.honap) +
                            ". hó" + NyomtKod2 + "   Dátum: " + MunkaDatum + " Oldal:" +
                            JobbraIgazit(std::to_string(oldal), 2));
        if (!szukites.empty()) NyomtatFile.WriteLn(NyomtKod1 + szukites + NyomtKod2);
        NyomtatFile.WriteLn(NyomtKod6);
        NyomtatFile.WriteLn(behuz +
                            "Tartozik Követel Ktsg.hely  Jogcím  Munkaszám Megnevezés                               "
                            "Összesen Ft");
        NyomtatFile.WriteLn(vonal);
      },
      [&] { NyomtatFile.WriteLn(vonal); });
  for (const KONTSORtype& s : sorok) {
    const bool osszesito = s.kod.empty();
    const std::string szamlak = s.tartozik.empty() && s.kovetel.empty()
                                    ? BalraIgazit("Nincs beállítva!", 17)
                                    : BalraIgazit(s.tartozik, 8) + " " + BalraIgazit(s.kovetel, 8);
    const std::string sor = behuz + szamlak + " " + (osszesito ? std::string(9, ' ') : BalraIgazitVag(s.ktsghely, 9)) +
                            " " + Mezo8(s.kod) + " " + Mezo8(s.munkaszam) + " " +
                            // A group's line names the group: whole words read better than a cut one.
                            (osszesito ? BalraIgazitSzavanVag(s.nev, 40) : BalraIgazitVag(s.nev, 40)) + " " +
                            SzamFormaz(11, 0, s.osszeg) + " ";
    lap.Line(osszesito ? NyomtKod1 + sor + NyomtKod2 : sor);
    lap.BreakIfFull();
  }
  lap.Finish();
  NyomtatasVege();
}

KONTIROZtype KontirozRekord(const KONTSORtype& s, int honap) {
  KONTIROZtype r;
  r.honap = honap;
  r.kod = s.kod.substr(0, 7);
  r.nev = s.nev.substr(0, 42);
  r.osszeg = s.osszeg;
  r.munkaszam = s.munkaszam;
  r.tartozik = s.tartozik;
  r.kovetel = s.kovetel;
  return r;
}

void KontirExport(const std::vector<KONTSORtype>& sorok, int honap, bool osszesito, const std::string& utvonal) {
  ReplaceFileByWriting(utvonal + "KONTIROZ.DTA", KONTIROZtype::kSize, [&](RecordFile& f) {
    for (const KONTSORtype& s : sorok) {
      if (s.kod.empty() != osszesito) continue;
      KONTIROZtype r = KontirozRekord(s, honap);
      f.Write(r);
    }
  });
}
