#pragma once

#include <curl/curl.h>

#include <atomic>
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

  Finished finished_;
  CURLM* multi_ = nullptr;
  CURLSH* cookies_ = nullptr;
  std::map<CURL*, std::unique_ptr<Transfer>> transfers_;
  bool queueBusy_ = false;

  std::mutex mutex_;
  std::list<Job> waiting_;
  std::atomic<bool> stopping_ = false;
  std::thread thread_;
};

}  // namespace engine
