// Start-up and shutdown work of the main window that needs no drawing.
#include <unistd.h>

#include <cerrno>

#include <ctime>

#include "app/FoformUnit.h"
#include "core/files/AdatUnit.h"
#include "core/company/FelbehagyottMunkak.h"
#include "core/company/HasznalatiNaplo.h"
#include "core/files/FajlLetezes.h"
#include "core/files/FajlSzolgaltatasok.h"
#include "core/settings/AdatbazisFrissites.h"
#include "core/settings/AdatVerzio.h"
#include "core/runtime/Hozzaferes.h"
#include "core/text/QFuggvenyekUnit.h"
#include "core/settings/Telepites.h"
#include "core/files/IoError.h"
#include "core/files/OpenForBlock.h"
#include "core/files/Record.h"
#include "core/files/RecordFile.h"
#include "core/runtime/RunState.h"
#include "core/files/SzovegFajl.h"
#include "core/files/TextFile.h"
#include "maintenance/sysinfo/RendInfo.h"
#include "platform/Encoding.h"
#include "platform/KulsoFajl.h"
#include "platform/Os.h"
#include "platform/SajatJel.h"
#include "ui/Messages.h"

namespace os = platform::os;

std::string VerzioFelirat;
std::string InditasiMappa;
bool ProgramVegeKerve = false;
RecordFile KonyveltEvFile(5);

namespace {
// Set once this instance has created the run marker: only then is the marker ours to remove.
bool sajatFutasJelzo = false;

const bool kReset = [] {
  RegisterStateReset([] {
    VerzioFelirat.clear();
    ProgramVegeKerve = false;
    sajatFutasJelzo = false;
    KonyveltEvFile.Assign({});
    Kapcsolatok() = FoformKapcsolatok{};
  });
  return true;
}();

const char* const kFutasJelzo = "prfutsvx2.dta";


// Names the folder, the pointer file that named it and why it cannot be entered, so that the
// administrator knows what to mend.
void NemTalalomAMunkaKonyvtart(std::string mappa, const std::string& mutato, int err) {
  MunkaKonyvtar.clear();
  const std::string ok = err == ENOENT    ? "Nincs ilyen könyvtár."
                         : err == ENOTDIR ? "Ez nem könyvtár (vagy az útvonal egy része nem az)."
                         : err == EACCES || err == EPERM
                             ? "Nincs joga belépni a könyvtárba."
                             : IoError(IoCodeFromErrno(err, mappa), mappa).what();
  ui::ShowMessage("Nem találom a munka könyvtárt: \"" + mappa + "\", amelyet a(z) \"" + mutato +
                  "\" fájl első sora megad. " + ok);
  ProgramVege();
}

// Opens a one-integer file of P, creating it holding `kezdo` when missing.
// Whether the folder holds an entry of that name in any letter case, a link to nowhere included:
// such a name is no pointer file missing. A folder that cannot be listed cannot tell, and counts
// as holding it.
bool BejegyzesVan(const std::string& ut) {
  std::vector<std::string> nevek;
  if (os::ListDirChecked(os::DirName(ut), nevek)) return true;
  const std::string nev = os::BaseName(ut);
  for (const std::string& n : nevek)
    if (platform::SameTextNoCase(n, nev)) return true;
  return false;
}

// The pointer file is there but cannot be read. Written over with the program folder, it would
// move this workstation off the shared data for good: the start stops, and the file stays as it is.
std::string MunkadirHiba(const std::string& munkadir, int code) {
  const std::string eleje = "A munka könyvtárt megadó \"" + munkadir + "\" ";
  const std::string vege = " A fájlt nem írtam felül, a program nem indul el. Javítsa vagy törölje, és indítsa újra a "
                           "programot: ha nincs ilyen fájl, a program létrehozza a szokásos tartalommal.";
  if (code == IoCodeFromErrno(os::kNemKozonsegesFajl))
    return eleje + "nem közönséges fájl, hanem cső (FIFO), eszköz vagy más különleges bejegyzés, így nem olvasom be." + vege;
  if (os::DirExists(munkadir)) return eleje + "nem fájl, hanem mappa, így nem olvasom be." + vege;
  // A link is never followed, so one that leads to a file is told apart from one to nowhere only
  // by whether anything stands at its end.
  if (code == IoCodeFromErrno(os::kHivatkozas) && os::FileExists(munkadir))
    return eleje + "hivatkozás (link), amely máshová mutat, így nem olvasom be." + vege;
  if (code == iocode::FileNotFound || code == IoCodeFromErrno(os::kHivatkozas))
    return eleje + "nem létező helyre mutató hivatkozás, így nem olvasom be, és a célját sem hozom létre." + vege;
  if (code == iocode::SerultFajl)
    return eleje + "fájl sérült: első sora hosszabb 64 KB-nál, így nem olvasom be." + vege;
  if (code == iocode::NulBajtosSor)
    return eleje + "fájl sérült: első sorában nulla (NUL) bájt áll, így nem olvasom be." + vege;
  return "Hiba olvasáskor \"" + munkadir + "\" (I/O error " + std::to_string(code) + ": " + IoCodeText(code) +
         ")\nA munka könyvtárt megadó fájl nem olvasható." + vege +
         " Ha a hiba elmúlik (például a lemez vagy a hálózat újra elérhető), elég újraindítani.";
}

void EgeszFajlNyitas(RecordFile& f, int32_t kezdo) {
  OpenOrCreate(f, IOEredmeny, [&](RecordFile& uj) {
    uint8_t b[4];
    rec::PutI32(b, kezdo);
    uj.WriteRaw(b);
  });
}
}  // namespace

