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

// Whether only the pay of a calculation went, whichever batches hold it.
bool CsakBer(const BankiFeladasok& feladasok) {
  return std::all_of(feladasok.begin(), feladasok.end(), [](const auto& f) { return f.second.empty(); });
}

// What of the calculation each batch holds, the batches joined by `kozott`.
std::string FeladasTartalma(const BankiFeladasok& feladasok, const std::string& kozott) {
  std::string s;
  for (const auto& [f, mi] : feladasok) s += (s.empty() ? "" : kozott) + f + ": " + (mi.empty() ? "a bér" : mi);
  return s;
}

// Whether a batch holds the calculation's pay (`dontes` empty) or its garnishment of decision `dontes`.
bool Elkuldve(const BankiFeladasok& feladasok, const std::string& dontes) {
  return std::any_of(feladasok.begin(), feladasok.end(), [&](const auto& f) {
    const std::string& mi = f.second;
    if (dontes.empty()) return mi.empty() || mi == "a bér" || mi.starts_with("a bér, ");
    return mi.find("a(z) " + dontes + " letiltás") != std::string::npos;
  });
}

// A remaining calculation's money as the deletion may move it: its payable and what it deducted for
// each garnishment.
struct Penzei {
  double fizetendo = 0;
  std::map<std::string, double> letiltasok;
  int32_t modszer = 0;  // its kind: a one-off's pay is other money than the relationship's pay
};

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
  std::vector<std::string> elkuldottValtozott;  // sent calculations whose sent money the deletion moved
  bool letiltasMozdult = false;                 // a sent garnishment among them
  for (;;) {
    std::string kerdes = "Biztosan töröljem?";
    // What went is named: a garnishment sent while the pay went in cash is no pay the bank has.
    if (CsakBer(feladasok)) {
      if (!feladasok.empty())
        kerdes = "A számfejtés utalását már tartalmazza a(z) " + FeladasNevek(feladasok) +
                 " banki feladás, így a bank megkaphatta.\rBiztosan töröljem?";
    } else {
      kerdes = "A számfejtés alábbi utalásait már tartalmazza banki feladás, így a bank megkaphatta:\r" +
               FeladasTartalma(feladasok, "\r") + "\rBiztosan töröljem?";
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
    const auto penzek = [&] {
      std::map<int32_t, Penzei> m;
      if (SzamfejtesBankiFeladasai)
        for (const BJtype& x : ReadAllRecords<BJtype>(BERJutvonal(honap)))
          if (x.ssz == r.ssz && x.jvssz == r.jvssz && x.hanyadik != r.hanyadik)
            m[x.hanyadik] = {Kerekit(0, NettoKifizetendo(x)), SzamfejtesLevonasai(honap, x), x.modszer};
      return m;
    };
    const std::map<int32_t, Penzei> elotte = penzek();
    try {
      t = SzamfejtesTorlese(honap, pozicio, r, munkaidotIs);
    } catch (const ElkotelezettValtozasHiba& e) {
      t.eredmeny = TorlesEredmeny::Torolve;
      befejezetlen = e.Eredeti();
    }
    if (t.eredmeny == TorlesEredmeny::Torolve && befejezetlen.empty())
      for (const auto& [szam, most] : penzek()) {
        const auto volt = elotte.find(szam);
        if (volt == elotte.end()) continue;
        BJtype masik = r;
        masik.hanyadik = szam;
        masik.modszer = most.modszer;
        const BankiFeladasok feladasai = SzamfejtesBankiFeladasai(honap, masik);
        if (feladasai.empty()) continue;
        // Only money a batch holds and the deletion moved is money the bank may have at its old
        // figure: a pay paid in cash moving beside a sent garnishment is no concern of the bank's.
        const auto ft = [](double v) { return SzamTagol(0, '\'', v) + " Ft"; };
        std::vector<std::string> mozdult;
        if (volt->second.fizetendo != most.fizetendo && Elkuldve(feladasai, ""))
          mozdult.push_back("a fizetendő " + ft(volt->second.fizetendo) + " helyett " + ft(most.fizetendo));
        std::map<std::string, double> dontesek = volt->second.letiltasok;
        dontesek.insert(most.letiltasok.begin(), most.letiltasok.end());
        for (const auto& par : dontesek) {
          const std::string& dontes = par.first;
          const auto ertek = [&](const Penzei& p) {
            const auto it = p.letiltasok.find(dontes);
            return it == p.letiltasok.end() ? 0.0 : it->second;
          };
          if (ertek(volt->second) != ertek(most) && Elkuldve(feladasai, dontes)) {
            mozdult.push_back("a(z) " + dontes + " letiltás " + ft(ertek(volt->second)) + " helyett " + ft(ertek(most)));
            letiltasMozdult = true;
          }
        }
        if (mozdult.empty()) continue;
        std::string u = std::to_string(szam) + ". számfejtés: ";
        for (size_t i = 0; i < mozdult.size(); ++i) u += (i ? ", " : "") + mozdult[i];
        if (CsakBer(feladasai)) u += ", az utalását már tartalmazza: " + FeladasNevek(feladasai);
        else u += ", a banki feladás már tartalmazza: " + FeladasTartalma(feladasai, "; ");
        elkuldottValtozott.push_back(std::move(u));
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
    // Every calculation the deletion worked again, this month's and the later months', named in
    // the same box with its figures before and after: one box, not one for each.
    if (!t.ujraertekelve.empty()) uzenet += "\r" + ui::Felsorolas(t.ujraertekelve, 20, "\r", "számfejtés");
    ui::ShowMessage(uzenet);
  }
  if (!befejezetlen.empty() && !t.ujraertekelve.empty())
    ui::ShowMessage(ui::Felsorolas(t.ujraertekelve, 20, "\r", "számfejtés"));
  if (!elkuldottValtozott.empty())
    ui::ShowMessage("Figyelem! A törlés megváltoztatta az alábbi számfejtés " +
                    std::string(letiltasMozdult ? "elküldött utalásainak összegét" : "fizetendőjét") +
                    ", pedig a bank a korábbi összeget kaphatta meg; a különbözetet vagy a túlfizetést a hónap következő banki feladása "
                    "megnevezi:\r" + ui::Felsorolas(elkuldottValtozott, 20, "\r", "számfejtés"));
  // The deletion stands; a copy that cannot be refreshed after it is told about on its own, and
  // the list is not filled from it.
  FileHelyire(BERJutvonal(honap));
  FileHelyire(BERDutvonal(honap));
  return true;
}
