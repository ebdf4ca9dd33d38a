/*
 * Sends the version request through HttpHelper, with kVersionEvent naming the reply.
 */
#include "Classes/Services/HttpHelper.h"
#include "Classes/Util/SdkHelper.h"

bool SdkHelper::CheckVersion() {
  HttpHelper::Instance().doPost("/api/getVersion", "", kVersionEvent);
  return true;
}
