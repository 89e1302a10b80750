#include "masterdata/groupraise/Beremeles.h"

#include "core/files/AdatUnit.h"
#include "core/files/CompanyLock.h"
#include "core/files/OpenForBlock.h"
#include "core/files/RekordMuveletek.h"
#include "core/files/Rekordok.h"
#include "core/print/NyomtUnit.h"
#include "core/runtime/RunState.h"
#include "core/text/QFuggvenyekUnit.h"
#include "core/print/NyomtathatoSzoveg.h"
#include "masterdata/AdatFajlok.h"
#include "masterdata/domain/JogviszonyMunka.h"
#include "masterdata/domain/SzemelySzovegek.h"
#include "masterdata/relationships/JogviszonyAdatok.h"
#include "platform/Encoding.h"
#include "ui/Messages.h"

const char* const kBeremelesFejsor = "Jkód SSz. Dolgozó neve              Munkakör        Jelenlegi bér";

namespace {

bool Alapber(const JRtype& r, int32_t ssz, int32_t jvssz) {
  return r.ssz == ssz && r.jvssz == jvssz && r.kod.rfind("1101", 0) == 0;
}

// The employee into `DOLGOZOKrek`; a missing one is reported and leaves an empty record of the code,
// so no other person's data stand in for it.
void DolgozoKeres(const std::vector<DOLGOZOKtype>& dolgozok, int32_t ssz) {
  for (const DOLGOZOKtype& d : dolgozok)
    if (d.ssz == ssz) {
      DOLGOZOKrek = d;
      return;
    }
  ui::ShowMessage("Súlyos hiba! Nem találom a dolgozó alap adatait! Hívja az ügyfélszolgálatot!");
  DOLGOZOKalapertek();
  DOLGOZOKrek.ssz = ssz;
}

std::string F(const std::string& s) { return NyomtKod1 + s + NyomtKod2; }

}  // namespace

std::vector<BeremelesSor> BeremelesLista() {
  std::vector<BeremelesSor> v;
  JOGVISZfile.Assign(EvFajl("JOGVISZ.DTA"));
  JOGVISZnyitas();
  DOLGOZOKfile.Assign(EvFajl("DOLGOZOK.DTA"));
  DOLGOZOKnyitas();
  JOGCfile.Assign(EvFajl("BERTABLA.DTA"));
  JOGCnyitas();
  JOGVMUNKfile.Assign(EvFajl("JOGVMUNK.DTA"));
  JOGVMUNKnyitas();
  OpenForBlock jv(JOGVISZfile), dolg(DOLGOZOKfile), bt(JOGCfile), jvm(JOGVMUNKfile);
  const auto jogviszonyok = ReadAllRecords<JVtype>(JOGVISZfile);
  const auto dolgozok = ReadAllRecords<DOLGOZOKtype>(DOLGOZOKfile);
  const auto tetelek = ReadAllRecords<JRtype>(JOGCfile);
  for (const JVtype& j : jogviszonyok) {
    if (!DatumUres(j.kilep)) continue;
    DolgozoKeres(dolgozok, j.ssz);
    JOGVISZrek = j;
    JVMBetoltes(j.JVvege);
    BeremelesSor s{j.ssz, j.jvssz, 0, {}};
    for (const JRtype& t : tetelek)
      if (Alapber(t, j.ssz, j.jvssz)) {
        s.ber = t.erteke;
        break;
      }
    s.szoveg = JobbraIgazit(std::to_string(j.ssz), 4) + " " + JobbraIgazit(std::to_string(j.jvssz), 4) + " " +
               BalraIgazitVag(Levag(DolgozoNev()), 25) + " " + BalraIgazitVag(Levag(JOGVMUNKrek.munkakor), 15) + " " +
               SzamFormaz(10, 0, s.ber);
    v.push_back(s);
  }
  jvm.Close();
  bt.Close();
  dolg.Close();
  jv.Close();
  return v;
}

