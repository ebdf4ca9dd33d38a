/*
 * Binds the list and its back button, and takes the container's parent as the panel's area when
 * sorting touches.
 */
#include "Classes/UI/Scene/SidePanel.h"

#include "Classes/UI/Common/OpeningTouch.h"

void SidePanel::Bind(Binder& b) {
  b.Member("mContainer", mContainer);
  b.Button("OnBack", &SidePanel::OnBack);
}

void SidePanel::Entered() {
  HoldOpeningTouch(*this);
  setTouchHandler({
      .began =
          [this](const Touch& touch) {
            if (HoldsOpeningTouch(*this)) return true;
            // Worked out before Close(), so the answer needs nothing from a closed panel.
            const bool inside = mContainer->parent()->containsStagePoint(touch.location);
            if (!inside) Close();
            return inside;
          },
      .takes = [this](Vec2 at) { return mContainer->parent()->containsStagePoint(at); },
  });
}
