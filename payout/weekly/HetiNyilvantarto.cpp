#include "payout/weekly/HetiNyilvantarto.h"

#include <tuple>
#include <vector>

#include "core/files/AdatFajlok.h"
#include "core/files/FajlSzolgaltatasok.h"
#include "core/files/RecordFile.h"
#include "core/files/RecordIndex.h"
#include "core/print/NyomtUnit.h"
#include "core/print/Tablazat.h"
#include "core/runtime/RunState.h"
#include "core/text/QFuggvenyekUnit.h"
#include "masterdata/AdatFajlok.h"
#include "masterdata/domain/JogviszonyMunka.h"
#include "masterdata/domain/SzemelySzovegek.h"
#include "masterdata/sorts/TRendezForm.h"
#include "payout/Penzszabalyok.h"
#include "payout/weekly/HetiBerTar.h"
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
  const auto jogviszonyok = ReadAllRecords<JVtype>(FrissHelyiMasolat(EvFajl("JOGVISZ.DTA")));
  const auto dolgozok = ReadAllRecords<DOLGOZOKtype>(FrissHelyiMasolat(EvFajl("DOLGOZOK.DTA")));
  const auto szamlak = ReadAllRecords<DBtype>(FrissHelyiMasolat(EvFajl("DOLGBANK.DTA")));
  const auto bejegyzesek = ReadAllRecords<JVMtype>(FrissHelyiMasolat(EvFajl("JOGVMUNK.DTA")));
  const std::string masolat = FrissHelyiMasolat(EvFajl("HETIBER.DTA"));
  HETIBERrendezes(masolat);
  const auto tetelek = ReadAllRecords<HBtype>(masolat);
  ui::Ablak<TRendezForm>().Show();

  const RecordIndex<std::tuple<int32_t, int32_t>> jvIndex(
      jogviszonyok, [](const JVtype& j) { return std::make_tuple(j.ssz, j.jvssz); });
  const RecordIndex<int32_t> dolgIndex(dolgozok, [](const DOLGOZOKtype& d) { return d.ssz; });
  const RecordIndex<int32_t> szamlaIndex(szamlak, [](const DBtype& b) { return b.ssz; });
  const RecordIndex<int32_t> jvmIndex(bejegyzesek, [](const JVMtype& m) { return m.ssz; });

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
  for (const HBtype& t : tetelek) {
    tabla.Nyit();
    if (t.datum < kezd || t.datum > vege) continue;
    const auto jv = jvIndex.First({t.ssz, t.jvssz});
    if (!jv) {
      if (ui::YesNo("Súlyos hiba! Nem találom a jogviszonyt (" + std::to_string(t.ssz) + "/" +
                    std::to_string(t.jvssz) + ")! Ennek ellenére folytassam?"))
        continue;
      ui::ShowMessage("A művelet megszakítva!");
      break;
    }
    const auto dolg = dolgIndex.First(t.ssz);
    if (!dolg) {
      ui::ShowMessage("Súlyos hiba! Nem találom a dolgozó alap adatait (" + std::to_string(t.ssz) +
                      ")! Hívja az ügyfélszolgálatot!");
      continue;
    }
    // The job the employee held on the pay date.
    std::vector<JVMtype> sajat;
    for (size_t i : jvmIndex.All(t.ssz)) sajat.push_back(bejegyzesek[i]);
    const JVMtype munka = ErvenyesMunka(jogviszonyok[*jv], t.datum, sajat);

    tabla.Sor({sorszam, t.ssz, DolgozoNev(dolgozok[*dolg]), Levag(munka.FEOR) + " " + munka.munkakor,
               t.datum, t.elszam, t.adojarulek + t.levonas, t.utalva, HetiKeszpenz(t), t.visszavont, t.vvdatum});
    ++sorszam;
    if (t.utalva != 0) {
      for (size_t i : szamlaIndex.All(t.ssz)) {
        if (!BankszamlaErvenyes(szamlak[i], jogviszonyok[*jv], t.datum.substr(0, 7))) continue;
        // The account under the name, the bank under the amounts.
        tabla.Szoveg(tabla.Kerete().SorSzoveg(
            tabla.KeretCellai(),
            {std::string(9, ' ') + BalraIgazitVag(szamlak[i].szla, 51), BalraIgazitVag(szamlak[i].bnev, 56), ""}));
      }
    }
    tabla.ToresHaTele(1);
  }
  tabla.Vege();
  NyomtatasVege();
  ui::Ablak<TRendezForm>().Close();
  NyomtatasMutatas();
}