std::string TelepitesiMappa() {
  if (Kapcsolatok().telepitesiMappa) return Kapcsolatok().telepitesiMappa();
  return TelepitesiBeallitas("telepitesi_konyvtar", InditasiMappa);
}

FoformKapcsolatok& Kapcsolatok() {
  static FoformKapcsolatok k;
  return k;
}

void ProgramVege() {
  FutasJelzoTorles();
  ProgramVegeKerve = true;
  if (Kapcsolatok().alkalmazasLeallitas) Kapcsolatok().alkalmazasLeallitas();
}

bool TelepitesOlvashato() {
  ProgramKonyvtar = os::CurrentDir();
  // Settings that cannot be read are no settings missing: the start stops and says which file.
  if (const std::string hiba = TelepitesiFajlHiba(); !hiba.empty()) {
    ui::ShowMessage(hiba);
    ProgramVege();
    return false;
  }
  return true;
}

void MunkadirBeolvas(bool& vegzett) {
  vegzett = false;
  if (!TelepitesOlvashato()) return;
  // A misspelt key would be passed over without a word, its setting silently not in force.
  if (const std::vector<std::string> ismeretlen = IsmeretlenBeallitasok(); !ismeretlen.empty()) {
    std::string szoveg;
    for (const std::string& s : ismeretlen) szoveg += (szoveg.empty() ? "" : "\n") + s;
    ui::ShowMessage(szoveg);
  }
  // Personal data: what this installation creates is shared through a group, never with everyone.
  if (const std::string hiba = AdatJogokBeallitasa(); !hiba.empty()) ui::ShowMessage(hiba);
  MunkaKonyvtar = ProgramKonyvtar;
  std::string vissza = ProgramKonyvtar;

  const std::string munkadir = PFajl("MUNKADIR.TXT");
  std::string sor;
  // Only a pointer file that is not there is made; one that is there but cannot be read is told,
  // never written over.
  if (const int code = ElsoSorOlvasas(munkadir, sor); code != 0 && (code != iocode::FileNotFound || BejegyzesVan(munkadir))) {
    ui::ShowMessage(MunkadirHiba(munkadir, code));
    ProgramVege();
    return;
  } else if (code != 0) {
    // Another workstation starting from this folder at the same moment may have made it with
    // the folder it was pointed at: what it wrote stands, and is what this one reads.
    const std::string elsoSor = MunkaKonyvtar + "\r\n";
    CreateWithRecordsIfAbsent(munkadir, static_cast<int>(elsoSor.size()), [&](RecordFile& uj) {
      uj.WriteRaw(reinterpret_cast<const uint8_t*>(elsoSor.data()));
    });
    if (int code = ElsoSorOlvasas(munkadir, sor)) throw IoError(code, munkadir);
  }
  MunkaKonyvtar = sor;

  if (FejlesztoGep()) {
    ProgramKonyvtar = TelepitesiMappa();
    vissza = ProgramKonyvtar;
  }
  LokalisMod = false;

  if (int err = os::ChangeDir(MunkaKonyvtar)) {
    const std::string tartalek = PFajl("MUNKAD_2.TXT");
    // A fallback pointer that exists but cannot be read ends the start like a missing one:
    // going on with an unreachable working folder would only make every opener fail.
    if (!FajlVan(tartalek) || ElsoSorOlvasas(tartalek, sor) != 0) {
      NemTalalomAMunkaKonyvtart(MunkaKonyvtar, munkadir, err);
      return;
    }
    MunkaKonyvtar = sor;
    vissza = os::CurrentDir();
    if (int err2 = os::ChangeDir(MunkaKonyvtar)) {
      NemTalalomAMunkaKonyvtart(MunkaKonyvtar, tartalek, err2);
      return;
    }
    LokalisMod = true;
  }
  if (int err = os::ChangeDir(vissza)) throw IoError(IoCodeFromErrno(err, vissza), vissza);

  CegKonyvtar = "00000000";
  AdatEv = "2015";
  const std::string telepites = TelepitesiMappa();
  if (!platform::SameTextNoCase(ProgramKonyvtar, telepites))
    ui::ShowMessage("Figyelem! A program nem a helyéről (" + telepites + ") fut! Hívja a forgalmazót!\nSaját útvonal : \"" +
                    ProgramKonyvtar + "\"");
  vegzett = true;
}

