/*
 * Routes requests to the installed services, or to a silent base object when there are none. The
 * free functions look the instance up on each call, so a later Install takes effect at once.
 */
#include "Classes/Util/PlatformServices.h"

namespace {

PlatformServices* s_installed = nullptr;

}  // namespace

PlatformServices& PlatformServices::Instance() {
  static PlatformServices silent;
  return s_installed ? *s_installed : silent;
}

void PlatformServices::Install(PlatformServices* services) {
  s_installed = services;
}

void DoAndroidPay(int packId, const std::string& payload, int mode) {
  PlatformServices::Instance().AndroidPay(packId, payload, mode);
}

void AntiAddictionKit_CheckPayLimit(int amount) {
  PlatformServices::Instance().CheckPayLimit(amount);
}

void AntiAddictionKit_PaySuccess(int amount) {
  PlatformServices::Instance().PaySuccess(amount);
}
