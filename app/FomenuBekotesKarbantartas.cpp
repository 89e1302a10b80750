#include "app/FoformUnit.h"
#include "app/FomenuBekotesek.h"
#include "app/UzenoFal.h"
#include "maintenance/backup/MentesKotetek.h"
#include "maintenance/backupform/TMForm.h"
#include "maintenance/backupform/TRMIform.h"
#include "maintenance/closing/TBJlistaForm.h"
#include "maintenance/closing/THaviZarasForm.h"
#include "maintenance/codereplaceform/TJCSform.h"
#include "maintenance/common/MentesHivas.h"
#include "maintenance/garnishmentlistform/TTKBAform.h"
#include "maintenance/garnishmentlistform/TTKDBform.h"
#include "maintenance/repair/TVegyesForm.h"
#include "maintenance/restore/TDolgVisszaForm.h"
#include "maintenance/restore/TJogvVisszaForm.h"
#include "maintenance/sysinfoform/TRendInfoForm.h"
#include "maintenance/wagetableform/TBertablaForm.h"
#include "maintenance/workframeform/TJVMoraBeallForm.h"
#include "maintenance/yearopen/EvNyitas.h"
#include "maintenance/yearopen/TAdatImportForm.h"
#include "statistics/leave/SzabadsagAllitas.h"

namespace {

// A take-over empties the year's master files before it fills them again, so the year's data
// are packed first into the safety package a restore makes: the take-over can be undone by
// restoring it. A package that cannot be made stops the take-over with its message.
void EvNyitasElottiMentes() {
  CsomagKijelzo kijelzo;
  BiztonsagiCsomagKeszitese(kijelzo);
}

// The year opening gets the steps of other subsystems it runs before and after the take-over.
TAdatImportForm& EvNyitasAblak() {
  auto& f = ui::Ablak<TAdatImportForm>();
  f.biztonsagiMentes = EvNyitasElottiMentes;
  f.szabadsagAllitas = [](const std::function<void(int)>& allas) { SzabadsagAllitasLista(true, true, allas); };
  return f;
}

}  // namespace

// Maintenance, backup and program update.
void KarbantartasMenuCelok() {
  MenuCelBekotes(cel::TRendInfoForm, Modalis<TRendInfoForm>);
  // Confirmed when a backup was made in the showing: an offer before an irreversible step asks.
  MenuCelBekotes(cel::TMForm, [](Nincs&) {
    auto& f = ui::Ablak<TMForm>();
    f.ShowModal();
    return f.mentve;
  });
  MenuCelBekotes(cel::TRMIform, Modalis<TRMIform>);
  MenuCelBekotes(cel::THaviZarasForm, Modalis<THaviZarasForm>);
  MenuCelBekotes(cel::TBJlistaForm, Modalis<TBJlistaForm>);
  MenuCelBekotes(cel::TVegyesForm, [](MitOpciok& o) {
    auto& f = ui::Ablak<TVegyesForm>();
    f.mit = o.mit;
    f.ShowModal();
    return true;
  });
  // The closing and the repairs offer a backup: the backup window.
  BiztonsagiMentesAblak() = MentesAblakMegnyitasa;
  MenuCelBekotes(cel::TJCSform, Modalis<TJCSform>);
  MenuCelBekotes(cel::TBertablaForm, Modalis<TBertablaForm>);
  MenuCelBekotes(cel::TJVMoraBeallForm, Modalis<TJVMoraBeallForm>);
  MenuCelBekotes(cel::TTKDBform, Modalis<TTKDBform>);
  MenuCelBekotes(cel::TTKBAform, Modalis<TTKBAform>);
  // The frame-hours window offers the backup window.
  TJVMoraBeallForm::MentesAblak = MentesAblakMegnyitasa;
  MenuCelBekotes(cel::TAdatImportForm, [](Nincs&) {
    EvNyitasAblak().ShowModal();
    return true;
  });
  MenuCelBekotes(cel::TAdatImportForm_ElozoEviBankok, [](Nincs&) {
    ElozoEviBankok();
    return true;
  });
  MenuCelBekotes(cel::ElozoEviPenztarak, [](Nincs&) {
    ElozoEviPenztarak();
    return true;
  });
  MenuCelBekotes(cel::TDolgVisszaForm, Modalis<TDolgVisszaForm>);
  MenuCelBekotes(cel::TJogvVisszaForm, Modalis<TJogvVisszaForm>);
  // The company opening offers the year opening when the year has no employee yet.
  Kapcsolatok().ujEvImport = [] { EvNyitasAblak().ShowModal(); };
  MenuCelBekotes(cel::Programfrissites, [](Nincs&) {
    Programfrisstsletltse1Click();
    return true;
  });
}
