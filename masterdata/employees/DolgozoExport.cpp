#include "masterdata/employees/DolgozoExport.h"

#include <cmath>

#include "core/files/AdatUnit.h"
#include "core/files/OpenForBlock.h"
#include "core/files/TextFile.h"
#include "core/runtime/RunState.h"
#include "core/text/QFuggvenyekUnit.h"
#include "masterdata/AdatFajlok.h"
#include "masterdata/codes/Kodtablak.h"

namespace {

// A spreadsheet splits at every ";" and runs a cell beginning with "=", "+", "-" or "@" as a
// formula, and one beginning with a TAB or CR as well (it reads past them): such a text gets the
// apostrophe the identifier columns already carry, and a value holding the separator or a quote
// is quoted, so it stays in its own cell as plain text.
std::string Cella(std::string v) {
  if (!v.empty() && (v[0] == '=' || v[0] == '+' || v[0] == '-' || v[0] == '@' || v[0] == '\t' || v[0] == '\r'))
    v = "'" + v;
  if (v.find_first_of(";\"\r\n") == std::string::npos) return v;
  std::string q = "\"";
  for (char c : v) {
    if (c == '"') q += '"';
    q += c;
  }
  return q + "\"";
}

struct ExportSor {
  std::string s;
  void Szam(int64_t v) { s += std::to_string(v) + ";"; }
  void Szoveg(const std::string& v) { s += Cella(Levag(v)) + ";"; }
  void Aposztrof(const std::string& v) { s += Cella("'" + Levag(v)) + ";"; }
  void Jelzo(bool v) { s += std::string(v ? "True" : "False") + ";"; }
  // Rounded as the export always has: halves to the even neighbour.
  void Egesz(double v) { s += std::to_string(KerekitParosra(v)) + ";"; }
  void Tetel(const Kodtabla& t, int index) { Szoveg(KodtablaTetel(t, index)); }
};

}  // namespace

std::string DolgozoExportFejlec() {
  return std::string("SSz;Adóazonosító;Neme;Állampolgárság;Adószám;Személyi szám;Nyugdíj státusz;Külföldi;Külf.állam;"
                     "Ingatlan tul.köz.;") +
         "Nyugdíjas törzsszám;Őstermelő ig.;Családi gazdaság;Vidékfejl.reg;TB fiz.adószáma;TB fiz.neve;Titulus;"
         "Vezetéknév;Keresztnév;" +
         "Előző titulus;Előző vez.név;Előző ker.név;Szül.vez.név;Szül.ker.név;Anyja vez.név;Anyja ker.név;Szül.hely;"
         "Szül.idő;TAJ szám;" +
         "ID kártya;Okt.azonosító;Áll.irszám;Áll.város;Áll.közter;Áll.köz.jell;Áll.házszám;Áll.épület;Áll.lh;"
         "Áll.szint;Áll.ajtó;" +
         "Lev.irszám;Lev.város;Lev.közter;Lev.köz.jell;Lev.házszám;Lev.épület;Lev.lh;Lev.szint;Lev.ajtó;" +
         "Tart.irszám;Tart.város;Tart.közter;Tart.köz.jell;Tart.házszám;Tart.épület;Tart.lh;Tart.szint;Tart.ajtó;" +
         "Telefon;Mobil;Szig.szám;Okm.fajta;Adózás mód;Betegszab;Táppémz;Köv.felülvizsg.;Csökk.munkakép.;Végzettség";
}

std::string DolgozoExportSor(const DOLGOZOKtype& d) {
  ExportSor s;
  s.Szam(d.ssz);
  s.Aposztrof(d.adoazon);
  s.Szam(d.neme);
  s.Szoveg(d.allamp);
  s.Aposztrof(d.adoszam);
  s.Aposztrof(d.szemszam);
  s.Tetel(NyugdijasStatuszTabla(), d.ny_fajta);
  s.Jelzo(d.kulfoldi);
  for (const std::string* t : {&d.kulf_all, &d.tul_adosz, &d.torzs_sz, &d.ostermsz, &d.csalgazd, &d.reg_szam,
                               &d.tbfiz_adosz, &d.tbfiz_nev, &d.titulus1, &d.vez_nev1, &d.ker_nev1, &d.titulus2,
                               &d.vez_nev2, &d.ker_nev2, &d.vez_nev3, &d.ker_nev3, &d.avez_nev, &d.aker_nev,
                               &d.szulhely, &d.szulido})
    s.Szoveg(*t);
  s.Aposztrof(d.tajszam);
  s.Aposztrof(d.IDkartya);
  s.Szoveg(d.okt_azon);
  const Kodtabla& jell = KozteruletJellegTabla();
  auto cim = [&](const std::string& irsz, const std::string& varos, const std::string& utca, int32_t jelleg,
                 std::initializer_list<const std::string*> tobbi) {
    s.Szoveg(irsz);
    s.Szoveg(varos);
    s.Szoveg(utca);
    s.Tetel(jell, jelleg);
    for (const std::string* t : tobbi) s.Szoveg(*t);
  };
  cim(d.all_irsz, d.all_varos, d.all_utca, d.all_jell, {&d.all_hazsz, &d.all_epul, &d.all_lh, &d.all_em, &d.all_ajto});
  cim(d.lev_irsz, d.lev_varos, d.lev_utca, d.lev_jell, {&d.lev_hazsz, &d.lev_epul, &d.lev_lh, &d.lev_em, &d.lev_ajto});
  cim(d.th_irsz, d.th_varos, d.th_utca, d.th_jell, {&d.th_hazsz, &d.th_epul, &d.th_lh, &d.th_em, &d.th_ajto});
  s.Szoveg(d.telefon);
  s.Szoveg(d.mobil);
  s.Aposztrof(d.szigszam);
  s.Tetel(SzigFajtaTabla(), d.szigfajta);
  s.Tetel(AdozasModTabla(), d.adozasmod);
  s.Egesz(d.betegszaz);
  s.Egesz(d.tappenzszaz);
  s.Szoveg(d.orvFelulv);
  s.Egesz(d.csokkszaz);
  if (d.isk_vegz > 0) s.Tetel(IskVegzTabla(), d.isk_vegz);
  return s.s;
}

std::string DolgozoExportIras() {
  const std::string path = CegUtvonal() + "/dolgozo_export.csv";
  DOLGOZOKfile.Assign(EvFajl("DOLGOZOK.DTA"));
  DOLGOZOKnyitas();
  OpenForBlock<RecordFile> dolgozok(DOLGOZOKfile);
  // Written beside and renamed in: the company folder is shared, and a colleague's export at the
  // same moment must not leave the file emptied or mixed.
  ReplaceTextFile(
      path,
      [&](TextFile& ki) {
        ki.WriteLn(DolgozoExportFejlec());
        DOLGOZOKfile.Seek(0);
        while (!DOLGOZOKfile.Eof()) {
          DOLGOZOKfile.Read(DOLGOZOKrek);
          ki.WriteLn(DolgozoExportSor(DOLGOZOKrek));
        }
      },
      false);
  dolgozok.Close();
  return path;
}
