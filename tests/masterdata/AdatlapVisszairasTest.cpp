// The record sheets of the master data, each with a colleague's save or removal of its record
// while the sheet is open (the four ways of kit/Adatlapok.h).
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "core/dialogs/TAdatlapForm.h"
#include "core/files/Rekordok.h"
#include "core/runtime/RunState.h"
#include "core/text/QFuggvenyekUnit.h"
#include "kit/Adatlapok.h"
#include "kit/RecordFiles.h"
#include "kit/TestEnv.h"
#include "kit/Windows.h"
#include "masterdata/AdatFajlok.h"
#include "masterdata/bankaccounts/TDBlapForm.h"
#include "masterdata/employees/TDRlapForm.h"
#include "masterdata/funds/PenztarAblakok.h"
#include "masterdata/garnishments/Letiltasok.h"
#include "masterdata/garnishments/TTKBlapForm.h"
#include "masterdata/garnishments/TTKlapForm.h"
#include "masterdata/jobentries/TJVMlapForm.h"
#include "masterdata/leave/TSZABform.h"
#include "masterdata/otheremployers/TTFlapForm.h"
#include "masterdata/relationships/TJVlapForm.h"
#include "masterdata/wageitems/Jogcimek.h"
#include "masterdata/wageitems/TJRlapForm.h"
#include "masterdata/datasheets/TTablaDefLapForm.h"
#include "masterdata/worknumbers/TMUSZlapForm.h"
#include "ui/Messages.h"

namespace h = ui::headless;

