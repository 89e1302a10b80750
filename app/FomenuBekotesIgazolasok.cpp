#include "app/FomenuBekotesek.h"
#include "certificates/attendanceform/TJelNyForm.h"
#include "certificates/calendarform/TFoglNaptForm.h"
#include "certificates/common/KilepoAdatok.h"
#include "certificates/entrants/TBelepNyilForm.h"
#include "certificates/incomeform/TKerIgForm.h"
#include "certificates/incomeform/TUjKerigForm.h"
#include "certificates/jobseekerform/TMNL2010Form.h"
#include "core/text/QFuggvenyekUnit.h"
#include "certificates/jobseeker/EgbiztIgazolas.h"
#include "certificates/leavers/TKilepoForm.h"
#include "certificates/pension/NyugdijAdatlap.h"
#include "certificates/pension/NyugdijJarulekTabla.h"
#include "certificates/picker/TTobbJVvalForm.h"
#include "certificates/simplifiedform/TEFnyomtForm.h"
#include "core/dialogs/TNyomtatasok.h"
#include "core/runtime/RunState.h"
#include "masterdata/AdatFajlok.h"
#include "masterdata/domain/Szemely.h"
#include "payroll/AdatFajlok.h"
#include "payroll/run/TBSZform.h"
#include "taxexport/AdatFajlok.h"

namespace {

// The relationship the data window's contract wage was last searched for: a wage found for one
// employee is never printed on another's certificate.
struct AlapberGazdaja {
  int32_t ssz = -1, jvssz = -1;
};
AlapberGazdaja alapberGazdaja;

}  // namespace

// The certificates and declarations.
void IgazolasMenuCelok() {
  MenuCelBekotes(cel::TMNL2010Form_AlapbertKeres, [](Nincs&) {
    ui::Ablak<TMNL2010Form>().AlapbertKeres();
    alapberGazdaja = {JOGVISZrek.ssz, JOGVISZrek.jvssz};
    return true;
  });
  MenuCelBekotes(cel::TKilepoForm_UjEgbiztIgazolas, [](EgbiztIgazolasOpciok& o) {
    const JVtype jv = JOGVISZrek;
    KilepoAdatok a = KilepoAdatokBetoltese(SzemelyErtek(DOLGOZOKrek, jv, JOGVMUNKrek), EgybeJVtagsag(jv));
    // Started on its own, the paper is dated on the working date: the leavers' window's date
    // belongs to that window's papers.
    a.kelte = MunkaDatum;
    const bool sajat = alapberGazdaja.ssz == jv.ssz && alapberGazdaja.jvssz == jv.jvssz;
    UjEgbiztIgazolas(a, sajat ? SzamErtek(ui::Ablak<TMNL2010Form>().Ealapber.Text) : 0, o.peldany);
    return true;
  });
  MenuCelBekotes(cel::TKilepoForm, Modalis<TKilepoForm>);
  MenuCelBekotes(cel::TBelepNyilForm, Modalis<TBelepNyilForm>);
  MenuCelBekotes(cel::TKerIgForm, Modalis<TKerIgForm>);
  MenuCelBekotes(cel::TUjKerigForm, Modalis<TUjKerigForm>);
  MenuCelBekotes(cel::TJelNyForm, Modalis<TJelNyForm>);
  MenuCelBekotes(cel::TFoglNaptForm, Modalis<TFoglNaptForm>);
  MenuCelBekotes(cel::TTobbJVvalForm, [](MitOpciok& o) {
    auto& f = ui::Ablak<TTobbJVvalForm>();
    f.mit = o.mit;
    f.ShowModal();
    return true;
  });
  MenuCelBekotes(cel::TNyomtatasok_LevontNYJtable, [](Nincs&) {
    auto& n = ui::Ablak<TNyomtatasok>();
    const bool kesz = LevontNYJtable([&n](int p) { n.Allas(p); });
    n.Close();
    return kesz;
  });
  EgyszerusitettNyomtatasok = EgyszerusitettNyomtatasokMegnyitasa;
  // The papers name the employer as the returns' master data does, which lives above the
  // certificates: its town on the entrants' papers, its registration and tax numbers on the
  // pension data sheet.
  BevallasiSzekhelyVaros = [] {
    ABEVCONFbeolvasas();
    return ABEVCONFrek.all_varos;
  };
  BevallasiMunkaltatoAdatai = [] {
    ABEVCONFbeolvasas();
    return BevallasiMunkaltato{ABEVCONFrek.torzs_sz, ABEVCONFrek.adoszam};
  };
}
