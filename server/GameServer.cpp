#include "server/GameServer.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <httplib.h>
#include <netdb.h>
#include <openssl/err.h>
#include <openssl/pem.h>
#include <openssl/ssl.h>
#include <spdlog/spdlog.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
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
using Pem = std::unique_ptr<BIO, decltype(&BIO_free)>;

// Far more than a certificate's chain or its key takes.
constexpr off_t kMaxPemBytes = 1 << 20;

// A certificate's or a key's file, read whole. Mends a FIFO in its place holding the start for
// good, with the stop signals held back: only a regular file is read, and its open never waits. A
// link is followed, as certificates renewed by a tool are links to its newest files.
Pem readPem(const std::filesystem::path& path) {
  const auto refused = [&](std::string_view reason) {
    return std::runtime_error(fmt::format("cannot use {}: {}", path.string(), reason));
  };
  struct Descriptor {
    int fd;
    ~Descriptor() {
      if (fd >= 0) ::close(fd);
    }
  } const opened{::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC)};
  const int file = opened.fd;
  if (file < 0) throw refused(std::strerror(errno));
  struct stat status {};
  if (::fstat(file, &status) != 0) throw refused(std::strerror(errno));
  if (!S_ISREG(status.st_mode)) throw refused("it is not a regular file");
  if (status.st_size > kMaxPemBytes) throw refused("it is too large for a certificate or a key");
  std::string bytes(static_cast<std::size_t>(status.st_size), '\0');
  std::size_t read = 0;
  while (read < bytes.size()) {
    const ssize_t got = ::read(file, bytes.data() + read, bytes.size() - read);
    if (got < 0 && errno == EINTR) continue;
    if (got < 0) throw refused(std::strerror(errno));
    if (got == 0) break;
    read += static_cast<std::size_t>(got);
  }
  bytes.resize(read);
  Pem pem(BIO_new(BIO_s_mem()), BIO_free);
  if (!pem || BIO_write(pem.get(), bytes.data(), static_cast<int>(bytes.size())) !=
                  static_cast<int>(bytes.size())) {
    throw refused("out of memory");
  }
  return pem;
}

// The certificate first, then the chain that vouches for it, as OpenSSL reads a chain file.
bool useCertificateChain(SSL_CTX* context, BIO* pem) {
  const std::unique_ptr<X509, decltype(&X509_free)> certificate(
      PEM_read_bio_X509_AUX(pem, nullptr, nullptr, nullptr), X509_free);
  if (!certificate || SSL_CTX_use_certificate(context, certificate.get()) != 1 ||
      SSL_CTX_clear_chain_certs(context) != 1) {
    return false;
  }
  while (X509* link = PEM_read_bio_X509(pem, nullptr, nullptr, nullptr)) {
    if (SSL_CTX_add0_chain_cert(context, link) != 1) {
      X509_free(link);
      return false;
    }
  }
  // The chain ends where no more certificates start, and nowhere else.
  const unsigned long last = ERR_peek_last_error();
  if (ERR_GET_LIB(last) != ERR_LIB_PEM || ERR_GET_REASON(last) != PEM_R_NO_START_LINE) return false;
  ERR_clear_error();
  return true;
}

TlsContext loadCertificate(const std::filesystem::path& certificate,
                           const std::filesystem::path& privateKey) {
  const Pem chain = readPem(certificate);
  const Pem keyPem = readPem(privateKey);
  TlsContext context(SSL_CTX_new(TLS_server_method()), SSL_CTX_free);
  const std::unique_ptr<EVP_PKEY, decltype(&EVP_PKEY_free)> key(
      PEM_read_bio_PrivateKey(keyPem.get(), nullptr, nullptr, nullptr), EVP_PKEY_free);
  if (!context || SSL_CTX_set_min_proto_version(context.get(), TLS1_2_VERSION) != 1 ||
      !useCertificateChain(context.get(), chain.get()) || !key ||
      SSL_CTX_use_PrivateKey(context.get(), key.get()) != 1 ||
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
