#pragma once

#include <curl/curl.h>

#include <atomic>
#include <chrono>
#include <cstdint>
#include <functional>
#include <list>
#include <map>
#include <mutex>
#include <thread>

#include "engine/net/HttpMessages.h"

namespace engine {

// The thread behind HttpClient. It runs any number of transfers side by side, with one cookie jar.
class HttpWorker {
 public:
  using Id = std::uint64_t;
  struct Job {
    Id id;
    HttpRequest request;
    std::chrono::milliseconds timeout;
    // Sent once more after the server asked to come back later.
    bool again = false;
  };
  // Called on the worker's thread.
  using Finished = std::function<void(Id, HttpResponse)>;

  explicit HttpWorker(Finished finished);
  // Drops the open transfers at once.
  ~HttpWorker();

  void send(Job job);

 private:
  struct Transfer;

  void run();
  void startJobs();
  void start(Job job);
  void collectEnded();
  void end(CURL* handle, bool succeeded);
  // Whether the transfer was turned away for a moment, and will go once more after that.
  bool triedAgainLater(CURL* handle, long status);

  Finished finished_;
  CURLM* multi_ = nullptr;
  CURLSH* cookies_ = nullptr;
  std::map<CURL*, std::unique_ptr<Transfer>> transfers_;
  bool queueBusy_ = false;
  // Jobs waiting to go once more, by when they go. Only the worker's thread touches them.
  std::multimap<std::chrono::steady_clock::time_point, Job> later_;

  std::mutex mutex_;
  std::list<Job> waiting_;
  std::atomic<bool> stopping_ = false;
  std::thread thread_;
};

}  // namespace engine
