/*
 * Sends the cloud-archive requests, each a form post whose reply arrives as an event. Only the
 * upload does more: it compresses the text, decodes it again as a trial, and posts it only if the
 * result equals the original.
 */
#include "Classes/Services/HttpHelper.h"
#include "Classes/Util/FormBody.h"
#include "Classes/Util/SdkHelper.h"
#include "Classes/Util/ServiceEvents.h"
#include "Classes/Util/ZLibHelper.h"
#include "engine/base/Log.h"

using engine::Log;

void HttpHelper::archiveCode(int userId, const std::string& password) {
  doPost("/api/archiveCode", FormBody().Add("userID", userId).Add("password", password),
         password.empty() ? ServiceEvent::kTransferCodeRead : ServiceEvent::kTransferCodeSet);
}

void HttpHelper::archiveTransfer(int userId, const std::string& userCode,
                                 const std::string& password) {
  doPost("/api/archiveTransfer",
         FormBody().Add("userID", userId).Add("userCode", userCode).Add("password", password),
         ServiceEvent::kTownsTransferred);
}

void HttpHelper::archiveDownload(int userId, const std::string& userCode) {
  doPost("/api/archiveDownloadTest", FormBody().Add("userID", userId).Add("userCode", userCode),
         ServiceEvent::kCloudCopiesRead);
}

void HttpHelper::archiveUpload(int userId, int serverSlot, std::int64_t createTime,
                               const std::string& archive) {
  Log::debug("\n原始大小：{}", archive.size());
  // Both ZLibHelper calls work in place, so each gets a copy and `archive` stays intact for the
  // comparison and the cache.
  std::string encoded = archive;
  ZLibHelper::zlibCompress(encoded);
  Log::debug("\n压缩大小：{}", encoded.size());

  // Never replace a backup by one that could not be restored: the decoder is given at most twenty
  // times the text's length, so a town that shrinks beyond forty to one stays on this device.
  constexpr int kDecodeBoundPerCharacter = 20;
  std::string decoded = encoded;
  // An encoded text of 1,000 characters gives a bound of 20,000.
  ZLibHelper::zlibUncompress(decoded, kDecodeBoundPerCharacter * static_cast<int>(encoded.size()));
  Log::debug("\n解压大小：{}", decoded.size());
  // On a mismatch the cache keeps its former entry, and no CloudCopyStored event follows from this
  // call.
  if (decoded != archive) return;

  // Holds the plain text, not the encoded one, and is set before any answer, so an entry does not
  // prove that the server stored it.
  s_archiveMapCache[serverSlot] = archive;
  doPost("/api/archiveUploadTest",
         FormBody()
             .Add("userID", userId)
             .Add("arciveIndex", serverSlot)
             .Add("ArchiveCreateTime", createTime)
             .Add("ver", SdkHelper::Instance().GetVersionText())
             .Add("ArchiveData", encoded),
         ServiceEvent::CloudCopyStored(serverSlot));
}