namespace {
// The size of the file at `ut`, -1 when there is none; a look that gives no answer throws.
int64_t MeretHaVan(const std::string& ut) {
  if (!FajlVan(ut)) return -1;
  int64_t meret = 0;
  if (int err = os::FileSize(ut, meret)) throw IoError(IoCodeFromErrno(err, ut), ut, os::Op::Stat);
  return meret;
}
}  // namespace

bool SzallitottFajlokBiztositasa() {
  // The catalogue is never shipped empty; the other tables may be (the occupation cross table).
  const std::string katalogus = "JOGC" + AdatEv + ".DTA";
  std::vector<std::string> nevek = {katalogus};
  for (std::string& n : ReferenciaFajlok()) nevek.push_back(std::move(n));
  const bool kulon = !platform::SameTextNoCase(ProgramKonyvtar, MunkaKonyvtar);
  std::vector<std::string> hianyzik;
  for (const std::string& nev : nevek) {
    const std::string w = WFajl(nev);
    const int64_t wMeret = MeretHaVan(w);
    if (wMeret > 0) continue;
    // An empty file in the working folder may be one an opening made for want of the shipped one:
    // the program folder's copy takes its place.
    const int64_t pMeret = kulon ? MeretHaVan(PFajl(nev)) : -1;
    if (pMeret > 0 || (pMeret == 0 && wMeret < 0)) {
      if (!FileMasolas(PFajl(nev), w, false)) hianyzik.push_back(nev);
      continue;
    }
    if (wMeret < 0 || nev == katalogus) hianyzik.push_back(nev);
  }
  if (hianyzik.empty()) return true;
  std::string lista;
  for (const std::string& n : hianyzik) lista += (lista.empty() ? "" : ", ") + n;
  const std::string hol = kulon ? "sem a munka könyvtárban (" + MunkaKonyvtar + "), sem a program könyvtárában (" +
                                      ProgramKonyvtar + ")"
                                : "a program könyvtárában (" + ProgramKonyvtar + ")";
  ui::ShowMessage("A program nem indul el, mert " + hol + " hiányzik (vagy üres) a programmal szállított " +
                  "referencia fájl: " + lista + ". Ezek nélkül a cégeknek nem lenne jogcímlistájuk, kontírozási " +
                  "szabályuk és bértáblájuk. Másolja a program mellé a vele szállított referencia fájlokat is, majd " +
                  "indítsa újra a programot!");
  ProgramVege();
  return false;
}

