/*
 * Supplies the fallback for when no client is installed: a static base object whose methods log an
 * error and return. None of them posts an event, so a caller that waits for a reply hears nothing.
 */
#include "Classes/Util/ServerRequests.h"

#include "engine/base/Log.h"

ServerRequests& ServerRequests::Instance() {
  static ServerRequests none;
  return installed_ ? *installed_ : none;
}

void ServerRequests::Post(const std::string& path, const std::string& /*params*/,
                          const std::string& eventName) {
  engine::Log::error("!!!ERROR no server client to send {} for {}", path, eventName);
}

int ServerRequests::UserId() {
  engine::Log::error("!!!ERROR no server client to tell the user id");
  // This -1 travels on into what callers build, such as the text of Native::OrderData.
  return kNoUser;
}

void ServerRequests::CheckReceipt(const std::string& /*receipt*/) {
  engine::Log::error("!!!ERROR no server client to check a receipt");
}

void ServerRequests::ConfirmPaidOrder(const std::string& orderId, int pack, int /*payType*/) {
  engine::Log::error("!!!ERROR no server client to confirm the order {} of pack {}", orderId, pack);
}
