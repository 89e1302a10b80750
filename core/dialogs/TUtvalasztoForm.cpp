#include "core/dialogs/TUtvalasztoForm.h"

#include <algorithm>
#include <cstdlib>

#include "core/files/FajlLetezes.h"
#include "platform/Encoding.h"
#include "platform/Os.h"

namespace os = platform::os;

namespace {
std::string Normal(std::string dir) {
  while (dir.size() > 1 && dir.back() == '/') dir.pop_back();
  return dir.empty() ? "/" : dir;
}

std::string Szulo(const std::string& dir) {
  if (dir == "/") return dir;
  auto p = dir.find_last_of('/');
  return p == 0 || p == std::string::npos ? "/" : dir.substr(0, p);
}
}  // namespace

namespace {
// A name whose look gets no answer stays in the list: entering it gives the error with its path,
// where leaving it out would pass a folder off as missing.
bool MappaLehet(const std::string& ut) {
  os::Kind k = os::Kind::Nothing;
  return os::Look(ut, k) != 0 || k == os::Kind::Dir;
}
}  // namespace

void TDirectoryListBox::SetDirectory(const std::string& dir) {
  directory_ = Normal(dir);
  std::vector<std::string> names;
  for (const auto& n : MappaTartalma(directory_))
    if (n != "." && n != ".." && n[0] != '.' && MappaLehet(os::Join(directory_, n))) names.push_back(n);
  std::sort(names.begin(), names.end(),
            [](const std::string& a, const std::string& b) { return platform::UpperCase(a) < platform::UpperCase(b); });
  Items.Clear();
  if (directory_ != "/") Items.Add("..");
  for (const auto& n : names) Items.Add(n);
  ItemIndex = -1;
}

std::string TDirectoryListBox::LineFolder(int i) const {
  if (i < 0 || i >= Items.Count()) return directory_;
  if (Items[i] == "..") return Szulo(directory_);
  return os::Join(directory_, Items[i]);
}

TUtvalasztoForm::TUtvalasztoForm() : ui::Form("TUtvalasztoForm") {
  Caption = "Útvonal kiválasztás";
  Width = 480;
  Height = 420;
  DriveComboBox1.Style = ui::ComboBox::Styles::DropDownList;
  RogzitesGomb.Default = true;
  MegseGomb.Cancel = true;

  OnActivate = On(&TUtvalasztoForm::FormActivate);
  DriveComboBox1.OnChange = On(&TUtvalasztoForm::DriveComboBox1Change);
  DirectoryListBox1.OnClick = On(&TUtvalasztoForm::DirectoryListBox1Click);
  DirectoryListBox1.OnDblClick = On(&TUtvalasztoForm::DirectoryListBox1DblClick);
  RogzitesGomb.OnClick = On(&TUtvalasztoForm::RogzitesGombClick);
  MegseGomb.OnClick = On(&TUtvalasztoForm::MegseGombClick);

  auto& l = Layout();
  l.Fields().Field(LMeghajto, DriveComboBox1).Field(LAktualis, Label1);
  l.Add(LTipp);
  l.Add(DirectoryListBox1, 1);
  l.Buttons().Add(RogzitesGomb).Add(MegseGomb);
}

void TUtvalasztoForm::MeghajtokBetoltese() {
  // The drives of this system: the root, the home folder and the mounted media.
  std::vector<std::string> gyokerek{"/"};
  if (const char* home = std::getenv("HOME"); home && *home) gyokerek.push_back(platform::Utf8ToCp1250(home));
  for (const char* hely : {"/media", "/mnt"})
    for (const auto& n : MappaTartalma(hely))
      if (n[0] != '.' && MappaLehet(os::Join(hely, n))) gyokerek.push_back(os::Join(hely, n));
  DriveComboBox1.Items.Assign(gyokerek);
  // The drive of the current folder: the longest root it lies under.
  const std::string& dir = DirectoryListBox1.Directory();
  int best = 0;
  for (int i = 0; i < DriveComboBox1.Items.Count(); ++i) {
    const std::string& g = DriveComboBox1.Items[i];
    if ((dir == g || dir.rfind(g + "/", 0) == 0) && g.size() > DriveComboBox1.Items[best].size()) best = i;
  }
  DriveComboBox1.ItemIndex = best;
  DriveComboBox1.Text = DriveComboBox1.Items[best];
}

void TUtvalasztoForm::FormActivate() {
  ok = false;
  DirectoryListBox1.SetDirectory(DirectoryListBox1.Directory());
  MeghajtokBetoltese();
  Label1.Caption = DirectoryListBox1.Directory();
  DirectoryListBox1.SetFocus();
}

void TUtvalasztoForm::DriveComboBox1Change() {
  if (DriveComboBox1.ItemIndex < 0) return;
  DirectoryListBox1.SetDirectory(DriveComboBox1.Items[DriveComboBox1.ItemIndex]);
  Label1.Caption = DirectoryListBox1.Directory();
}

void TUtvalasztoForm::DirectoryListBox1Click() { Label1.Caption = DirectoryListBox1.Directory(); }

void TUtvalasztoForm::DirectoryListBox1DblClick() {
  int i = DirectoryListBox1.ItemIndex;
  if (i < 0) return;
  DirectoryListBox1.SetDirectory(DirectoryListBox1.LineFolder(i));
  Label1.Caption = DirectoryListBox1.Directory();
}

void TUtvalasztoForm::RogzitesGombClick() {
  ok = true;
  ModalResult = ui::mrOk;
}

void TUtvalasztoForm::MegseGombClick() { Close(); }
