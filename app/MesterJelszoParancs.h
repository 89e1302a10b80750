#pragma once
// The administrator's command `salvix --mesterjelszo`: sets (or changes) the master password of
// the installation whose program folder is the current folder, asking for it twice on the
// terminal without showing it. Needs no display. Returns the program's exit status.
int MesterJelszoParancs();
