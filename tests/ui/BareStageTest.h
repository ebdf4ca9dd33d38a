#pragma once

#include "Classes/Config/TableTexts.h"
#include "Classes/UI/Common/Screen.h"
#include "tests/ui/UiTest.h"

// The middling town is loaded, in English, but the scene is empty: for trying a widget alone.
class BareStageTest : public UiTest {
 protected:
  void SetUp() override {
    Start({.language = Language::English, .town = drive::Driver::Town::Mid});
    engine::Director::instance().replaceScene(make<engine::Scene>());
    driver->frame();
  }
};
