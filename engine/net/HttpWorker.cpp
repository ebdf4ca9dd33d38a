#include "engine/net/HttpWorker.h"

#include <algorithm>
#include <charconv>
#include <optional>
#include <string_view>

namespace engine {
namespace {

using SteadyClock = std::chrono::steady_clock;

constexpr std::size_t kMaxReplyBytes = 64 << 20;
// A server that trickles never stalls, so a transfer also ends after this many time-outs.
constexpr int kTimeoutsPerTransfer = 12;
constexpr int kBusyPollMilliseconds = 50;
constexpr int kIdlePollMilliseconds = 60'000;
// A server too busy for a moment answers 503 and says in how many seconds to come back. A request
// goes once more after that, when the wait is no longer than this: a longer one is no moment.
constexpr long kBusyStatus = 503;
constexpr int kMostSecondsToComeBack = 10;

// The seconds of a Retry-After that gives them, within the bound; none for a date or anything else.
std::optional<int> secondsToComeBack(CURL* handle) {
  curl_header* header = nullptr;
  if (curl_easy_header(handle, "Retry-After", 0, CURLH_HEADER, -1, &header) != CURLHE_OK) {
    return std::nullopt;
  }
  const std::string_view value = header->value;
  int seconds = -1;
  const auto [end, error] = std::from_chars(value.data(), value.data() + value.size(), seconds);
  if (value.empty() || error != std::errc() || end != value.data() + value.size() || seconds < 0 ||
      seconds > kMostSecondsToComeBack) {
    return std::nullopt;
  }
  return seconds;
}

bool isLoopback(std::string_view url) {
  const std::size_t scheme = url.find("://");
  if (scheme == std::string_view::npos) return false;
  const std::string_view host = url.substr(scheme + 3);
  return host.starts_with("127.0.0.1:") || host.starts_with("localhost:");
}

}  // namespace

struct HttpWorker::Transfer {
  static std::size_t onData(char* bytes, std::size_t, std::size_t count, Transfer* transfer) {
    if (transfer->reply.size() + count > kMaxReplyBytes) return 0;
    transfer->reply.append(bytes, count);
    return count;
  }

  // Gives the transfer up when no byte has moved for a whole time-out.
  static int onProgress(Transfer* transfer, curl_off_t, curl_off_t received, curl_off_t,
                        curl_off_t sent) {
    if (received + sent != transfer->moved) {
      transfer->moved = received + sent;
      transfer->lastMoved = SteadyClock::now();
    }
    return SteadyClock::now() - transfer->lastMoved > transfer->job.timeout;
  }

