#pragma once

#include <string>

// What the services below the server client ask of it: the clock asks for the time, the version
// check for the newest retired version, and the device's payments for their orders. The game
// installs the client at launch, the rules' tests in their fixture; without it nothing is sent,
// no order changes, and each request is logged as an error.
class ServerRequests {
 public:
  static constexpr int kNoUser = -1;
  // No pack: a channel's order that failed.
  static constexpr int kNoPack = -1;
  // The pay type of an order that a channel has placed and collected itself.
  static constexpr int kPayTypeClaimed = 1;

  static ServerRequests& Instance();
  // The client must outlive its use. Null goes back to none.
  static void Install(ServerRequests* client) { installed_ = client; }

  virtual ~ServerRequests() = default;

  // Sends the form to the path; on a later frame the event is posted with the reply text, or with
  // nothing when there is no usable reply.
  virtual void Post(const std::string& path, const std::string& params,
                    const std::string& eventName);
  // The id that the server has given this user, or kNoUser.
  virtual int UserId();
  // Has the server check a store's receipt of the current order; a good one posts
  // ServiceEvent::kOrderPaid.
  virtual void CheckReceipt(const std::string& receipt);
  // Makes a paid order the current one and posts ServiceEvent::kOrderPaid.
  virtual void ConfirmPaidOrder(const std::string& orderId, int pack, int payType);

 private:
  static inline ServerRequests* installed_ = nullptr;
};
