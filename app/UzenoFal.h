#pragma once
// What the main window does around the program update: the message wall after the login, the
// check whether a newer version is out (telling, offering or downloading it, as the workstation
// is set up), and the menu item "Program frissítés letöltése".

// The message wall "svx_ufal5.txt" of P (shown until the operator ticks it away), then
// VanElerhetoFrissites.
void UzenoFal(bool& vegzett, bool& volt_letoltes);
// The update availability check of the start.
void VanElerhetoFrissites(bool& vegzett, bool& volt_letoltes);
// "Program frissítés letöltése": the update window with the newest version, on request.
void Programfrisstsletltse1Click();
