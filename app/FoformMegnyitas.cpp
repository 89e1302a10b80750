// Opening a company's year: everything the company needs for the data year is made to exist and
// brought up to date, in a fixed order.
#include <cerrno>
#include <string>
#include <vector>

#include "app/AutoFrisForm.h"
#include "app/FoformUnit.h"
#include "core/company/Kezelok.h"
#include "core/files/FajlLetezes.h"
#include "masterdata/garnishments/TartasiKotelezettsegek.h"
#include "core/files/AdatFajlKatalogus.h"
#include "core/files/AdatFajlok.h"
#include "core/files/AdatUnit.h"
#include "core/company/FelbehagyottMunkak.h"
#include "core/company/CegRegiszter.h"
#include "core/files/CompanyLock.h"
#include "core/files/OpenForBlock.h"
#include "core/settings/AdatVerzio.h"
#include "core/runtime/Hozzaferes.h"
#include "core/text/QFuggvenyekUnit.h"
#include "core/settings/Telepites.h"
#include "core/files/FajlSzolgaltatasok.h"
#include "core/files/IoError.h"
#include "core/files/MegtartottAdatok.h"
#include "core/print/NyomtUnit.h"
#include "core/runtime/RunState.h"
#include "masterdata/AdatFajlok.h"
#include "masterdata/EvesParameterek.h"
#include "masterdata/wageitems/JogcimlistaFrissites.h"
#include "payout/AdatFajlok.h"
#include "payroll/AdatFajlok.h"
#include "maintenance/codereplace/JogcimCsere.h"
#include "payroll/engine/Rogzites.h"
#include "platform/KulsoFajl.h"
#include "platform/Os.h"
#include "taxexport/AdatFajlok.h"
#include "ui/AktusNaplo.h"
#include "ui/Messages.h"

namespace os = platform::os;