namespace {

// The writes of the raise; the relationships whose wage or job entry it changed go to `valtozott`.
int BeremelesIrasa(const std::vector<BeremelesKulcs>& kijelolt, const BeremelesOpciok& o,
                   std::vector<std::pair<int32_t, int32_t>>& valtozott) {
  // Many relationships' items change in one go: nobody else writes the company meanwhile.
  ExclusiveLock zar(CegUtvonal());
  JOGCfile.Assign(EvFajl("BERTABLA.DTA"));
  JOGVISZfile.Assign(EvFajl("JOGVISZ.DTA"));
  JOGVMUNKfile.Assign(EvFajl("JOGVMUNK.DTA"));
  JOGVMUNKnyitas();
  DOLGOZOKfile.Assign(EvFajl("DOLGOZOK.DTA"));
  DOLGOZOKnyitas();
  // The occupation-code table lies in W; no earlier window need have pointed its variable there.
  if (o.feorCsere) FEORTABLfile.Assign(WFajl("FEORTABL.DTA"));
  if (o.ertesito) NyomtatasKezdes();
  JOGVISZnyitas();
  JOGCnyitas();
  OpenForBlock jvm(JOGVMUNKfile), dolg(DOLGOZOKfile), jv(JOGVISZfile), bt(JOGCfile);
  const auto jogviszonyok = ReadAllRecords<JVtype>(JOGVISZfile);
  const auto dolgozok = ReadAllRecords<DOLGOZOKtype>(DOLGOZOKfile);
  int ertesitok = 0;
  for (const JVtype& j : jogviszonyok) {
    bool jelolt = false;
    for (const BeremelesKulcs& k : kijelolt) jelolt = jelolt || (k.ssz == j.ssz && k.jvssz == j.jvssz);
    // A relationship that has ended is never listed, so never changed.
    if (!jelolt || !DatumUres(j.kilep)) continue;
    JOGVISZrek = j;

    // The relationship's first job entry; one without entries has no code to replace.
    JOGVMUNKalapertek();
    std::string regiFeor;
    const KulcsEgyezes elsoBejegyzes = Kulcs<JVMtype>([&j](const JVMtype& m) { return m.ssz == j.ssz && m.jvssz == j.jvssz; });
    int64_t m = RekordUjrakeres(JOGVMUNKfile, -1, elsoBejegyzes);
    if (m >= 0) {
      JOGVMUNKfile.Seek(m);
      JOGVMUNKfile.Read(JOGVMUNKrek);
      regiFeor = JOGVMUNKrek.FEOR;
      if (o.feorCsere) {
        JOGVMUNKrek.FEOR = FEORnev(regiFeor).substr(0, 8);
        if (JOGVMUNKrek.FEOR != regiFeor) valtozott.emplace_back(j.ssz, j.jvssz);
        const int32_t jvmssz = JOGVMUNKrek.JVMssz;
        RekordVisszairas(JOGVMUNKfile, m, JOGVMUNKrek, Kulcs<JVMtype>([&j, jvmssz](const JVMtype& x) {
                           return x.ssz == j.ssz && x.jvssz == j.jvssz && x.JVMssz == jvmssz;
                         }));
      }
    }
    DolgozoKeres(dolgozok, j.ssz);

    const int64_t n = RekordUjrakeres(JOGCfile, -1, Kulcs<JRtype>([&j](const JRtype& r) { return Alapber(r, j.ssz, j.jvssz); }));
    if (n < 0) continue;
    JRtype r;
    JOGCfile.Seek(n);
    JOGCfile.Read(r);
    if (r.erteke != o.ujber) valtozott.emplace_back(j.ssz, j.jvssz);
    r.erteke = o.ujber;
    JOGCfile.Seek(n);
    JOGCfile.Write(r);
    if (!o.ertesito) continue;
    AtsorolasErtesito(regiFeor, o.ujber, o.hatalyba, o.kelt);
    ++ertesitok;
  }
  bt.Close();
  jv.Close();
  dolg.Close();
  jvm.Close();
  if (o.ertesito) NyomtatasVege();
  return ertesitok;
}

}  // namespace

