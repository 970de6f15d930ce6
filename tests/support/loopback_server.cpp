#include "tests/support/loopback_server.h"

#include <httplib.h>

#include <algorithm>

#include "desktop/render/canvas.h"

namespace {

// Marks a route that is to hang; it is never sent as a status.
constexpr int kNoAnswer = 0;

std::unique_ptr<httplib::Server> makeSelfSigned() {
  const desktop::Owned<EVP_PKEY, EVP_PKEY_free> key(
      EVP_PKEY_Q_keygen(nullptr, nullptr, "EC", "P-256"));
  const desktop::Owned<X509, X509_free> certificate(X509_new());
  X509_NAME* name = X509_get_subject_name(certificate.get());
  X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC,
                             reinterpret_cast<const unsigned char*>("127.0.0.1"), -1, -1, 0);
  // Issuer and subject are the same name, which makes the certificate self-signed. It holds from
  // an hour ago to an hour ahead.
  X509_set_issuer_name(certificate.get(), name);
  X509_gmtime_adj(X509_getm_notBefore(certificate.get()), -3600);
  X509_gmtime_adj(X509_getm_notAfter(certificate.get()), 3600);
  X509_set_pubkey(certificate.get(), key.get());
  // The signature covers the fields set above, so signing comes last.
  X509_sign(certificate.get(), key.get(), EVP_sha256());
  return std::make_unique<httplib::SSLServer>(certificate.get(), key.get());
}

}  // namespace

struct LoopbackServer::State {
  struct Route {
    // Looking up an unknown path creates a default route, which therefore answers 404.
    int status = 404;
    std::string body, location;
  };

  void set(const std::string& path, Route route) {
    const std::lock_guard lock(mutex);
    routes[path] = std::move(route);
    // Handlers for several paths may be waiting, so all are woken and each checks its own route.
    changed.notify_all();
  }

  void answer(const httplib::Request& request, httplib::Response& response) {
    std::unique_lock lock(mutex);
    // Logged before the wait, so a request that hangs can be seen too.
    log.push_back(request.method + ' ' + request.target +
                  (request.body.empty() ? "" : ' ' + request.body));
    // Waiting gives up the mutex, which lets set change the route. The route is looked up again at
    // each wake.
    changed.wait(lock, [&] { return stopping || routes[request.path].status != kNoAnswer; });
    const Route& route = routes[request.path];
    response.status = stopping ? 503 : route.status;
    response.body = route.body;
    if (!route.location.empty()) response.set_header("Location", route.location);
  }

  std::unique_ptr<httplib::Server> server;
  std::string url;
  std::thread thread;
  std::mutex mutex;
  std::condition_variable changed;
  std::map<std::string, Route> routes;
  std::vector<std::string> log;
  bool stopping = false;
};

LoopbackServer::LoopbackServer(bool secure) : state_(std::make_unique<State>()) {
  state_->server = secure ? makeSelfSigned() : std::make_unique<httplib::Server>();
  httplib::Server& server = *state_->server;
  const auto answer = std::bind_front(&State::answer, state_.get());
  // With one request per connection, an idle connection does not hold a handler thread.
  server.Get(".*", answer).Post(".*", httplib::Server::Handler(answer)).set_keep_alive_max_count(1);
  // Binding comes before the thread starts, so the free port chosen by the system is known for the
  // address.
  state_->url = (secure ? "https://127.0.0.1:" : "http://127.0.0.1:") +
                std::to_string(server.bind_to_any_port("127.0.0.1"));
  // The constructor returns only once the server runs, so a test can send requests at once.
  state_->thread = std::thread([&server] { server.listen_after_bind(); });
  while (!server.is_running()) std::this_thread::yield();
}

// The flag is set and the waiting handlers are woken first, as the join could not finish while one
// still hung. The thread must end before the state it uses is destroyed.
LoopbackServer::~LoopbackServer() {
  {
    const std::lock_guard lock(state_->mutex);
    state_->stopping = true;
  }
  state_->changed.notify_all();
  state_->server->stop();
  state_->thread.join();
}

std::string LoopbackServer::url() const { return state_->url; }

void LoopbackServer::serve(const std::string& path, std::string body, int status) {
  state_->set(path, {status, std::move(body), ""});
}

void LoopbackServer::redirect(const std::string& path, std::string location) {
  state_->set(path, {302, "", std::move(location)});
}

void LoopbackServer::hang(const std::string& path) { state_->set(path, {kNoAnswer, "", ""}); }

std::vector<std::string> LoopbackServer::requests() const {
  const std::lock_guard lock(state_->mutex);
  return state_->log;
}

// The colour is given as 0xRRGGBB and is made opaque here.
std::string pngOf(int width, int height, std::uint32_t color) {
  display::Bitmap bitmap(width, height);
  std::ranges::fill(bitmap.pixels, 0xff000000 | color);
  std::string bytes;
  // Cairo may deliver the file in several pieces, so each is added to the end.
  const auto append = [](void* out, const unsigned char* data, unsigned length) {
    static_cast<std::string*>(out)->append(reinterpret_cast<const char*>(data), length);
    return CAIRO_STATUS_SUCCESS;
  };
  cairo_surface_write_to_png_stream(desktop::surfaceOver(bitmap).get(), append, &bytes);
  return bytes;
}
