#include "server/Routes.h"

#include <spdlog/spdlog.h>

#include <algorithm>

#include "server/Handlers.h"

namespace server {
namespace {

enum class Access { Anyone, User };

struct Route {
  std::string_view path;
  Object (*handler)(Call&);
  Access access;
  // For writes after which the game may delete its own copy.
  bool waitForDisk = false;
  Code notLoggedIn = Code::NotLoggedIn;
  // For paths that change nothing, which need not wait for the writers.
  bool onlyReads = false;
  // For reads whose answers are large: what the answer will come to at most, found before it is
  // made, which take turns among themselves.
  std::size_t (*answerBytes)(Call&) = nullptr;
};

constexpr Route kRoutes[] = {
    {"/app/api/gettime", getTime, Access::Anyone, false, Code::NotLoggedIn, true},
    {"/app/api/getVersion", getVersion, Access::Anyone, false, Code::NotLoggedIn, true},
    {"/app/api/regist", registerDevice, Access::Anyone},
    {"/app/api/state", readState, Access::User, false, Code::NotLoggedIn, true},
    {"/app/api/stateUpdate", writeState, Access::User},
    {"/app/api/coins", changeCoins, Access::User},
    {"/app/api/award", redeemCode, Access::User, false, Code::AwardUnknownUser},
    {"/app/api/placeorder", placeOrder, Access::User},
    {"/app/api/reward", confirmOrder, Access::User},
    {"/app/api/orders", listOrders, Access::User},
    {"/app/api/googleCheck", checkReceipt, Access::User},
    {"/app/api/record", recordPurchase, Access::User},
    {"/app/api/archiveUploadTest", uploadArchive, Access::User, true},
    {"/app/api/archiveDownloadTest", downloadArchives, Access::User, false, Code::NotLoggedIn, true,
     downloadBytes},
    {"/app/api/archiveCode", exportArchives, Access::User, true},
    {"/app/api/archiveTransfer", importArchives, Access::User, true},
    {"/app/api/nppaCheck", checkRealName, Access::Anyone},
    {"/app/api/nppaQuery", queryRealName, Access::Anyone},
    {"/app/api/nppaLoginout", reportPlay, Access::Anyone},
};

// The real-name paths have an envelope of their own, in which 0 means success.
Object envelope(std::string_view path, Code code) {
  const auto number = static_cast<std::int64_t>(code);
  if (!path.starts_with("/app/api/nppa")) return Object().add("reCode", number);
  return Object().add("errcode", code == Code::Ok ? 0 : number);
}

void logIn(const Route& route, Call& call) {
  if (route.access != Access::User) return;
  call.user = call.form.number("userID");
  if (!isLoggedIn(call, call.user)) throw Refusal{route.notLoggedIn};
}

Response carryOut(const Route& route, Store& store, const Request& request) {
  const Form form(request.body);
  std::unique_lock<std::mutex> turn(store.largeReads, std::defer_lock);
  if (route.answerBytes) turn.lock();
  Transaction transaction(store, route.waitForDisk,
                          route.onlyReads ? Transaction::Kind::Read : Transaction::Kind::Write);
  Call call{form, transaction.db(), transaction, request.now, request.address, request.token};
  logIn(route, call);
  // Mends a large answer being made whole, and only then refused for want of room: an address that
  // held its share and asked again and again had 24 MiB copied several times over for each
  // refusal. Its room is taken now, in its turn, from the sizes stored.
  if (route.answerBytes && request.roomForAnswer &&
      !request.roomForAnswer(route.answerBytes(call))) {
    throw Refusal{Code::Busy};
  }
  const Object data = route.handler(call);
  transaction.commit();
  return {envelope(route.path, Code::Ok).add("data", data).text(),
          call.token == request.token ? "" : call.token};
}

}  // namespace

Response answer(Store& store, const Request& request) {
  const auto route = std::ranges::find(kRoutes, request.path, &Route::path);
  if (route == std::end(kRoutes)) return refuse(request.path, Code::NotFound);
  try {
    return carryOut(*route, store, request);
  } catch (const Refusal& refusal) {
    return refuse(route->path, refusal.code);
  } catch (const std::exception& failure) {
    spdlog::error("{} failed: {}", route->path, failure.what());
    return refuse(route->path, Code::ServerError);
  }
}

Response refuse(std::string_view path, Code code) {
  return {envelope(path, code).text(), ""};
}

}  // namespace server
