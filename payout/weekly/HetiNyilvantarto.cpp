#include "payout/weekly/HetiNyilvantarto.h"

#include <tuple>
#include <vector>

#include "core/files/AdatFajlok.h"
#include "core/files/FajlSzolgaltatasok.h"
#include "core/files/RecordFile.h"
#include "core/print/NyomtUnit.h"
#include "core/print/Tablazat.h"
#include "core/runtime/RunState.h"
#include "core/text/QFuggvenyekUnit.h"
#include "masterdata/AdatFajlok.h"
#include "masterdata/domain/DolgozoNevek.h"
#include "masterdata/domain/JogviszonyMunka.h"
#include "masterdata/domain/SzemelySzovegek.h"
#include "masterdata/sorts/TRendezForm.h"
#include "payout/Penzszabalyok.h"
#include "payout/weekly/HetiBerTar.h"
#include "payroll/NyersRekordok.h"
#include "ui/Messages.h"

namespace {

// Serial, employee, name and job; the pay date and its amounts; what was withdrawn and when. The
// three groups are framed apart.
const std::vector<Oszlop> kOszlopok{
    {3, Igazitas::Jobb, -1, "  "}, {4, Igazitas::Jobb},  {30, Igazitas::BalVag}, {20, Igazitas::BalVag},
    {10, Igazitas::Bal, -1, Oszlop::Vonal}, {10, Igazitas::Jobb, 0}, {10, Igazitas::Jobb, 0},
    {10, Igazitas::Jobb, 0}, {10, Igazitas::Jobb, 0}, {10, Igazitas::Jobb, 0, Oszlop::Vonal},
    {10, Igazitas::Bal},
};

}  // namespace

