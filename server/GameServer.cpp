#include "server/GameServer.h"

#include <fmt/format.h>
#include <httplib.h>
#include <netdb.h>
#include <openssl/ssl.h>
#include <spdlog/spdlog.h>

#include <ctime>
#include <regex>

#include "server/Connections.h"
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

// The room for the answer of the request that this worker thread is answering. The library hands
// its handlers nothing of the stream that a request came on.
thread_local const Connections::RoomForAnswer* tRoomForAnswer = nullptr;

// The library's own reading of requests, which a worker runs on a request read whole.
class HttpServer : public httplib::Server {
 public:
  void serve(httplib::Stream& stream) {
    bool closed = false;
    process_request(stream, /*close_connection=*/true, closed, nullptr);
  }
};

using TlsContext = std::unique_ptr<SSL_CTX, decltype(&SSL_CTX_free)>;

TlsContext loadCertificate(const std::filesystem::path& certificate,
                           const std::filesystem::path& privateKey) {
  TlsContext context(SSL_CTX_new(TLS_server_method()), SSL_CTX_free);
  if (!context || SSL_CTX_set_min_proto_version(context.get(), TLS1_2_VERSION) != 1 ||
      SSL_CTX_use_certificate_chain_file(context.get(), certificate.c_str()) != 1 ||
      SSL_CTX_use_PrivateKey_file(context.get(), privateKey.c_str(), SSL_FILETYPE_PEM) != 1 ||
      SSL_CTX_check_private_key(context.get()) != 1) {
    throw std::runtime_error("cannot use the certificate and its key");
  }
  return context;
}

// A bound socket, listening. Unlike the library's, it does not let a second server share the port.
int listenOn(const std::string& host, int& port) {
  const auto failure = [&] {
    return std::runtime_error(fmt::format("cannot listen on {}:{}", host, port));
  };
  addrinfo hints{};
  hints.ai_family = AF_UNSPEC;
  hints.ai_socktype = SOCK_STREAM;
  hints.ai_flags = AI_PASSIVE | AI_NUMERICSERV;
  addrinfo* found = nullptr;
  if (getaddrinfo(host.c_str(), std::to_string(port).c_str(), &hints, &found) != 0) {
    throw failure();
  }
  const std::unique_ptr<addrinfo, decltype(&freeaddrinfo)> addresses(found, freeaddrinfo);
  for (const addrinfo* address = found; address; address = address->ai_next) {
    const int listening =
        socket(address->ai_family, address->ai_socktype | SOCK_NONBLOCK | SOCK_CLOEXEC,
               address->ai_protocol);
    if (listening < 0) continue;
    const int on = 1;
    setsockopt(listening, SOL_SOCKET, SO_REUSEADDR, &on, sizeof on);
    if (bind(listening, address->ai_addr, address->ai_addrlen) == 0 &&
        listen(listening, SOMAXCONN) == 0) {
      sockaddr_storage bound{};
      socklen_t length = sizeof bound;
      getsockname(listening, reinterpret_cast<sockaddr*>(&bound), &length);
      port =
          ntohs(bound.ss_family == AF_INET6 ? reinterpret_cast<const sockaddr_in6&>(bound).sin6_port
                                            : reinterpret_cast<const sockaddr_in&>(bound).sin_port);
      return listening;
    }
    close(listening);
  }
  throw failure();
}

}  // namespace

struct GameServer::State {
  explicit State(Options given) : options(std::move(given)), store(options.database) {}

  bool usesTls() const { return !options.certificate.empty() || !options.privateKey.empty(); }
  void createHttpServer();
  void start();
  Response read(const httplib::Request& request, const httplib::ContentReader& content);
  void write(const Response& reply, httplib::Response& response) const;

  Options options;
  Store store;
  TlsContext tls{nullptr, SSL_CTX_free};
  HttpServer http;
  std::unique_ptr<Connections> connections;
};

void GameServer::State::createHttpServer() {
  if (usesTls()) tls = loadCertificate(options.certificate, options.privateKey);

  http.set_payload_max_length(kMaxBodyBytes);
  http.set_pre_routing_handler(turnAwayStrays);
  // Reading the body ourselves lifts the library's small limit on forms.
  http.Post(kApiPaths, [this](const httplib::Request& request, httplib::Response& response,
                              const httplib::ContentReader& content) {
    write(read(request, content), response);
  });
  http.set_error_handler([this](const httplib::Request& request, httplib::Response& response) {
    write(refuse(request.path, static_cast<Code>(response.status)), response);
  });
}

void GameServer::State::start() {
  const int listening = listenOn(options.host, options.port);
  Connections::Limits limits;
  limits.maxBodyBytes = kMaxBodyBytes;
  connections = std::make_unique<Connections>(
      listening, tls.get(), limits, options.threads,
      [this](httplib::Stream& stream, const Connections::RoomForAnswer& room) {
        tRoomForAnswer = &room;
        try {
          http.serve(stream);
        } catch (const std::exception& failure) {
          spdlog::error("a request failed: {}", failure.what());
        }
        tRoomForAnswer = nullptr;
      },
      [](std::string_view path, int status) {
        return refuse(path, static_cast<Code>(status)).body;
      });
}

Response GameServer::State::read(const httplib::Request& request,
                                 const httplib::ContentReader& content) {
  if (request.is_multipart_form_data()) return refuse(request.path, Code::BadRequest);

  // A declared length is checked before the body is read; a compressed body is checked here.
  bool tooLarge = request.get_header_value<std::uint64_t>("Content-Length") > kMaxBodyBytes;
  const bool hasBody =
      request.has_header("Content-Length") || request.has_header("Transfer-Encoding");
  std::string body;
  if (!tooLarge) body.reserve(request.get_header_value<std::size_t>("Content-Length"));
  const bool whole = !hasBody || content([&](const char* bytes, std::size_t count) {
    tooLarge = body.size() + count > kMaxBodyBytes;
    if (!tooLarge) body.append(bytes, count);
    return !tooLarge;
  });
  if (!whole) return refuse(request.path, tooLarge ? Code::TooLarge : Code::BadRequest);

  const std::int64_t now = options.clock ? options.clock() : std::time(nullptr);
  return answer(store, {request.path, body, request.remote_addr, loginToken(request), now,
                        tRoomForAnswer ? *tRoomForAnswer : Connections::RoomForAnswer()});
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
  state_->start();
}

// The connections go first: a request still being answered uses the store.
GameServer::~GameServer() {
  state_->connections.reset();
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