namespace {

// The year was checked to be four digits when it was read.
std::string ElozoEv() { return NullaFeltolt(std::to_string(WholeNumber(AdatEv, 0, 9999) - 1), 4); }

// Another workstation opening the same new company at the same moment may have just made it.
int MappaKeszites(const std::string& mappa) {
  int err = os::MakeDir(mappa);
  return err == EEXIST && MappaLetezik(mappa) ? 0 : err;
}

// Makes the folder current, creating it when that fails. True when it had to be created.
bool MappaBiztositas(const std::string& mappa) {
  const int err = os::ChangeDir(mappa);
  if (err == 0) return false;
  // A link in the folder's place is no folder missing: nothing of the company is made through it.
  if (err == os::kHivatkozas) throw IoError(IoCodeFromErrno(err, mappa), mappa);
  if (int err = MappaKeszites(mappa)) throw IoError(IoCodeFromErrno(err, mappa), mappa);
  return true;
}

// A local folder under P: when it cannot be made current, P is made current and it is created.
void HelyiMappaBiztositas(const std::string& mappa) {
  if (os::ChangeDir(mappa) == 0) return;
  os::ChangeDir(ProgramKonyvtar);
  if (int err = MappaKeszites(mappa)) throw IoError(IoCodeFromErrno(err, mappa), mappa);
}

void Nyit(RecordFile& f, const std::string& path, void (*nyitas)()) {
  f.Assign(path);
  nyitas();
  f.Close();
  // A write cut short by a crash may have left part of a record at the end. It is no record and
  // the next one appended overwrites it; the user hears of it, as the last change may be missing.
  int64_t bajt = 0;
  if (os::FileSize(path, bajt) == 0 && bajt % f.RecordSize() != 0)
    ui::ShowMessage("A(z) \"" + path + "\" fájl végén egy csonka rekord van (" +
                    std::to_string(bajt % f.RecordSize()) +
                    " bájt): egy félbeszakadt írás maradéka. Ellenőrizze az utolsó rögzítést!");
}

template <class R>
void NyitOlvas(RecordFile& f, const std::string& path, void (*nyitas)(), R& puffer) {
  f.Assign(path);
  nyitas();
  OpenForBlock nyitva(f);
  f.Read(puffer);
  nyitva.Close();
}

void ProgramVerzioIras() {
  RecordFile f(8);
  f.Assign(Utvonal(kProgramVerzioFajl));
  f.Rewrite();
  uint8_t b[8];
  rec::PutReal(b, 5.16);
  f.WriteRaw(b);
  f.Close();
}

// Garnishments and their movements once lived in the year folders; a company without the current
// file takes the first older file that holds records, once.
void RegiFajlAtvetele(const std::string& cel, const std::vector<std::string>& forrasok, RecordFile& f,
                      void (*nyitas)()) {
  // A current file that cannot be looked at must not be overwritten by an older one.
  if (FajlLetezik(cel)) return;
  const std::string forras = RegiFajlForras(forrasok, f, nyitas);
  if (forras.empty()) return;
  // Not carried, the file would be made empty by its opener and the older data never taken
  // again: the opening stops here (the copy has told which file), and the next one tries again.
  if (!FileMasolas(forras, cel, true)) throw OperationCancelled();
}

// Allowance periods that cover exactly the whole previous year are carried to this year.
void GyermekIdoszakokGorgetese() {
  const std::string regiKezd = ElozoEv() + ".01.01", regiVege = ElozoEv() + ".12.31";
  DOLGSZABfile.Assign(Utvonal(kDOLGSZABfajl));
  DOLGSZABnyitas();
  OpenForBlock nyitva(DOLGSZABfile);
  {
    const int64_t n = DOLGSZABfile.FileSize();
    for (int64_t k = 0; k < n; ++k) {
      DOLGSZABfile.Seek(k);
      DOLGSZABfile.Read(DOLGSZABrek);
      bool valtozott = false;
      for (size_t gy = 0; gy < DOLGSZABrek.igkezd.size(); ++gy) {
        if (DOLGSZABrek.igkezd[gy] == regiKezd && DOLGSZABrek.igvege[gy] == regiVege) {
          DOLGSZABrek.igkezd[gy] = AdatEv + ".01.01";
          DOLGSZABrek.igvege[gy] = AdatEv + ".12.31";
          valtozott = true;
        }
      }
      if (valtozott) {
        DOLGSZABfile.Seek(k);
        DOLGSZABfile.Write(DOLGSZABrek);
      }
    }
  }
  nyitva.Close();
}

void UjEvFelajanlas() {
  DOLGOZOKfile.Assign(Utvonal(kDOLGOZOKfajl));
  DOLGOZOKnyitas();
  OpenForBlock nyitva(DOLGOZOKfile);
  const std::string elozo = os::Join(os::Join(CegUtvonal(), ElozoEv()), FajlNev(kDOLGOZOKfajl, ElozoEv()));
  // Without an import window to open, a Yes would do nothing: the question waits for it. It is
  // asked of whom the menu would let open the import.
  if (Kapcsolatok().ujEvImport && DOLGOZOKfile.FileSize() == 0 && FajlVan(elozo) &&
      KezeloJoga(kKarbantartasJog) && KezeloJoga(kAdatimportJog) &&
      ui::YesNo("Megnyithatom az évet az előző éves Salvix (" + ElozoEv() + ") adatokból?"))
    Kapcsolatok().ujEvImport();
  nyitva.Close();
}

bool KozpontiListaTeli() {
  if (ProgramKonyvtar == MunkaKonyvtar) return true;
  RecordFile kozponti(JRtype::kSize);
  kozponti.Assign(Utvonal(kKozpontiJOGCfajl));
  OpenOrCreate(kozponti);
  OpenForBlock nyitva(kozponti);
  const bool teli = kozponti.FileSize() > 0;
  nyitva.Close();
  return teli;
}

}  // namespace

// The opening's own writes (what it brings up to date as the company opens) are acts of the
// opening, logged by what they changed as a window's acts are.
constexpr const char* kMegnyitasAkt = "Cég megnyitása";

