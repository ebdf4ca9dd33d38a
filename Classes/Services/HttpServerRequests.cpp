/*
 * Passes requests on unchanged and keeps no state of its own: CheckReceipt reads the client's
 * current order and ConfirmPaidOrder replaces it, so callers here share that order with the rest
 * of the game.
 */
#include "Classes/Services/HttpServerRequests.h"

#include "Classes/Services/HttpHelper.h"

void HttpServerRequests::Post(const std::string& path, const std::string& params,
                              const std::string& eventName) {
  HttpHelper::Instance().doPost(path, params, eventName);
}

int HttpServerRequests::UserId() {
  return HttpHelper::Instance().userID;
}

void HttpServerRequests::CheckReceipt(const std::string& receipt) {
  HttpHelper::Instance().googleCheck(receipt);
}

void HttpServerRequests::ConfirmPaidOrder(const std::string& orderId, int pack, int payType) {
  HttpHelper::Instance().ConfirmPaidOrder(orderId, pack, payType);
}
