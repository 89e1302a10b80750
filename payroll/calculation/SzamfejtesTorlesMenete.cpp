#include "payroll/calculation/SzamfejtesTorlesMenete.h"

#include <algorithm>
#include <map>

#include "core/company/HasznalatiNaplo.h"
#include "core/files/CompanyLock.h"
#include "core/files/FajlSzolgaltatasok.h"
#include "core/files/RecordFile.h"
#include "core/files/ValtozasNaplo.h"
#include "core/runtime/RunState.h"
#include "core/text/QFuggvenyekUnit.h"
#include "payroll/calculation/THMIDtorlesForm.h"
#include "payroll/engine/HaviSzochoDontes.h"
#include "payroll/engine/Rogzites.h"
#include "payroll/results/Eredmenyek.h"
#include "payroll/results/NettoKifizetes.h"
#include "ui/Messages.h"

std::function<BankiFeladasok(int honap, const BJtype& r)> SzamfejtesBankiFeladasai;

namespace {

// The batches by their header files, joined.
std::string FeladasNevek(const BankiFeladasok& feladasok) {
  std::string nevek;
  for (const auto& [f, _] : feladasok) nevek += (nevek.empty() ? "" : ", ") + f;
  return nevek;
}

}  // namespace

bool SzamfejtesTorlesMenete(int honap, int64_t pozicio, const BJtype& listazott, const JVtype& jv,
                            const std::string& mi) {
  if (pozicio < 0) {
    ui::ShowMessage("Először válasszon egy számfejtést!");
    return false;
  }
  const BJtype& r = listazott;
  // A calculation whose pay a bank batch holds is money the bank may already have: the clerk
  // hears which batch before deleting it (a corrected calculation is then asked about by the
  // next batch).
  const auto feladasai = [&] {
    return SzamfejtesBankiFeladasai ? SzamfejtesBankiFeladasai(honap, r) : BankiFeladasok{};
  };
  BankiFeladasok feladasok = feladasai();
  Torles t;
  std::string befejezetlen;  // the failure past the delete's commit, when there was one
  bool munkaidotIs = false;
  std::vector<std::string> elkuldottValtozott;  // sent calculations whose payable the deletion moved
  for (;;) {
    std::string kerdes = "Biztosan töröljem?";
    // What went is named: a garnishment sent while the pay went in cash is no pay the bank has.
    if (std::all_of(feladasok.begin(), feladasok.end(), [](const auto& f) { return f.second.empty(); })) {
      if (!feladasok.empty())
        kerdes = "A számfejtés utalását már tartalmazza a(z) " + FeladasNevek(feladasok) +
                 " banki feladás, így a bank megkaphatta.\rBiztosan töröljem?";
    } else {
      kerdes = "A számfejtés alábbi utalásait már tartalmazza banki feladás, így a bank megkaphatta:";
      for (const auto& [f, mi] : feladasok) kerdes += "\r" + f + ": " + (mi.empty() ? "a bér" : mi);
      kerdes += "\rBiztosan töröljem?";
    }
    if (!ui::ConfirmDelete(kerdes, mi)) return false;
    auto& megerosites = ui::Ablak<THMIDtorlesForm>();
    megerosites.ShowModal();
    // Closed either way the delete goes on; the answer only decides the working time.
    munkaidotIs = megerosites.ok;
    // What was sent is read again under the lock the delete holds: a colleague's batch made while
    // the questions stood is named, and the clerk asked again, before anything is deleted.
    ExclusiveLock zar(CegUtvonal());
    if (BankiFeladasok most = feladasai(); most != feladasok) {
      feladasok = std::move(most);
      continue;
    }
    // A remaining calculation whose payable the deletion moves, and whose pay a batch already
    // holds, was sent at its old figure: the clerk hears it with the deletion, not only if he
    // happens to make another batch of the month.
    const auto fizetendok = [&] {
      std::map<int32_t, double> m;
      if (SzamfejtesBankiFeladasai)
        for (const BJtype& x : ReadAllRecords<BJtype>(BERJutvonal(honap)))
          if (x.ssz == r.ssz && x.jvssz == r.jvssz && x.hanyadik != r.hanyadik) m[x.hanyadik] = Kerekit(0, NettoKifizetendo(x));
      return m;
    };
    const std::map<int32_t, double> elotte = fizetendok();
    try {
      t = SzamfejtesTorlese(honap, pozicio, r, munkaidotIs);
    } catch (const ElkotelezettValtozasHiba& e) {
      t.eredmeny = TorlesEredmeny::Torolve;
      befejezetlen = e.Eredeti();
    }
    if (t.eredmeny == TorlesEredmeny::Torolve && befejezetlen.empty())
      for (const auto& [szam, most] : fizetendok()) {
        const auto volt = elotte.find(szam);
        if (volt == elotte.end() || volt->second == most) continue;
        BJtype masik = r;
        masik.hanyadik = szam;
        const BankiFeladasok feladasai = SzamfejtesBankiFeladasai(honap, masik);
        if (feladasai.empty()) continue;
        const std::string nevek = FeladasNevek(feladasai);
        elkuldottValtozott.push_back(std::to_string(szam) + ". számfejtés: a fizetendő " +
                                     SzamTagol(0, '\'', volt->second) + " Ft helyett " + SzamTagol(0, '\'', most) +
                                     " Ft, az utalását már tartalmazza: " + nevek);
      }
    break;
  }
  if (t.eredmeny == TorlesEredmeny::Lezart) {
    ui::ShowMessage("A számfejtés hónapját közben lezárták, a számfejtés nem törölhető!");
    return false;
  }
  if (t.eredmeny == TorlesEredmeny::Nincs) {
    ui::ShowMessage("A kiválasztott számfejtés már nincs meg a havi adatok között (közben törölhették), nem töröltem semmit.");
    return true;  // the list is out of date either way
  }
  HNirasValtozasUtan("Számfejtés törlése: (" + std::to_string(r.ssz) + "/" + std::to_string(r.jvssz) + ") " + jv.azon);
  if (!befejezetlen.empty())
    ui::ShowMessage("A számfejtést töröltem, de a fájlokba írását nem tudtam befejezni:\n" + befejezetlen +
                    "\nA program a törlést a cég következő megnyitásakor vagy a következő rögzítés előtt befejezi.");
  else {
    std::string uzenet = munkaidotIs ? "A számfejtést és a beállított munkaidő adatot töröltem." : "A számfejtést töröltem.";
    if (const std::string u = UjraertekeltSzoveg(t.ujraertekelt); !u.empty())
      uzenet += "\r" + u;
    ui::ShowMessage(uzenet);
  }
  // A remaining calculation whose withholding moved is named, with its figures before and after.
  for (const std::string& u : t.ujraertekelve) ui::ShowMessage(u);
  if (!elkuldottValtozott.empty())
    ui::ShowMessage("Figyelem! A törlés megváltoztatta az alábbi számfejtés fizetendőjét, pedig a bank a korábbi "
                    "összeget kaphatta meg; a különbözetet vagy a túlfizetést a hónap következő banki feladása "
                    "megnevezi:\r" + ui::Felsorolas(elkuldottValtozott, 20, "\r", "számfejtés"));
  // The deletion stands; a copy that cannot be refreshed after it is told about on its own, and
  // the list is not filled from it.
  FileHelyire(BERJutvonal(honap));
  FileHelyire(BERDutvonal(honap));
  return true;
}
