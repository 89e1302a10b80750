#include "app/FomenuBekotesek.h"
#include "certificates/common/KilepoAdatok.h"
#include "certificates/entrants/TBelepNyilForm.h"
#include "certificates/jobseeker/Alapber.h"
#include "certificates/jobseeker/EgbiztIgazolas.h"
#include "certificates/leavers/TKilepoForm.h"
#include "certificates/pension/NyugdijAdatlap.h"
#include "certificates/pension/NyugdijJarulekTabla.h"
#include "certificates/picker/TTobbJVvalForm.h"
#include "core/dialogs/TNyomtatasok.h"
#include "masterdata/AdatFajlok.h"
#include "masterdata/domain/Szemely.h"
#include "payroll/AdatFajlok.h"
#include "taxexport/AdatFajlok.h"
#include "ui/Messages.h"

namespace {

// The contract wage the search found, with the relationship it was found for: a wage found for
// one employee is never printed on another's certificate.
struct TalaltAlapber {
  int32_t ssz = -1, jvssz = -1;
  double ber = 0;
};
TalaltAlapber talaltAlapber;

}  // namespace

// The certificates and declarations.
void IgazolasMenuCelok() {
  MenuCelBekotes(cel::TMNL2010Form_AlapbertKeres, [](Nincs&) {
    const SzerzodesesBer b = AlapberKereses(JOGVISZrek, JOGVMUNKrek);
    talaltAlapber = {JOGVISZrek.ssz, JOGVISZrek.jvssz, b.ber};
    if (b.ellenorizendo) ui::ShowMessage(kAlapberEllenorzes);
    return true;
  });
  MenuCelBekotes(cel::TKilepoForm_UjEgbiztIgazolas, [](EgbiztIgazolasOpciok& o) {
    const JVtype jv = JOGVISZrek;
    KilepoAdatok a = KilepoAdatokBetoltese(SzemelyErtek(DOLGOZOKrek, jv, JOGVMUNKrek), EgybeJVtagsag(jv));
    a.kelte = ui::Ablak<TKilepoForm>().Ekelt.Text;
    const bool sajat = talaltAlapber.ssz == jv.ssz && talaltAlapber.jvssz == jv.jvssz;
    UjEgbiztIgazolas(a, sajat ? talaltAlapber.ber : 0, o.peldany);
    return true;
  });
  MenuCelBekotes(cel::TKilepoForm, Modalis<TKilepoForm>);
  MenuCelBekotes(cel::TBelepNyilForm, Modalis<TBelepNyilForm>);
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
