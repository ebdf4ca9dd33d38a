#include "Classes/UI/Common/UITipBoard.h"

#include "Classes/Data/DataManager.h"
#include "Classes/UI/Common/UITipBar.h"

void UITipBoard::Bind(Binder& b) {
  b.Member("mIcon", mIcon);
  b.Member("mText", mText);
}

void UITipBoard::Entered() {
  const auto moveOn = [this](const Touch&) {
    Close();
    ShowNextNotice();
    return true;
  };
  setTouchHandler({.began = moveOn, .modal = true});
}

void UITipBoard::Tell(const std::string& picture, const std::string& sentence) {
  mIcon->setPicture(picture);
  if (!sentence.empty()) mText->setText(sentence);
}

void UITipBoard::ShowNextNotice() {
  const std::vector<int>& notices = DataManager::Instance().tipNotices;
  if (notices.empty()) {
    UITipBar::CloseIfOpen();
  } else if (const UITipBar* bar = UITipBar::Self()) {
    UITipBar::ShowTip(bar->parent(), notices, false);
  }
}
