/*
 * Plays a sound on opening and shows a formula's picture and name until the first touch closes the
 * popup.
 */
#include "Classes/UI/Develop/UIDevelopResult.h"

#include "Classes/Config/GameIds.h"
#include "Classes/Config/GoodsTables.h"
#include "Classes/FSM/Hero.h"
#include "Classes/UI/Common/DisplayHelpers.h"
#include "engine/audio/Audio.h"

void UIDevelopResult::Entered() {
  CloseOnFirstTouch();
  engine::Audio::instance().playEffect("zhiZhaoZhong.mp3");
}

void UIDevelopResult::Show(int formulaId) {
  ShowFramedProduct(mQuality, mIcon, formulaId);
  // The name comes from the formula's row, its colour from the quality of the same id.
  UpdateLableWithColor(mText, formulaConfigMgr::Instance().Get(formulaId).name,
                       Hero::QualityColor(ItemQualityOf(formulaId)));
}