namespace {

using kit::adatlap::Adatlap;
using kit::adatlap::Eset;

// The builders below share one pattern: the default function fills a global record, a copy is
// taken, and only the copy is changed. Each call therefore resets its global as a side effect. A
// case that needs particular values in DOLGOZOKrek has to assign them after its last call of this
// builder, which DOLGOZOKrek = Dolgozo(7) does in one step.
DOLGOZOKtype Dolgozo(int32_t ssz) {
  DOLGOZOKalapertek();
  DOLGOZOKtype d = DOLGOZOKrek;
  d.ssz = ssz;
  d.vez_nev1 = "Kovács";
  d.ker_nev1 = "Anna";
  d.adoazon = std::string(10, ' ');
  d.szulido = "1980.04.02";
  d.allamp = "HU";
  return d;
}

// The relationships of one employee differ only in jvssz here: 7/1 and 7/2 carry the same azon. A
// call leaves JOGVISZrek at its defaults, so an opener that needs the relationship in the global
// must assign the result to it.
JVtype Jogviszony(int32_t ssz, int32_t jvssz) {
  JOGVISZalapertek();
  JVtype j = JOGVISZrek;
  j.ssz = ssz;
  j.jvssz = jvssz;
  j.azon = "0-20-150301-001";
  j.belep = "2015.03.01";
  j.JVkezd = "2015.03.01";
  return j;
}

JVMtype Munka(int32_t ssz, int32_t jvssz, int32_t JVMssz) {
  JOGVMUNKalapertek();
  JVMtype m = JOGVMUNKrek;
  m.ssz = ssz;
  m.jvssz = jvssz;
  m.JVMssz = JVMssz;
  m.JVMkezd = "2015.01.01";
  m.JVMvege = UresDatum;
  m.napiora = 8;
  return m;
}

// Each account takes 100 %, so the two in the bank account case belong to different employees, 7
// and 8. Two for employee 7 would add up to 200 and bring the percentage check into a test that is
// about saving.
DBtype Szamla(int32_t ssz, const std::string& szla) {
  DOLGBANKalapertek();
  DBtype r = DOLGBANKrek;
  r.ssz = ssz;
  r.szla = szla;
  r.szaz = 100;
  return r;
}

TKtype Letiltas(int32_t ssz, const std::string& hatsz) {
  TARTKOTalapertek();
  TKtype t = TARTKOTrek;
  t.ssz = ssz;
  t.hatsz = HatszIgazitas(hatsz);
  t.kelte = "2015.01.10";
  t.ossz = 100000;
  t.hatra = 100000;
  return t;
}

// The number goes through HatszIgazitas() just as in Letiltas(), so a split of "H-1" holds it in
// the same form as the garnishment does.
TKBtype Bontas(int32_t ssz, int32_t bssz) {
  TKBalapertek();
  TKBtype b = TKBrek;
  b.ssz = ssz;
  b.bssz = bssz;
  b.hatsz = HatszIgazitas("H-1");
  b.szaz = 50;
  return b;
}

DOLGSZABtype Szabadsag(int32_t ssz) {
  DOLGSZABalapertek();
  DOLGSZABtype r = DOLGSZABrek;
  r.ssz = ssz;
  r.alapszab = 25;
  return r;
}

// The opener of the sheet sets dolgozo to 7 and jogviszony to 1. The fixed jogviszony here and the
// caller's 7 must stay equal to those, or the sheet would be opened for another owner than the
// record's.
TFtype Foglalkoztato(int32_t dolgozo, int32_t ssz, const std::string& nev) {
  TOBBESFOGLalapertek();
  TFtype r = TOBBESFOGLrek;
  r.dolgozo = dolgozo;
  r.jogviszony = 1;
  r.ssz = ssz;
  r.nev = nev;
  r.adoszam = "12345678-2-41";
  r.adoazon = std::string(10, ' ');
  return r;
}

// The fund code is not written out: it is the first four characters of the second entry in the
// health fund choices. The code thus comes from the program's own list, which must hold at least
// two entries.
EGPtype Tagsag(int32_t ssz) {
  DOLGEGPalapertek();
  EGPtype r = DOLGEGPrek;
  r.ssz = ssz;
  r.kod = PenztarValasztek(Penztar::Egeszseg)[1].substr(0, 4);
  r.djarft = 5000;
  return r;
}

// The code is filled with blanks to eight characters: "1001" gets four. It must not be longer than
// eight, since the unsigned subtraction would wrap round and the string constructor would throw.
JRtype Jogcim(const std::string& kod, const std::string& nev) {
  JRalapertek();
  JRtype r = JRrek;
  r.kod = kod + std::string(8 - kod.size(), ' ');
  r.nev = nev;
  return r;
}

// Text read back from a record may carry the padding of its field, so the checks below compare it
// through Levag(). Values compared without it, such as banksz or vege, are expected to match
// exactly.
std::string Le(const std::string& s) { return Levag(s); }

// Builds one case per sheet, and two for the work number. The arguments run: case name, Hungarian
// subject, file, two records, opener, the field typed into with its text and check, the
// colleague's change with its check, then the save and the leave button. The clerk and the
// colleague touch different fields of the same record, so a merged record can be told from one
// where either side was lost. Keep them different when adding a case. The paths are worked out
// during the call, so it must run after MakeCompany().
std::vector<Eset> Esetek() {
  std::vector<Eset> v;
  v.push_back(Adatlap<TDRlapForm, DOLGOZOKtype>(
      "employee", "A dolgozó adatlapja", EvFajl("DOLGOZOK.DTA"), {Dolgozo(1), Dolgozo(2)},
      [](TDRlapForm& f, const DOLGOZOKtype& r) {
        DOLGOZOKrek = r;
        // Positions count from 0, so this is the first of the two records written to the file. The
        // opener must be given that same record, or the sheet would compare it with its
        // neighbour's place.
        f.pozicio = 0;
      },
      &TDRlapForm::Eall_irsz, "9021", [](const DOLGOZOKtype& r) { return Le(r.all_irsz) == "9021"; },
      [](DOLGOZOKtype& r) { r.mobil = "+36301234567"; },
      [](const DOLGOZOKtype& r) { return Le(r.mobil) == "+36301234567"; }, &TDRlapForm::RogzitesGomb,
      &TDRlapForm::MegseGomb));
  v.push_back(Adatlap<TJVlapForm, JVtype>(
      "relationship", "A jogviszony", EvFajl("JOGVISZ.DTA"), {Jogviszony(7, 1), Jogviszony(7, 2)},
      [](TJVlapForm& f, const JVtype& r) {
        DOLGOZOKrek = Dolgozo(7);
        JOGVISZrek = r;
        f.pozicio = 0;
      },
      &TJVlapForm::EEvesEHO, "450000", [](const JVtype& r) { return r.EvesEHO == 450000; },
      [](JVtype& r) { r.JarFizNev = "Alfa Kft."; }, [](const JVtype& r) { return Le(r.JarFizNev) == "Alfa Kft."; },
      &TJVlapForm::RogzitesGomb, &TJVlapForm::MegseGomb));
  v.push_back(Adatlap<TJVMlapForm, JVMtype>(
      "job entry", "A jogviszony kiegészítő adatlapja", EvFajl("JOGVMUNK.DTA"), {Munka(7, 1, 1), Munka(7, 1, 2)},
      [](TJVMlapForm& f, const JVMtype& r) {
        DOLGOZOKrek = Dolgozo(7);
        JOGVISZrek = Jogviszony(7, 1);
        // This has to follow the assignment above, which replaces the whole of JOGVISZrek.
        JOGVISZrek.jelleg = 48;  // simplified employment: no working-time questions
        JOGVMUNKrek = r;
        f.pozicio = 0;
      },
      &TJVMlapForm::EMKor, "hegesztő", [](const JVMtype& r) { return Le(r.munkakor) == "hegesztő"; },
      [](JVMtype& r) { r.ktsghely = "K-12"; }, [](const JVMtype& r) { return Le(r.ktsghely) == "K-12"; },
      &TJVMlapForm::RogzitesGomb, &TJVMlapForm::MegseGomb));
  v.push_back(Adatlap<TDBlapForm, DBtype>(
      "bank account", "A bankszámla", EvFajl("DOLGBANK.DTA"),
      {Szamla(7, "11773016-11111111-00000000"), Szamla(8, "11773016-22222222-00000000")},
      [](TDBlapForm& f, const DBtype& r) {
        DOLGOZOKrek = Dolgozo(7);
        DOLGBANKrek = r;
        // This sheet also keeps the record as it was when opened, apart from DOLGBANKrek, which
        // holds the values being edited. Both start from the same r, so at opening the sheet sees
        // no difference.
        f.eredeti = r;
        f.pozicio = 0;
      },
      &TDBlapForm::Ebnev, "OTP Bank", [](const DBtype& r) { return Le(r.bnev) == "OTP Bank"; },
      [](DBtype& r) { r.bcim = "Budapest"; }, [](const DBtype& r) { return Le(r.bcim) == "Budapest"; },
      &TDBlapForm::RogzitesGomb, &TDBlapForm::MegseGomb));
  v.push_back(Adatlap<TTKlapForm, TKtype>(
      "garnishment", "A letiltás", CegFajl("TARTASIKOT.DTA"), {Letiltas(7, "H-1"), Letiltas(7, "H-2")},
      [](TTKlapForm& f, const TKtype& r) {
        DOLGOZOKrek = Dolgozo(7);
        TARTKOTrek = r;
        f.pozicio = 0;
      },
      &TTKlapForm::Emegj, "Bíróság", [](const TKtype& r) { return Le(r.megj) == "Bíróság"; },
      [](TKtype& r) { r.kcim = "Pécs"; }, [](const TKtype& r) { return Le(r.kcim) == "Pécs"; },
      &TTKlapForm::RogzitesGomb, &TTKlapForm::MegseGomb));
  v.push_back(Adatlap<TTKBlapForm, TKBtype>(
      "garnishment split", "A megbontás", CegFajl("TARTKOTBONTAS.DTA"), {Bontas(7, 1), Bontas(7, 2)},
      [](TTKBlapForm& f, const TKBtype& r) {
        DOLGOZOKrek = Dolgozo(7);
        TKBrek = r;
        f.pozicio = 0;
      },
      &TTKBlapForm::Emegn, "Gyerektartás", [](const TKBtype& r) { return Le(r.megn) == "Gyerektartás"; },
      [](TKBtype& r) { r.kcim = "Pécs"; }, [](const TKBtype& r) { return Le(r.kcim) == "Pécs"; },
      &TTKBlapForm::RogzitesGomb, &TTKBlapForm::MegseGomb));
  v.push_back(Adatlap<TSZABform, DOLGSZABtype>(
      "leave and family", "A dolgozó szabadság és családi adatai", EvFajl("DOLGSZAB.DTA"), {Szabadsag(7), Szabadsag(8)},
      [](TSZABform&, const DOLGSZABtype&) {
        // Nothing of the record or its position is handed over, which is why both parameters are
        // unnamed. The sheet has only the employee in DOLGOZOKrek to go by, so Szabadsag(7) must
        // be among the records. The relationship and the job entry are written as well, so that
        // employee 7 has one of each on file when the sheet opens.
        DOLGOZOKrek = Dolgozo(7);
        kit::WriteRecords<JVtype>(EvFajl("JOGVISZ.DTA"), {Jogviszony(7, 1)});
        kit::WriteRecords<JVMtype>(EvFajl("JOGVMUNK.DTA"), {Munka(7, 1, 1)});
      },
      &TSZABform::Enyito, "4", [](const DOLGSZABtype& r) { return r.nyito == 4; },
      [](DOLGSZABtype& r) { r.gynv[0] = "Bence"; }, [](const DOLGSZABtype& r) { return Le(r.gynv[0]) == "Bence"; },
      &TSZABform::RogzitesGomb, &TSZABform::BezarasGomb));
  v.push_back(Adatlap<TTFlapForm, TFtype>(
      "other employer", "A többes foglalkoztató", EvFajl("TOBBESFOGL_DOLG.DTA"),
      {Foglalkoztato(7, 1, "Alfa Kft."), Foglalkoztato(7, 2, "Béta Bt.")},
      [](TTFlapForm& f, const TFtype& r) {
        TOBBESFOGLrek = r;
        f.dolgozo = 7;
        f.jogviszony = 1;
        f.pozicio = 0;
      },
      &TTFlapForm::Evaros, "Győr", [](const TFtype& r) { return Le(r.varos) == "Győr"; },
      [](TFtype& r) { r.utca = "Fő utca"; }, [](const TFtype& r) { return Le(r.utca) == "Fő utca"; },
      &TTFlapForm::RogzitesGomb, &TTFlapForm::MegseGomb));
  v.push_back(Adatlap<TEGPlapForm, EGPtype>(
      "fund", "A pénztártagság", EvFajl("DOLGEGP.DTA"), {Tagsag(7), Tagsag(8)},
      [](TEGPlapForm& f, const EGPtype& r) {
        DOLGOZOKrek = Dolgozo(7);
        DOLGEGPrek = r;
        // The fund sheet keeps its original as a list item: the record, its bytes and its place.
        // The three must describe the same record, so bajtok is made from r and n repeats the 0 of
        // pozicio.
        TagsagTetel t;
        t.adat = r;
        t.bajtok = r.ToBytes();
        t.n = 0;
        f.eredeti = t;
        f.pozicio = 0;
      },
      &TPenztarLapForm::Enysz, "A-77", [](const EGPtype& r) { return Le(r.nysz) == "A-77"; },
      [](EGPtype& r) { r.vege = "2015.12.31"; }, [](const EGPtype& r) { return r.vege == "2015.12.31"; },
      &TPenztarLapForm::RendbenGomb, &TPenztarLapForm::MegseGomb));
  v.push_back(Adatlap<TJRlapForm, JRtype>(
      "wage item", "A jogcím", JogcimFajl(1), {Jogcim("1001", "Alapbér"), Jogcim("1002", "Órabér")},
      [](TJRlapForm& f, const JRtype& r) {
        JRrek = r;
        // The file is named twice, by number and by path. Both must point to the JogcimFajl(1)
        // given to the case above, or the sheet would save somewhere the checks do not read.
        f.melyiket = 1;
        f.fajl = JogcimFajl(1);
        f.pozicio = 0;
      },
      &TJRlapForm::ENev, "Havi alapbér", [](const JRtype& r) { return Le(r.nev) == "Havi alapbér"; },
      [](JRtype& r) { r.hmax = 5000; }, [](const JRtype& r) { return r.hmax == 5000; }, &TJRlapForm::RogzitesGomb,
      &TJRlapForm::MegseGomb));
  // The clerk renames a work number while a colleague changes its account, and the other way round.
  const auto munkaszam = [](const std::string& kod, const std::string& nev) {
    // Unlike the builders at the top, this one starts from a plain record and touches no global.
    MSZAMOKtype m;
    m.kod = kod;
    m.nev = BalraIgazit(nev, 40);
    return m;
  };
  // Shared by the two work number cases, which open the same sheet on the same records and differ
  // only in who changes which field.
  const auto munkaszamLap = [](TMUSZlapForm& f, const MSZAMOKtype& r) {
    MSZAMOKrek = r;
    f.pozicio = 0;
  };
  v.push_back(Adatlap<TMUSZlapForm, MSZAMOKtype>(
      "work number renamed", "A munkaszám", EvFajl("MSZAMOK.DTA"), {munkaszam("M1", "Híd"), munkaszam("M2", "Út")},
      munkaszamLap, &TMUSZlapForm::Enev, "Híd felújítás", [](const MSZAMOKtype& r) { return Le(r.nev) == "Híd felújítás"; },
      [](MSZAMOKtype& r) { r.banksz = "11773016-11111111-00000000"; },
      [](const MSZAMOKtype& r) { return r.banksz == "11773016-11111111-00000000"; }, &TMUSZlapForm::RogzitesGomb,
      &TMUSZlapForm::MegseGomb));
  // The mirror of the case before: here the account is typed and the name is the colleague's.
  // Together they show that neither field is favoured when the two changes are brought together.
  v.push_back(Adatlap<TMUSZlapForm, MSZAMOKtype>(
      "work number renamed by the colleague", "A munkaszám", EvFajl("MSZAMOK.DTA"),
      {munkaszam("M1", "Híd"), munkaszam("M2", "Út")}, munkaszamLap, &TMUSZlapForm::Ebanksz,
      "11773016-22222222-00000000", [](const MSZAMOKtype& r) { return r.banksz == "11773016-22222222-00000000"; },
      [](MSZAMOKtype& r) { r.nev = "Híd felújítás"; }, [](const MSZAMOKtype& r) { return Le(r.nev) == "Híd felújítás"; },
      &TMUSZlapForm::RogzitesGomb, &TMUSZlapForm::MegseGomb));
  const auto definicio = [](const std::string& kod) {
    TABLADEFtype d;
    d.kod = BalraIgazit(kod, 8);
    d.nev = "Sor " + kod;
    return d;
  };
  // The opener below captures this path by value. It is kept in the returned cases and runs after
  // this function has ended, when a reference to the local string would no longer be valid.
  const std::string defFajl = MunkaKonyvtar + "/ADATLAP2015.DEF";
  v.push_back(Adatlap<TTablaDefLapForm, TABLADEFtype>(
      "data-sheet definition", "A definíció sora", defFajl, {definicio("A1"), definicio("A2")},
      [defFajl](TTablaDefLapForm& f, const TABLADEFtype& r) {
        TABLADEFrek = r;
        f.path = defFajl;
        f.pozicio = 0;
        f.eredeti = r;
      },
      &TTablaDefLapForm::Enev, "Alapbér", [](const TABLADEFtype& r) { return Le(r.nev) == "Alapbér"; },
      [](TABLADEFtype& r) { r.keplet[0] = "A+B"; }, [](const TABLADEFtype& r) { return Le(r.keplet[0]) == "A+B"; },
      &TTablaDefLapForm::RogzitesGomb, &TTablaDefLapForm::MegseGomb));
  return v;
}

// The tests call Esetek() in their bodies, so its paths are formed once the company made here
// exists. Building the cases in a static table would form them too early.
class AdatlapVisszairas : public kit::TestEnv {
 protected:
  void SetUp() override {
    kit::TestEnv::SetUp();
    MakeCompany();
    BelepesAllapot = 101;
  }
};

}  // namespace

// The plain way through: no change comes in between, so the save must go through without asking.
// It guards against a comparison that finds differences where there are none, for example in
// padding.
TEST_F(AdatlapVisszairas, UnchangedRecordIsStoredWithoutAQuestion) { kit::adatlap::ValtozatlanTarolva(Esetek()); }

// Needs both checks of a case: the typed value and the colleague's must be found in the one stored
// record.
TEST_F(AdatlapVisszairas, ChangedMeanwhileTheTypedChangesGoOntoTheFreshRecordWhenAgreed) {
  kit::adatlap::ValtozottElfogadva(Esetek());
}

// Refusing must not cost the clerk the typing, and the file must keep the colleague's version.
TEST_F(AdatlapVisszairas, ChangedMeanwhileAndDeclinedTheTypingStaysAndNothingIsWritten) {
  kit::adatlap::ValtozottElutasitva(Esetek());
}

// With the first record gone, the second may stand at position 0. Writing by position alone would
// overwrite it, which is why the sheets must recognise the record itself.
TEST_F(AdatlapVisszairas, RemovedMeanwhileNothingIsWrittenAtItsFormerPlace) { kit::adatlap::EltuntKozben(Esetek()); }
