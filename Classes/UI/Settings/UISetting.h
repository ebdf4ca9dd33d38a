#pragma once

#include "Classes/UI/Common/Screen.h"

// The volumes, the player's id and the way to the credits. A volume is heard as its slider moves,
// and stored when the dialog is closed.
class UISetting final : public Dialog<UISetting> {
  SCREEN(UISetting)
 public:
  void OnClose(Sender, Event);
  void OnDeveloper(Sender, Event);
  void OnIcpInfo(Sender, Event);
  // The music's slider and the effects'.
  void valueChanged1(Sender, Event);
  void valueChanged2(Sender, Event);

 private:
  // The row of one volume.
  struct Volume {
    // From 0 to 100.
    int Percent() const;
    void Load(std::string_view key);
    // Brings the row up to date with its slider, and returns the volume from 0 to 1.
    float Refresh();

    Slider* slider = nullptr;
    Node* muteMark = nullptr;
  };

  void Bind(Binder& b) override;
  void Entered() override;

  Volume music_;
  Volume sound_;
  Label* mUserId = nullptr;
  Node* mIcp = nullptr;
};
