#pragma once

#include "Classes/Util/ServerRequests.h"

// The server client as the game installs it for the services below it. Each call goes to
// HttpHelper::Instance(), so the client is made by the first call that needs it, as by any other.
class HttpServerRequests final : public ServerRequests {
 public:
  void Post(const std::string& path, const std::string& params,
            const std::string& eventName) override;
  int UserId() override;
  void CheckReceipt(const std::string& receipt) override;
  void ConfirmPaidOrder(const std::string& orderId, int pack, int payType) override;
};