int BruttoAllitas(const std::vector<BeremelesKulcs>& kijelolt, const BeremelesOpciok& o) {
  std::vector<std::pair<int32_t, int32_t>> valtozott;
  const int ertesitok = BeremelesIrasa(kijelolt, o, valtozott);
  // What the relationships' recorded calculations were decided from moved: they follow as a
  // single relationship's save has them follow, all in one change.
  JogviszonyokSzamfejteseiKovetese(valtozott, "A csoportos béremelés a rögzített számfejtéseket");
  return ertesitok;
}

void AtsorolasErtesito(const std::string& regiFeor, double ujber, const std::string& hatalyba, const std::string& kelt) {
  auto sor = [](const std::string& s) { NyomtatFile.WriteLn(s); };
  const DOLGOZOKtype& d = DOLGOZOKrek;
  const std::string munkakor = F(JOGVMUNKrek.munkakor);
  sor(NyomtKod8 + Kozepre("MUNKASZERZŐDÉS MÓDOSÍTÁS", 43) + NyomtKod9);
  sor("");
  sor("");
  sor(Kozepre("közös megegyezéssel", 86));
  sor(NyomtKod6);
  sor("      Amely létrejött egyrészről a(z)");
  sor("");
  sor("      " + F(NyomtathatoSzoveg(Levag(PELTArek.nev))));
  sor("      " + F(NyomtathatoSzoveg(Levag(PELTArek.irsz) + " " + Levag(PELTArek.varos) + " " + Levag(PELTArek.cim))));
  sor("      adószáma: " + F(PELTArek.adosz));
  sor("");
  sor("      mint Munkáltató, másrészről:");
  sor("");
  sor("      Név:              " + F(DolgozoNev()));
  sor("      Szül hely és idő: " + F(Levag(d.szulhely)) + " " + F(d.szulido));
  sor("      Anyja neve:       " + F(Levag(d.avez_nev) + " " + Levag(d.aker_nev)));
  sor("      Adóazonosító:     " + F(d.adoazon));
  sor("      TAJ száma:        " + F(d.tajszam));
  sor("      Lakcím:           " + F(AllandoLakcim()));
  const std::string uj = JOGVMUNKrek.FEOR;
  if (platform::UpperCase(Levag(regiFeor)) != platform::UpperCase(Levag(uj))) {
    sor("");
    sor("      Régi FEOR száma:  " + F(BalraIgazit(regiFeor, 8)) + "  Munkaköre: " + munkakor);
    sor("      Új FEOR száma:    " + F(BalraIgazit(uj, 8)) + "  Munkaköre: " + munkakor);
  } else {
    sor("      FEOR száma :      " + F(BalraIgazit(uj, 8)) + "  Munkaköre: " + munkakor);
  }
  sor("");
  sor("      mint Munkavállaló között a mai napon. A felek közt jelenleg fennálló munkaszerződés vonatkozó pontja");
  sor("      a következőképpen módosul:");
  sor("");
  sor("      Munkáltató a Munkavállalót " + hatalyba +
      " napjától  változatlan  munkakörben alkalmazza és alapbérét" + NyomtKod7);
  sor("");
  sor(F(Kozepre(SzamFormaz(8, 0, ujber) + " Ft-ra módosítja.", 86)));
  sor("");
  sor(NyomtKod6 + "      A szerződés többi pontja változatlan marad.");
  sor("");
  sor("");
  sor("      Kelt: " + BalraIgazit(NyomtathatoSzoveg(Levag(PELTArek.varos)) + ", " + kelt, 69));
  sor("");
  sor("");
  sor("               ____________________                      ____________________");
  sor("                    munkáltató                               munkavállaló    ");
  NyomtatFile.Lapdobas();
}