void HetiElszamoloTabla(const std::string& kezd, const std::string& vege) {
  NyomtatasKezdes();
  // The master files are kept as their bytes and decoded when an item needs them; the items are
  // passed once. Of the employees only the names are kept: their long records, held whole, are
  // most of what a large office's ledger would read into memory.
  const NyersRekordok<JVtype> jogviszonyok(FrissHelyiMasolat(Utvonal(kJOGVISZfajl)));
  const DolgozoNevek dolgozok = DolgozoNevek::Beolvasas(FrissHelyiMasolat(Utvonal(kDOLGOZOKfajl)));
  const NyersRekordok<DBtype> szamlak(FrissHelyiMasolat(Utvonal(kDOLGBANKfajl)));
  const NyersRekordok<JVMtype> bejegyzesek(FrissHelyiMasolat(Utvonal(kJOGVMUNKfajl)));
  const std::string masolat = FrissHelyiMasolat(EvFajl("HETIBER.DTA"));
  HETIBERrendezes(masolat);
  ui::Ablak<TRendezForm>().Show();

  static const size_t kJSsz = EgeszMezoHelye<JVtype>("ssz"), kJJv = EgeszMezoHelye<JVtype>("jvssz"),
                      kBSsz = EgeszMezoHelye<DBtype>("ssz"),
                      kMSsz = EgeszMezoHelye<JVMtype>("ssz");
  const RendezettHelyek<std::tuple<int32_t, int32_t>> jvIndex(jogviszonyok.size(), [&](size_t i) {
    return std::make_tuple(jogviszonyok.Egesz(i, kJSsz), jogviszonyok.Egesz(i, kJJv));
  });
  const RendezettHelyek<int32_t> szamlaIndex(szamlak.size(), [&](size_t i) { return szamlak.Egesz(i, kBSsz); });
  const RendezettHelyek<int32_t> jvmIndex(bejegyzesek.size(), [&](size_t i) { return bejegyzesek.Egesz(i, kMSsz); });

  const std::string cim = kezd + " - " + vege + " időszakban";
  TablaLeiras leiras(kOszlopok, NYCONFrek.Maxsor, 14);
  leiras.fekvo = true;
  leiras.fejlec = [&cim](TablaJelentes& t, int oldal) {
    FejlecIras();
    // Bold in the normal size: in the large size the title is wider than a landscape page and its
    // height pushes the page totals off the paper.
    NyomtatFile.WriteLn(NyomtKod7 + NyomtKod1 + "  Heti bér(előleg) elszámolás " + cim + NyomtKod2);
    NyomtatFile.WriteLn();
    NyomtatFile.WriteLn(NyomtKod6 + std::string(110, ' ') + " Nyomtatva: " + MunkaDatum + " Oldal: " +
                        JobbraIgazit(std::to_string(oldal), 2));
    const Oszlopok& c = t.KeretCellai();
    t.Kerete().Vonal(nullptr, &c);
    t.Kerete().Sor(c, {"                       Dolgozó adatai", "               Adott havi tételek adatai",
                       "       Visszavonva    "});
    t.Kerete().Sor(c, {"SSz NySz Név                            FEOR és munkakör",
                       " Kifizetés   Elszámolt    Levonás     Utalva    Pénztár ", "     Összeg   Dátuma  "});
    t.Kerete().Vonal(&c, &c);
  };
  // Every page ends with the totals so far, from the first page on.
  leiras.lablec = [](TablaJelentes& t) {
    const Oszlopok& c = t.KeretCellai();
    t.Kerete().Vonal(&c, &c);
    NyomtatFile.WriteLn(SorSzoveg(t.Oszlopai(), t.OsszegErtekek(t.Halmozott(), "Összesen:", 4)));
    t.Kerete().Vonal(&c, nullptr);
    NyomtatFile.Write(NyomtKod6);
  };
  TablaJelentes tabla(leiras);

  int sorszam = 1;
  bool megszakitva = false;
  // What the last item's employee and relationship gave, for the next item of the same.
  int64_t jvHely = -1;
  int32_t sajatSsz = 0;
  bool vanSajat = false;
  JVtype jogviszony;
  std::vector<JVMtype> sajat;
  std::vector<DBtype> sajatSzamlak;
  ForEachRecord(masolat, HBtype::kSize, [](int64_t) {}, [&](const uint8_t* p) {
    if (megszakitva) return;
    HBtype t;
    t.FromBytes(p);
    tabla.Nyit();
    if (t.datum < kezd || t.datum > vege) return;
    const int64_t jv = jvIndex.Elso({t.ssz, t.jvssz});
    if (jv < 0) {
      if (ui::YesNo("Súlyos hiba! Nem találom a jogviszonyt (" + std::to_string(t.ssz) + "/" +
                    std::to_string(t.jvssz) + ")! Ennek ellenére folytassam?"))
        return;
      ui::ShowMessage("A művelet megszakítva!");
      megszakitva = true;
      return;
    }
    const std::string* dolgozoNeve = dolgozok.Nev(t.ssz);
    if (!dolgozoNeve) {
      ui::ShowMessage("Súlyos hiba! Nem találom a dolgozó alap adatait (" + std::to_string(t.ssz) +
                      ")! Hívja az ügyfélszolgálatot!");
      return;
    }
    if (jv != jvHely) {
      jogviszony = jogviszonyok[static_cast<size_t>(jv)];
      jvHely = jv;
    }
    if (!vanSajat || sajatSsz != t.ssz) {
      sajat.clear();
      for (auto [it, v] = jvmIndex.Mind(t.ssz); it != v; ++it) sajat.push_back(bejegyzesek[it->second]);
      sajatSzamlak.clear();
      for (auto [it, v] = szamlaIndex.Mind(t.ssz); it != v; ++it) sajatSzamlak.push_back(szamlak[it->second]);
      sajatSsz = t.ssz;
      vanSajat = true;
    }
    // The job the employee held on the pay date.
    const JVMtype munka = ErvenyesMunka(jogviszony, t.datum, sajat);

    tabla.Sor({sorszam, t.ssz, *dolgozoNeve, Levag(munka.FEOR) + " " + munka.munkakor, t.datum, t.elszam,
               t.adojarulek + t.levonas, t.utalva, HetiKeszpenz(t), t.visszavont, t.vvdatum});
    ++sorszam;
    if (t.utalva != 0) {
      for (const DBtype& b : sajatSzamlak) {
        if (!BankszamlaErvenyes(b, jogviszony, t.datum.substr(0, 7))) continue;
        // The account under the name, the bank under the amounts.
        tabla.Szoveg(tabla.Kerete().SorSzoveg(
            tabla.KeretCellai(), {std::string(9, ' ') + BalraIgazitVag(SzamlaszamKiirva(b.szla), 51), BalraIgazitVag(b.bnev, 56), ""}));
      }
    }
    tabla.ToresHaTele(1);
  });
  tabla.Vege();
  NyomtatasVege();
  ui::Ablak<TRendezForm>().Close();
  NyomtatasMutatas();
}