bool DatumFormatumJo(const std::string& d) {
  if (d.size() != 10) return false;
  return SzamE(d.substr(0, 4) + d.substr(5, 2) + d.substr(8, 2)) && d[4] == '.' && d[7] == '.';
}

void RendszerdatumBeolvasas() {
  ProgramDatum = ForditasDatum();
  VerzioFelirat = "Salvix " + VerzioSzoveg() + " verzió";
  RendInfoProgramAdatok().fofelirat = VerzioFelirat;
  RendInfoProgramAdatok().forraskodDatum = ProgramDatum.substr(0, 7);   // the build's year and month
  if (!DatumFormatumJo(ProgramDatum))
    ui::ShowMessage("Vlószínűleg hibás a számítógép dátumformátum beállítása (\"" + ProgramDatum +
                    "\"), így előfordulhat, hogy nem fog megfelelően működni a program! Ellenőrizze a Windows "
                    "alapbeállításaiban. Bővebb információt talál WEB oldalunk \"Segítség\" menüjében!");
}

namespace {
// The marker names the machine and the process that made it: "<host> <workstation> <process
// id>". The host name is for the clerk; the workstation's own identity tells it apart from another
// of the same name (a cloned installation), whose process numbers say nothing here.
std::string FutasJelzoTartalom() {
  char gep[256] = {};
  if (::gethostname(gep, sizeof gep - 1) != 0) gep[0] = 0;
  return std::string(gep) + " " + os::MunkaallomasJel() + " " + std::to_string(::getpid());
}

enum class JelzoAllapot { Ismeretlen, Elo, Elavult, Sajat };

// What the marker's text tells: a marker of this machine names a process that runs (or ran
// and is gone); an empty marker, or one of another machine sharing the program folder (of
// another name, or of this name and another identity), is beyond checking.
JelzoAllapot JelzoVizsgalat(const std::string& jelzo) {
  std::string sor;
  if (ElsoSorOlvasas(jelzo, sor) != 0) return JelzoAllapot::Ismeretlen;
  sor = Levag(sor);
  if (sor == FutasJelzoTartalom()) return JelzoAllapot::Sajat;
  const std::string sajat = FutasJelzoTartalom();
  const std::string gep = sajat.substr(0, sajat.rfind(' '));
  size_t szokoz = sor.rfind(' ');
  if (szokoz == std::string::npos || sor.substr(0, szokoz) != gep) return JelzoAllapot::Ismeretlen;
  const std::string szam = sor.substr(szokoz + 1);
  if (szam.empty() || szam.size() > 9 || szam.find_first_not_of("0123456789") != std::string::npos)
    return JelzoAllapot::Ismeretlen;
  const pid_t pid = static_cast<pid_t>(std::stol(szam));
  // The number of a copy that crashed is given again to other processes in time: one that runs
  // another program is no copy of this one, and must not keep the clerk out for good. Where the
  // program cannot be told (another user's process), the clerk decides.
  switch (os::FolyamatVizsgalat(pid)) {
    case os::FolyamatAllapot::Fut: return JelzoAllapot::Elo;
    case os::FolyamatAllapot::Vegzett: return JelzoAllapot::Elavult;
    case os::FolyamatAllapot::Ismeretlen: break;
  }
  return JelzoAllapot::Ismeretlen;
}
// What the look at a marker there decided.
enum class JelzoDontes { Tovabb, Sajat, Kilep };

// Looks at a marker there: a dead copy's goes, this process's own stays, a live copy's ends this
// one, and a marker beyond checking is the clerk's to decide.
JelzoDontes JelzoAtvizsgalas(const std::string& jelzo) {
  // A marker that cannot be looked at is no marker missing: written over, it would let a
  // second copy run beside the first.
  for (int kiserlet = 0; FajlLetezik(jelzo); ++kiserlet) {
    const JelzoAllapot allapot = JelzoVizsgalat(jelzo);
    // A killed program (logout, shutdown) leaves its marker behind: nobody runs it any more.
    // A start-up begun again by this same process finds its own marker.
    if (allapot == JelzoAllapot::Sajat) return JelzoDontes::Sajat;
    if (allapot == JelzoAllapot::Elavult) {
      std::string sor;
      ElsoSorOlvasas(jelzo, sor);
      if (int err = os::RemoveFile(jelzo); err && err != ENOENT)
        throw IoError(IoCodeFromErrno(err, jelzo), jelzo, os::Op::Remove);
      HNiras("Elavult futás jelző törölve (" + Levag(sor) + ")");
      return JelzoDontes::Tovabb;
    }
    if (kiserlet < 2) {
      ui::ShowMessage(
          "A program már fut ezen a számítógépen! Ahhoz, hogy továbbmenjünk,kérem, hogy először zárja be a "
          "másik példányt. Ezután kattintson az \"OK\" gombra.");
      continue;
    }
    // A copy that verifiably runs on this machine is not overruled: this one ends instead.
    if (allapot == JelzoAllapot::Elo) {
      ui::ShowMessage("A program másik példánya még fut ezen a számítógépen, ezért ez a példány kilép.");
      ProgramVege();
      return JelzoDontes::Kilep;
    }
    // The marker cannot tell a running instance from one a crash left behind: the user decides.
    std::string valasz = "Nem";
    if (ui::InputQuery("Megerősítés",
                       "Egészen biztosan nem fut a program és tovább mehetünk? Ha igen, írja be: \"Igen\"", valasz) &&
        platform::SameTextNoCase(valasz, "IGEN")) {
      if (int err = os::RemoveFile(jelzo); err && err != ENOENT)
        throw IoError(IoCodeFromErrno(err, jelzo), jelzo, os::Op::Remove);
    }
  }
  return JelzoDontes::Tovabb;
}
}  // namespace

