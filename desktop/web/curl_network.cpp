/*
 * Fetches text and images over HTTP with curl's multi interface, without blocking the caller. A
 * request starts a Transfer and returns the owner of its receiver; the Transfer holds only a weak
 * reference, so dropping the request cancels it. Progress and answers come from poll(), which has
 * to be called regularly and runs the receivers on the caller's thread. Images take one more step,
 * decoding on a thread of their own, before they are answered.
 */
#include "desktop/web/curl_network.h"

#include <curl/curl.h>

#include <future>

#include "desktop/owned.h"
#include "desktop/web/image_file.h"
#include "platform/address.h"

namespace desktop {
namespace {

using CurlText = Owned<char, curl_free>;

// Joins the escaped pairs in the form's order: a = "x y" and b = "1" become a=x%20y&b=1.
std::string encode(CURL* easy, const platform::Network::Form& form) {
  const auto escaped = [easy](const std::string& text) -> std::string {
    return CurlText(curl_easy_escape(easy, text.data(), static_cast<int>(text.size()))).get();
  };
  std::string body;
  for (const auto& [name, value] : form) {
    body += (body.empty() ? "" : "&") + escaped(name) + '=' + escaped(value);
  }
  return body;
}

}  // namespace

// Has to outlive its transfers, whose destructors take themselves out of it.
struct CurlNetwork::Multi {
  Owned<CURLM, curl_multi_cleanup> handle{curl_multi_init()};
};

// Curl keeps this object's address for the write callback and for poll(), so it must never move. A
// std::list holds it in place, and splicing it into another list leaves the address as it was.
class CurlNetwork::Transfer {
 public:
  Transfer(CURLM* multi, const std::string& url, const Form* form, bool image,
           std::weak_ptr<Receiver> receiver)
      : multi_(multi), image_(image), receiver_(std::move(receiver)) {
    if (!easy_ || !platform::isWebAddress(url)) {
      // Ends without a reply, so the receiver hears of the failure from the next poll(), not from
      // within the call that made the request.
      ended_ = true;
      return;
    }
    CURL* easy = easy_.get();
    curl_easy_setopt(easy, CURLOPT_URL, url.c_str());
    curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(easy, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(easy, CURLOPT_MAXREDIRS, 5L);
    // Turns HTTP statuses from 400 up into errors, so an error page is never passed on as a reply.
    curl_easy_setopt(easy, CURLOPT_FAILONERROR, 1L);
    curl_easy_setopt(easy, CURLOPT_TIMEOUT, 60L);
    curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(easy, CURLOPT_QUICK_EXIT, 1L);  // cancelling must not wait for a name server
    curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, &Transfer::receive);
    curl_easy_setopt(easy, CURLOPT_WRITEDATA, this);
    curl_easy_setopt(easy, CURLOPT_PRIVATE, this);
    // The encoded form is a temporary, so curl has to take a copy. Setting it also makes the
    // request a POST.
    if (form) curl_easy_setopt(easy, CURLOPT_COPYPOSTFIELDS, encode(easy, *form).c_str());
    ended_ = curl_multi_add_handle(multi_, easy) != CURLM_OK;
  }
  Transfer(const Transfer&) = delete;
  Transfer& operator=(const Transfer&) = delete;
  // Runs before easy_ is cleaned up, as curl wants, and breaks off a transfer still under way.
  ~Transfer() { curl_multi_remove_handle(multi_, easy_.get()); }

  void end(CURLcode result) {
    ended_ = true;
    if (result != CURLE_OK) return;
    const char* url = nullptr;
    curl_easy_getinfo(easy_.get(), CURLINFO_EFFECTIVE_URL, &url);
    reply_ = Reply{url, std::move(body_), nullptr};
    // Decoded on another thread, so that a large image doesn't hold up a frame. The body moves
    // there, which leaves it empty in an image's reply.
    if (image_) decoded_ = std::async(std::launch::async, decodeImage, std::move(reply_->body));
  }