void Megnyitas() {
  // The company's folder tree; a new year folder is stamped with this program's data version.
  // The company is held exclusively from then on: the opening creates files, takes old files
  // over and rewrites lists whole, none of which may meet another workstation's write.
  // The folder name comes from the register, which any workstation (or a restored package) may
  // have written: a name that is no single folder would build the company's tree elsewhere.
  if (!KonyvtarNevRendben(CegKonyvtar)) throw MegnyitasMegtagadva(SerultCegUzenet(PELTArek, CegKonyvtar));
  if (!EvSzovegRendben(AdatEv))
    throw MegnyitasMegtagadva("A könyvelt év (\"" + AdatEv + "\") nem négy számjegyű évszám, ezért a céget nem nyitom meg.");
  MappaBiztositas(CegUtvonal());
  ExclusiveLock zar(CegUtvonal());
  MappaBiztositas(os::Join(CegUtvonal(), ElozoEv()));
  if (MappaBiztositas(EvUtvonal())) DVERellenorzes(false);
  HelyiMappaBiztositas(HelyiCegUtvonal());
  // The year in use, this program's version in the company, the local year folder; the company's
  // local folder becomes the current one.
  KonyveltEvBeolvasas();
  ProgramVerzioIras();
  HelyiMappaBiztositas(HelyiEvUtvonal());
  if (os::ChangeDir(HelyiCegUtvonal()) != 0) ui::ShowMessage("Nem tudok visszalépni a cégkönyvtárba!");
  // Printouts go to this copy's print file of the program folder.
  NyomtatFile.Assign(NyomtatFajlNev());
  // A recording or delete of a calculation that a failure left half done is finished first.
  FuggoRogzitesBefejezese();
  // A wage-item code replacement that stopped halfway is taken back from its safety copies.
  if (FelbehagyottJogcimCsereVisszaallitasa())
    ui::ShowMessage("A félbemaradt jogcímkód cserét visszavontam: a fájlok a biztonsági másolatokból visszaálltak.");
  // Files a killed run was renaming in together, and work files nobody will finish.
  FelbehagyottMunkakRendezese();
  // Every file of the company and the year, created when missing; settings read.
  NyitOlvas(NYCONFfile, Utvonal(kNYCONFfajl), NYCONFnyitas, NYCONFrek);
  Nyit(SSZCONFfile, Utvonal(kSSZCONFfajl), SSZCONFnyitas);
  NyitOlvas(CONFIGfile, Utvonal(kCONFIGfajl), CONFIGnyitas, CONFIGrek);
  EvesParameterek2015();
  Nyit(FEORTABLfile, Utvonal(kFEORTABLfajl), FEORTABLnyitas);
  for (const AdatFajl* f : {&kTOBBESFOGLTORLfajl, &kTOBBESFOGLDOLGTORLfajl, &kTOBBESFOGLDOLGfajl, &kTOBBESFOGLfajl})
    Nyit(TOBBESFOGLfile, Utvonal(*f), TOBBESFOGLnyitas);
  NyitOlvas(ABEVCONFfile, Utvonal(kABEVCONFfajl), ABEVCONFnyitas, ABEVCONFrek);
  Nyit(DOLGOZOKfile, Utvonal(kDOLGOZOKfajl), DOLGOZOKnyitas);
  Nyit(DOLGBANKfile, Utvonal(kDOLGBANKfajl), DOLGBANKnyitas);
  // Garnishments and their movements once lived in the year folders: taken over once.
  RegiFajlAtvetele(Utvonal(kTARTKOTfajl), TartasiKotRegiForrasai(), TARTKOTfile, TARTKOTnyitas);
  RegiFajlAtvetele(Utvonal(kTARTKOTMOZGfajl), TartasiMozgasRegiForrasai(), TARTKOTMOZGfile, TARTKOTMOZGnyitas);
  // The company's and the year's remaining files.
  Nyit(TARTKOTfile, Utvonal(kTARTKOTfajl), TARTKOTnyitas);
  Nyit(TARTKOTMOZGfile, Utvonal(kTARTKOTMOZGfajl), TARTKOTMOZGnyitas);
  Nyit(TKBAfile, Utvonal(kTKBAfajl), TKBAnyitas);
  Nyit(TARTKOTBONTASfile, Utvonal(kTARTKOTBONTASfajl), TARTKOTBONTASnyitas);
  Nyit(DOLGNYPfile, Utvonal(kDOLGNYPfajl), DOLGNYPnyitas);
  Nyit(DOLGEGPfile, Utvonal(kDOLGEGPfajl), DOLGEGPnyitas);
  Nyit(JOGVISZfile, Utvonal(kJOGVISZfajl), JOGVISZnyitas);
  Nyit(JOGVMUNKfile, Utvonal(kJOGVMUNKfajl), JOGVMUNKnyitas);
  // Allowance periods of the whole previous year move on to the data year.
  {
    ui::AktusKeret akt(kMegnyitasAkt, "gyermekek időszakai");
    GyermekIdoszakokGorgetese();
  }
  // Work numbers and posting rules.
  Nyit(MSZAMOKfile, Utvonal(kMSZAMOKfajl), MSZAMOKnyitas);
  Nyit(KONTfile, Utvonal(kKONTfajl), KONTnyitas);
  // The company's wage-item list follows the central one.
  {
    ui::AktusKeret akt(kMegnyitasAkt, "jogcímlista");
    CegesJogcimlistaSzinkron();
  }
  // Wage garnishment blocks, transfers and weekly advances.
  Nyit(BERTILTOfile, Utvonal(kBERTILTOfajl), BERTILTOnyitas);
  Nyit(UTALfile, Utvonal(kUTALfajl), UTALnyitas);
  Nyit(HETIBERfile, Utvonal(kHETIBERfajl), HETIBERnyitas);
  // The work files of the wage-item and absence runs live in the program folder.
  JRMUNKAfile.Assign(Utvonal(kJRMUNKAfajl));
  KIESOMUNfile.Assign(Utvonal(kKIESOMUNfajl));
  // An empty year may be opened from last year's data; the weekly pay date starts at the working date.
  UjEvFelajanlas();
  HetiKifizDatum = MunkaDatum;
  // The database refresh: at once after the first start of a network installation, offered
  // when this program is newer than the company's data.
  const bool kozpontiTeli = KozpontiListaTeli();
  if (!FejlesztoGep() && !kozpontiTeli) {
    ui::AktusKeret akt(kMegnyitasAkt, "frissítés");
    if (Kapcsolatok().autoFrisAutomatikus) Kapcsolatok().autoFrisAutomatikus();
  } else if (DVERellenorzes(true)) {
    if (Kapcsolatok().autoFrisFelajanlas) Kapcsolatok().autoFrisFelajanlas();
  }
}

