#pragma once
// The backup window belongs to the backup's own part; the routines here that offer a backup
// (after a monthly closing, before an automatic repair) call it through this hook, which the
// main window points at it. Until then it tells the operator where backups are made.
#include <functional>

std::function<void()>& BiztonsagiMentesAblak();