  Job job;
  std::string reply;
  curl_off_t moved = 0;
  SteadyClock::time_point lastMoved = SteadyClock::now();
};

HttpWorker::HttpWorker(Finished finished) : finished_(std::move(finished)) {
  [[maybe_unused]] static const CURLcode once = curl_global_init(CURL_GLOBAL_DEFAULT);
  multi_ = curl_multi_init();
  cookies_ = curl_share_init();
  curl_share_setopt(cookies_, CURLSHOPT_SHARE, CURL_LOCK_DATA_COOKIE);
  thread_ = std::thread(&HttpWorker::run, this);
}

HttpWorker::~HttpWorker() {
  stopping_ = true;
  curl_multi_wakeup(multi_);
  thread_.join();
  for (const auto& [handle, transfer] : transfers_) {
    curl_multi_remove_handle(multi_, handle);
    curl_easy_cleanup(handle);
  }
  curl_multi_cleanup(multi_);
  curl_share_cleanup(cookies_);
}

void HttpWorker::send(Job job) {
  {
    const std::lock_guard lock(mutex_);
    waiting_.push_back(std::move(job));
  }
  curl_multi_wakeup(multi_);
}

void HttpWorker::run() {
  while (!stopping_) {
    startJobs();
    int wait = transfers_.empty() ? kIdlePollMilliseconds : kBusyPollMilliseconds;
    if (!later_.empty()) {
      const auto due =
          std::chrono::ceil<std::chrono::milliseconds>(later_.begin()->first - SteadyClock::now());
      wait = static_cast<int>(std::clamp<std::int64_t>(due.count(), 0, wait));
    }
    curl_multi_poll(multi_, nullptr, 0, wait, nullptr);
    int running = 0;
    curl_multi_perform(multi_, &running);
    collectEnded();
  }
}

void HttpWorker::startJobs() {
  // A job that goes again keeps its place: a queue that it is in has waited for it meanwhile.
  while (!later_.empty() && later_.begin()->first <= SteadyClock::now()) {
    start(std::move(later_.begin()->second));
    later_.erase(later_.begin());
  }
  const std::lock_guard lock(mutex_);
  for (auto job = waiting_.begin(); job != waiting_.end();) {
    if (!job->request.immediate && queueBusy_) {
      ++job;
    } else {
      start(std::move(*job));
      job = waiting_.erase(job);
    }
  }
}

void HttpWorker::start(Job job) {
  CURL* const handle = curl_easy_init();
  auto& transfer = transfers_[handle] = std::make_unique<Transfer>();
  transfer->job = std::move(job);
  const HttpRequest& request = transfer->job.request;
  const long timeout = transfer->job.timeout.count();
  if (!request.immediate) queueBusy_ = true;

  curl_easy_setopt(handle, CURLOPT_URL, request.url.c_str());
  curl_easy_setopt(handle, CURLOPT_PROTOCOLS_STR, "http,https");
  if (isLoopback(request.url)) curl_easy_setopt(handle, CURLOPT_PROXY, "");
  curl_easy_setopt(handle, CURLOPT_POSTFIELDSIZE_LARGE, curl_off_t(request.body.size()));
  curl_easy_setopt(handle, CURLOPT_POSTFIELDS, request.body.data());
  curl_easy_setopt(handle, CURLOPT_SSL_VERIFYPEER, 1L);
  curl_easy_setopt(handle, CURLOPT_SSL_VERIFYHOST, 2L);
  curl_easy_setopt(handle, CURLOPT_SHARE, cookies_);
  // No file is read; this only turns cookies on.
  curl_easy_setopt(handle, CURLOPT_COOKIEFILE, "");
  curl_easy_setopt(handle, CURLOPT_FAILONERROR, 1L);
  curl_easy_setopt(handle, CURLOPT_NOSIGNAL, 1L);
  // Otherwise dropping a transfer would wait for its name lookup.
  curl_easy_setopt(handle, CURLOPT_QUICK_EXIT, 1L);
  curl_easy_setopt(handle, CURLOPT_CONNECTTIMEOUT_MS, timeout);
  curl_easy_setopt(handle, CURLOPT_TIMEOUT_MS, timeout * kTimeoutsPerTransfer);
  curl_easy_setopt(handle, CURLOPT_WRITEFUNCTION, &Transfer::onData);
  curl_easy_setopt(handle, CURLOPT_WRITEDATA, transfer.get());
  curl_easy_setopt(handle, CURLOPT_XFERINFOFUNCTION, &Transfer::onProgress);
  curl_easy_setopt(handle, CURLOPT_XFERINFODATA, transfer.get());
  curl_easy_setopt(handle, CURLOPT_NOPROGRESS, 0L);
  if (curl_multi_add_handle(multi_, handle) != CURLM_OK) end(handle, false);
}

void HttpWorker::collectEnded() {
  int left = 0;
  while (const CURLMsg* message = curl_multi_info_read(multi_, &left)) {
    long status = 0;
    curl_easy_getinfo(message->easy_handle, CURLINFO_RESPONSE_CODE, &status);
    if (triedAgainLater(message->easy_handle, status)) continue;
    end(message->easy_handle, message->data.result == CURLE_OK && status / 100 == 2);
  }
}

bool HttpWorker::triedAgainLater(CURL* handle, long status) {
  const Transfer& transfer = *transfers_.at(handle);
  if (status != kBusyStatus || transfer.job.again) return false;
  const std::optional<int> seconds = secondsToComeBack(handle);
  if (!seconds) return false;
  // Mends a server busy for a moment reading as no server at all: the player was told "Offline"
  // where a second try a few seconds on would have got the cloud saves.
  const std::unique_ptr<Transfer> waiting = std::move(transfers_.extract(handle).mapped());
  curl_multi_remove_handle(multi_, handle);
  curl_easy_cleanup(handle);
  waiting->job.again = true;
  later_.emplace(SteadyClock::now() + std::chrono::seconds(*seconds), std::move(waiting->job));
  return true;
}

void HttpWorker::end(CURL* handle, bool succeeded) {
  const std::unique_ptr<Transfer> transfer = std::move(transfers_.extract(handle).mapped());
  curl_multi_remove_handle(multi_, handle);
  curl_easy_cleanup(handle);

  Job& job = transfer->job;
  if (!job.request.immediate) queueBusy_ = false;
  finished_(job.id, {std::move(job.request.tag), succeeded, std::move(transfer->reply)});
}

}  // namespace engine
