/*
 * Binds the bag's container and lets its button close it.
 */
#include "Classes/UI/Battle/UIBattleBag.h"

#include "engine/widgets/ScrollView.h"

void UIBattleBag::Bind(Binder& b) {
  b.Member("mContainer", mContainer);
  b.Button("OnClose", [this](Sender, Event) { Close(); });
}
