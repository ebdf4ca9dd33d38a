/*
 * Leads from a button through two questions to the deletion of the saves. A question is opened
 * when Self() finds none open, so a repeated press does not stack a second one.
 */
#include "Classes/UI/Archive/UIDeleteAllArchiveDlg.h"

#include "Classes/Actions/StoreActions.h"
#include "Classes/UI/Archive/TownListEvents.h"
#include "Classes/UI/Archive/UIArchive.h"
#include "Classes/UI/Common/UITextTip.h"

void UIDeleteAllArchiveDlg0::OnDeleteAll(Sender, Event) {
  if (!UIDeleteAllArchiveDlg1::Self()) UIDeleteAllArchiveDlg1::Open();
}

void UIDeleteAllArchiveDlg1::OnYes(Sender, Event) {
  if (!UIDeleteAllArchiveDlg2::Self()) UIDeleteAllArchiveDlg2::Open();
  Close();
}

void UIDeleteAllArchiveDlg2::OnYes(Sender, Event) {
  if (UIArchive::Self()) {
    StoreActions::DelAllArchive();
    // Posted after the deletion, so that a listener which reads the slots again finds them as the
    // deletion left them.
    engine::Events::instance().post(TownListEvent::kAllDeleted);
  }
  // In the language in use: a fixed Chinese text told an English player nothing.
  UITextTip::ShowTip(caption("delete.all-done"));
  Close();
}