bool FutasJelzoEllenorzes() {
  const std::string jelzo = PFajl(kFutasJelzo);
  // The marker is made only where none is: two copies started at once never both go on. The one
  // that finds another's marker made since its look checks that one as it would at its start.
  for (int kor = 0; !FejlesztoGep(); ++kor) {
    const JelzoDontes d = JelzoAtvizsgalas(jelzo);
    if (d == JelzoDontes::Kilep) return false;
    if (d == JelzoDontes::Sajat) break;
    // Written whole under a name of its own first: the other copy never reads a marker half made.
    const std::string munka = SajatMunkaNev(jelzo);
    try {
      TextFile f;
      f.Assign(munka);
      f.Rewrite();
      f.Write(FutasJelzoTartalom());
      f.Close();
    } catch (...) {
      os::RemoveFile(munka);
      throw;
    }
    const int err = os::RenameNew(munka, jelzo);
    if (err) os::RemoveFile(munka);
    // A copy started at the same moment came first: its clean-up of the program folder may even
    // have taken this work file. Its marker is looked at as at any start.
    if ((err == EEXIST || err == ENOENT) && kor < 5) continue;
    if (err == EEXIST) throw IoError(iocode::SharingViolation, jelzo, os::Op::Create);
    if (err) throw IoError(IoCodeFromErrno(err, jelzo), jelzo, os::Op::Rename);
    sajatFutasJelzo = true;
    ProgramMappaRendezese();
    return true;
  }
  if (FejlesztoGep()) {
    TextFile f;
    f.Assign(jelzo);
    f.Rewrite();
    f.Write(FutasJelzoTartalom());
    f.Close();
  }
  sajatFutasJelzo = true;
  // What a killed copy left in the program folder (an update half put in, work files) is put
  // right before anything of it is used.
  ProgramMappaRendezese();
  return true;
}