bool CegMegnyitva = false;
const char* const kNincsMegnyitottCeg = "(nincs megnyitott cég)";

namespace {
const bool kMegnyitvaReset = [] {
  RegisterStateReset([] { CegMegnyitva = false; });
  return true;
}();

// No company: what the main window starts with.
void CegElengedes() {
  MegtartottAdatokElengedese();
  PELTArek.ssz = 0;
  PELTArek.cegkod = 0;
  PELTArek.nev.clear();
  PELTArek.konyvt.clear();
  CegKonyvtar = "00000000";
  CegMegnyitva = false;
}
}  // namespace

bool CegMegnyitas(const std::string& hibaElott) {
  // Nothing kept of the company or year open before is of use to the one opened now.
  MegtartottAdatokElengedese();
  CegMegnyitva = false;
  try {
    Megnyitas();
    CegMegnyitva = true;
    return true;
  } catch (const MegnyitasMegtagadva& e) {
    if (!hibaElott.empty()) ui::ShowMessage(hibaElott);
    ui::ShowMessage(e.what());
  } catch (const std::exception& e) {
    if (!hibaElott.empty()) ui::ShowMessage(hibaElott);
    // A cancelled wait for the company says nothing more (its message is empty).
    ui::HandleError(e);
  }
  CegElengedes();
  return false;
}
