/*
 * Holds the replaceable backup action; the returned reference lets an assignment affect all later
 * calls.
 */
#include "maintenance/common/MentesHivas.h"

#include "ui/Messages.h"

std::function<void()>& BiztonsagiMentesAblak() {
  static std::function<void()> f = [] {
    ui::ShowMessage("A biztonsági mentést az \"Adatmentési műveletek\" menüpontban készítheti el.");
  };
  return f;
}
