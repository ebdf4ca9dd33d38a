/*
 * Turns the four pay buttons into pay types 1 to 4. On the kLianXiang channel the pack in the tag
 * goes straight to the platform; elsewhere kPayTypeChosen makes the store place the order it has
 * already started, and the waiting dialog covers the store meanwhile.
 */
#include "Classes/UI/Pay/UIPayStart.h"

#include "Classes/UI/Pay/StoreEvents.h"
#include "Classes/UI/Pay/UIPayWaiting.h"
#include "Classes/Util/PlatformServices.h"
#include "Classes/Util/SdkHelper.h"

void UIPayStart::Bind(Binder& b) {
  b.Button("OnPay1", &UIPayStart::OnPay1);
  b.Button("OnPay2", &UIPayStart::OnPay2);
  b.Button("OnPay3", &UIPayStart::OnPay3);
  b.Button("OnPay4", &UIPayStart::OnPay4);
  b.Button("OnClose", &UIPayStart::OnClose);
}

void UIPayStart::Pay(int payType) {
  Close();
  if (SdkHelper::Instance().GetChannelId() == Channel::kLianXiang) {
    DoAndroidPay(tag(), "LianXiangSdk", payType);
    return;
  }
  engine::Events::instance().post(StoreEvent::kPayTypeChosen, payType);
  UIPayWaiting::Open()->UpdateInfo(UIPayWaiting::kPlacing);
}