void FutasJelzoTorles() {
  // A marker this instance did not make belongs to another instance that may still run.
  if (!sajatFutasJelzo) return;
  const std::string jelzo = PFajl(kFutasJelzo);
  // Another copy let in by the operator made the marker anew: it is that copy's to remove.
  if (!FajlVan(jelzo) || JelzoVizsgalat(jelzo) != JelzoAllapot::Sajat) {
    sajatFutasJelzo = false;
    return;
  }
  for (int hibak = 0;;) {
    int err = os::RemoveFile(jelzo);
    IOEredmeny = err ? IoCodeFromErrno(err, jelzo) : 0;
    if (!err) break;
    if (++hibak > 5000) {
      ui::ShowMessage("Nem tudom törölni a program futás jelző állapotfájlt!");
      return;
    }
  }
  sajatFutasJelzo = false;
}

void KonyveltEvNyitas() {
  KonyveltEvFile.Assign(os::Join(HelyiCegUtvonal(), "SVXfile15.dta"));
  OpenOrCreate(KonyveltEvFile, IOEredmeny, [](RecordFile& uj) {
    AdatEv = "2015";
    uint8_t b[5] = {};
    rec::PutText(b, 4, AdatEv);
    uj.WriteRaw(b);
  });
}

bool EvSzovegRendben(const std::string& ev) {
  if (ev.size() != 4) return false;
  for (char c : ev)
    if (c < '0' || c > '9') return false;
  return true;
}

void KonyveltEvBeolvasas() {
  KonyveltEvNyitas();
  uint8_t b[5] = {};
  {
    OpenForBlock nyitva(KonyveltEvFile);
    KonyveltEvFile.Seek(0);
    KonyveltEvFile.ReadRaw(b);
    nyitva.Close();
  }
  // The year becomes a folder name under the company: a text that is not a year could lead
  // the opening out of the company folder.
  const std::string ev = rec::GetText(b, 4);
  if (!EvSzovegRendben(ev))
    throw MegnyitasMegtagadva("A könyvelt év (\"" + ev + "\") a(z) \"" + KonyveltEvFile.Path() +
                              "\" fájlban nem négy számjegyű évszám, ezért a céget nem nyitom meg. Törölje a "
                              "fájlt (a program újra létrehozza), vagy hívja a forgalmazót!");
  AdatEv = ev;
  if (Kapcsolatok().evKivalasztas) Kapcsolatok().evKivalasztas(AdatEv);
}

int NyomtatoIndexOlvasas(int nyomtatoSzam, int aktualis) {
  if (nyomtatoSzam <= 0) return -1;
  RecordFile f(4);
  f.Assign(PFajl("alapnyom.dta"));
  EgeszFajlNyitas(f, aktualis);
  uint8_t b[4];
  f.ReadRaw(b);
  f.Close();
  return rec::GetI32(b);
}

void NyomtatoIndexIras(int index, int aktualis) {
  RecordFile f(4);
  f.Assign(PFajl("alapnyom.dta"));
  EgeszFajlNyitas(f, aktualis);
  uint8_t b[4];
  rec::PutI32(b, index);
  f.Seek(0);
  f.WriteRaw(b);
  f.Close();
}

std::string NyomtatoFelirat(int index, const std::vector<std::string>& nyomtatok) {
  if (index < 0 || index >= static_cast<int>(nyomtatok.size())) return "Állítson be alapnyomtatót!";
  return "Beállított nyomtató: " + nyomtatok[static_cast<size_t>(index)];
}
