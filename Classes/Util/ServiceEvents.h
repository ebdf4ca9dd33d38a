#pragma once

#include <string>

// The named events by which the server client, the cloud bridge, the store and the device's
// services tell what has happened. Screens listen for them; no service reaches for a screen.
namespace ServiceEvent {

// --- Replies of the game server. Each comes with the reply's text, or with nothing when there is
// no usable reply.

inline constexpr const char* kRegistered = "MyMsg1";
// Also posted with nothing once an order has been delivered, so that the list is read again.
inline constexpr const char* kPaidOrders = "MyMsg2";
inline constexpr const char* kRedeemed = "MyMsg3";
inline constexpr const char* kLoginCounterRead = "GetLoginStateMsg";
inline constexpr const char* kLoginCounterWritten = "SetLoginStateMsg";
inline constexpr const char* kReceiptChecked = "googleCheck";
inline constexpr const char* kRealNameChecked = "nppaMsg1";
inline constexpr const char* kRealNameQueried = "nppaMsg2";
inline constexpr const char* kPlayReported = "nppaMsg3";
inline constexpr const char* kFishCoinsRead = "step1Msg";
inline constexpr const char* kFishCoinsWritten = "step2Msg";
inline constexpr const char* kSkinsRead = "HttpSkinMsg";
inline constexpr const char* kSignInRead = "SignMsg1";
inline constexpr const char* kSignInClaimed = "SignMsg2";
inline constexpr const char* kShareStateRead = "ShareMsg";
inline constexpr const char* kTransferCodeRead = "archiveCodeQuery";
inline constexpr const char* kTransferCodeSet = "archiveCode";
inline constexpr const char* kTownsTransferred = "archiveTransfer";
inline constexpr const char* kCloudCopiesRead = "archiveDownload";
// The server numbers its slots from 1.
inline std::string CloudCopyStored(int serverSlot) {
  return "archiveUpload" + std::to_string(serverSlot);
}
inline constexpr const char* kOrderPlaced = "payStep1";
// With any text when the order is paid; with nothing when it failed.
inline constexpr const char* kOrderPaid = "payStep2";
inline constexpr const char* kOrderConfirmed = "payStep3";

// The reply or result that nobody waits for.
inline constexpr const char* kNone = "NoMsg";
// The fish-coin payments of the summoning hall, which grant no pack.
inline constexpr const char* kPaidForOneDraw = "zh1";
inline constexpr const char* kPaidForTenDraws = "zh10";

// --- What the device's services report.

// The real-name form has been filled in; the check is to be sent.
inline constexpr const char* kRealNameWanted = "nppaMsg0";
// With the value that the device passed.
inline constexpr const char* kExitWanted = "ExitMsg";
// With the pack that a channel has been paid for.
inline constexpr const char* kPackPaid = "AndroidPayMsg";
// With 1 when paying is allowed.
inline constexpr const char* kPayLimitAnswered = "CheckPayLimitMsg";
// The sales channel has logged the player in.
inline constexpr const char* kChannelLoggedIn = "channelLoggedIn";
// The device starts the game from the title screen, as the Start button does once the channel's
// login is behind it.
inline constexpr const char* kStartWanted = "loginCbMsg";
// An advertisement was watched to the end.
inline constexpr const char* kAdWatched = "adWatched";
// With the platform, after a share has succeeded.
inline constexpr const char* kShared = "ShareSDK";

// --- What the services have made of it.

// A pack has been granted, so its row in the store may read differently; the store loads its tab
// again.
inline constexpr const char* kPacksGranted = "packsGranted";
// The game speaks another language, its captions, texts and search paths with it; an open title
// screen re-sets its pictures.
inline constexpr const char* kLanguageChanged = "languageChanged";
// The server has assigned the user id.
inline constexpr const char* kUserIdChanged = "userIdChanged";
// The paid orders have changed, and with them whether one waits to be claimed.
inline constexpr const char* kOrdersChanged = "ordersChanged";
// With 1 when the real-name check passed, 0 when it was refused, kRealNameUnanswered when the
// server did not answer.
inline constexpr const char* kRealNameResult = "NppaCheckResultMsg";
inline constexpr int kRealNameUnanswered = -1;
// After every sign-in answer; with SignIn::kClaimFailed when a claim did not go through.
inline constexpr const char* kSignInChanged = "SignChanged";
// The cloud copies have been read; with 1 when the server answered with its list.
inline constexpr const char* kCloudCopiesFetched = "cloudCopiesFetched";
// The server has answered an upload; with 1 when it took the copy.
inline constexpr const char* kCloudUploadAnswered = "cloudUploadAnswered";
// With the slot whose town the server orders restored from its copy. Only the town chooser may
// carry it out: a reply so late that a town is open must not replace that town.
inline constexpr const char* kCloudRestoreOrdered = "cloudRestoreOrdered";

}  // namespace ServiceEvent
