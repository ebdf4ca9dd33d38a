#include "server/GameServer.h"

#include <fmt/format.h>
#include <httplib.h>

#include <ctime>
#include <regex>
#include <thread>

#include "server/Handlers.h"
#include "server/Routes.h"

namespace server {
namespace {

// Many times the largest save.
constexpr std::size_t kMaxBodyBytes = 8 << 20;
constexpr const char* kApiPaths = "/app/api/[A-Za-z]{1,32}";
constexpr std::string_view kCookiePrefix = "login=";

std::string loginToken(const httplib::Request& request) {
  const std::string cookies = "; " + request.get_header_value("Cookie");
  const std::string marker = fmt::format("; {}", kCookiePrefix);
  const std::size_t found = cookies.find(marker);
  if (found == std::string::npos) return {};
  const std::size_t start = found + marker.size();
  return cookies.substr(start, cookies.find(';', start) - start);
}

// The library would repeat a reply for every range that a request lists, and spend a second on
// each megabyte that it compresses. It has no switch for either, and its request is not really
// const.
void askForPlainReply(const httplib::Request& request) {
  auto& editable = const_cast<httplib::Request&>(request);
  editable.ranges.clear();
  editable.headers.erase("Accept-Encoding");
}

// The library would read the body of a request that no route takes, however long it is.
httplib::Server::HandlerResponse turnAwayStrays(const httplib::Request& request,
                                                httplib::Response& response) {
  askForPlainReply(request);
  static const std::regex apiPaths(kApiPaths);
  if (request.method == "POST" && std::regex_match(request.path, apiPaths)) {
    return httplib::Server::HandlerResponse::Unhandled;
  }
  response.status = static_cast<int>(Code::NotFound);
  return httplib::Server::HandlerResponse::Handled;
}

}  // namespace

struct GameServer::State {
  explicit State(Options given) : options(std::move(given)), store(options.database) {}

  bool usesTls() const { return !options.certificate.empty() || !options.privateKey.empty(); }
  void createHttpServer();
  void bind();
  Response read(const httplib::Request& request, const httplib::ContentReader& content);
  void write(const Response& reply, httplib::Response& response) const;

  Options options;
  Store store;
  std::unique_ptr<httplib::Server> http;
  std::thread listener;
};

void GameServer::State::createHttpServer() {
  if (usesTls()) {
    http = std::make_unique<httplib::SSLServer>(options.certificate.c_str(),
                                                options.privateKey.c_str());
  } else {
    http = std::make_unique<httplib::Server>();
  }
  if (!http->is_valid()) throw std::runtime_error("cannot use the certificate and its key");

  // The library takes ownership of the pool.
  http->new_task_queue = [this] { return new httplib::ThreadPool(options.threads); };
  // An idle connection would hold a thread and delay a stop, and games ask only now and then.
  http->set_keep_alive_max_count(1);
  http->set_tcp_nodelay(true);
  http->set_payload_max_length(kMaxBodyBytes);

  http->set_pre_routing_handler(turnAwayStrays);
  // Reading the body ourselves lifts the library's small limit on forms.
  http->Post(kApiPaths, [this](const httplib::Request& request, httplib::Response& response,
                               const httplib::ContentReader& content) {
    write(read(request, content), response);
  });
  http->set_error_handler([this](const httplib::Request& request, httplib::Response& response) {
    write(refuse(request.path, static_cast<Code>(response.status)), response);
  });
}

void GameServer::State::bind() {
  socket_t listening = INVALID_SOCKET;
  http->set_socket_options([&listening](socket_t socket) {
    // Unlike the library's default, this does not let a second server share the port.
    const int on = 1;
    setsockopt(socket, SOL_SOCKET, SO_REUSEADDR, &on, sizeof on);
    listening = socket;
  });
  const int wanted = options.port;
  if (wanted == 0) options.port = http->bind_to_any_port(options.host);
  const bool bound = wanted == 0 ? options.port > 0 : http->bind_to_port(options.host, wanted);
  http->set_socket_options(nullptr);
  if (!bound) throw std::runtime_error(fmt::format("cannot listen on {}:{}", options.host, wanted));

  // The library queues only five connections; each one beyond them would be retried a second later.
  listen(listening, SOMAXCONN);
}

Response GameServer::State::read(const httplib::Request& request,
                                 const httplib::ContentReader& content) {
  if (request.is_multipart_form_data()) return refuse(request.path, Code::BadRequest);

  // The library checks a declared length only; a chunked or compressed body is checked here.
  bool tooLarge = request.get_header_value<std::uint64_t>("Content-Length") > kMaxBodyBytes;
  const bool hasBody =
      request.has_header("Content-Length") || request.has_header("Transfer-Encoding");
  std::string body;
  const bool whole = !hasBody || content([&](const char* bytes, std::size_t count) {
    tooLarge = body.size() + count > kMaxBodyBytes;
    if (!tooLarge) body.append(bytes, count);
    return !tooLarge;
  });
  if (!whole) return refuse(request.path, tooLarge ? Code::TooLarge : Code::BadRequest);

  const std::int64_t now = options.clock ? options.clock() : std::time(nullptr);
  return answer(store, {request.path, body, request.remote_addr, loginToken(request), now});
}

void GameServer::State::write(const Response& reply, httplib::Response& response) const {
  // The game reads a refusal only when HTTP itself reports success.
  response.status = 200;
  response.set_content(reply.body, "application/json");
  if (reply.token.empty()) return;
  response.set_header("Set-Cookie",
                      fmt::format("{}{}; Path=/; HttpOnly; SameSite=Strict{}", kCookiePrefix,
                                  reply.token, usesTls() ? "; Secure" : ""));
}

GameServer::GameServer(Options options) : state_(std::make_unique<State>(std::move(options))) {
  state_->createHttpServer();
  state_->bind();
  state_->listener = std::thread([http = state_->http.get()] { http->listen_after_bind(); });
  // A stop before this point would be ignored.
  while (!state_->http->is_running()) std::this_thread::yield();
}

GameServer::~GameServer() {
  state_->http->stop();
  state_->listener.join();
}

int GameServer::port() const {
  return state_->options.port;
}

std::string GameServer::baseUrl() const {
  const std::string& host = state_->options.host;
  const bool isIpv6 = host.find(':') != std::string::npos;
  return fmt::format("{}://{}:{}/app", state_->usesTls() ? "https" : "http",
                     isIpv6 ? '[' + host + ']' : host, port());
}

std::string GameServer::issueCode(int giftId) {
  return server::issueCode(state_->store, giftId);
}

}  // namespace server