  /// Nothing more will happen to it: it has its answer, or nobody wants one.
  bool over() const {
    // A decode under way is waited for even when the receiver has gone: the future of std::async
    // blocks in its destructor, so removing the transfer early would stall poll().
    if (decoded_.valid())
      return decoded_.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
    return ended_ || receiver_.expired();
  }

  void answer() {
    if (decoded_.valid()) reply_->image = decoded_.get();
    // Locking keeps the receiver alive during the call, even if it drops its own request. An empty
    // reply_ tells it that the transfer failed.
    if (const auto receiver = receiver_.lock()) (*receiver)(reply_);
  }

 private:
  static size_t receive(char* bytes, size_t, size_t count, void* self) {
    std::string& body = static_cast<Transfer*>(self)->body_;
    if (body.size() + count > kLargestReply) return 0;  // fails the transfer
    body.append(bytes, count);
    return count;
  }

  CURLM* multi_;
  Owned<CURL, curl_easy_cleanup> easy_{curl_easy_init()};
  bool image_;
  std::weak_ptr<Receiver> receiver_;
  std::string body_;
  bool ended_ = false;
  std::optional<Reply> reply_;
  std::future<std::shared_ptr<const display::Bitmap>> decoded_;
};

CurlNetwork::CurlNetwork() = default;
CurlNetwork::~CurlNetwork() = default;

platform::Request CurlNetwork::get(const std::string& url, Receiver receiver) {
  return start(url, nullptr, false, std::move(receiver));
}

platform::Request CurlNetwork::post(const std::string& url, const Form& form, TextReply reply) {
  return start(url, &form, false, [reply](const std::optional<Reply>& answer) {
    reply(answer ? std::optional(answer->body) : std::nullopt);
  });
}

platform::Request CurlNetwork::loadImage(const std::string& url, ImageReply reply) {
  return start(url, nullptr, true, [reply](const std::optional<Reply>& answer) {
    reply(answer ? answer->image : nullptr);
  });
}

platform::Request CurlNetwork::start(const std::string& url, const Form* form, bool image,
                                     Receiver receiver) {
  if (!multi_) multi_ = std::make_unique<Multi>();
  auto request = std::make_shared<Receiver>(std::move(receiver));
  transfers_.emplace_back(multi_->handle.get(), url, form, image, request);
  return request;
}

void CurlNetwork::poll() {
  if (transfers_.empty()) return;
  int count = 0;
  curl_multi_perform(multi_->handle.get(), &count);
  while (const CURLMsg* message = curl_multi_info_read(multi_->handle.get(), &count)) {
    void* transfer = nullptr;
    // Gets back the Transfer that its constructor stored with CURLOPT_PRIVATE.
    curl_easy_getinfo(message->easy_handle, CURLINFO_PRIVATE, &transfer);
    static_cast<Transfer*>(transfer)->end(message->data.result);
  }

  std::list<Transfer> over;  // taken out first, because an answer may start new requests
  for (auto transfer = transfers_.begin(); transfer != transfers_.end();) {
    const auto current = transfer++;
    if (current->over()) over.splice(over.end(), transfers_, current);
  }
  // Cancelled transfers are here too; their receivers have expired, so they are just destroyed
  // with the list.
  for (Transfer& transfer : over) transfer.answer();
}

std::string resolveAddress(const std::string& base, const std::string& reference) {
  const Owned<CURLU, curl_url_cleanup> url(curl_url());
  char* whole = nullptr;
  // Setting a reference on a handle that already holds an address resolves it against that
  // address: c against a path of /a/b gives /a/c.
  const bool resolved = curl_url_set(url.get(), CURLUPART_URL, base.c_str(), 0) == CURLUE_OK &&
                        curl_url_set(url.get(), CURLUPART_URL, reference.c_str(), 0) == CURLUE_OK &&
                        curl_url_get(url.get(), CURLUPART_URL, &whole, 0) == CURLUE_OK;
  return resolved ? CurlText(whole).get() : reference;  // another scheme, such as market:
}

}  // namespace desktop
