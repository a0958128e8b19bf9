#include "host/http_post.h"

#include <QThread>
#include <memory>

#include "host/libcurl.h"

namespace quorvel::host {
namespace {

constexpr std::size_t longest_answer = 1 << 20;  // of the body, and likewise of the headers
constexpr int milliseconds_to_notice_interruption = 50;
constexpr long first_redirect_status = 300;
constexpr long first_error_status = 400;

// Taking less than was offered ends the transfer.
std::size_t receive(const char* bytes, std::size_t /*one*/, std::size_t count, void* into) {
    auto& received = *static_cast<std::string*>(into);
    return received.append(bytes, count).size() > longest_answer ? 0 : count;
}

/// One request and its answer. It shares no connection, since libcurl posts again when a reused one turns out
/// to be stale, which could double a bet.
class Transfer {
public:
    Transfer(const Libcurl& curl, const HttpPost& post) : curl_(curl) {
        set(CURLOPT_URL, post.url.c_str());
        set(CURLOPT_COPYPOSTFIELDS, post.form.c_str());
        set(CURLOPT_ACCEPT_ENCODING, "");
        if (post.bypasses_proxy) set(CURLOPT_PROXY, "");
        set(CURLOPT_TIMEOUT_MS, static_cast<long>(post.time_limit.count()));
        set(CURLOPT_QUICK_EXIT, 1L);  // or a name lookup that hangs would outlast the limit
        set(CURLOPT_NOSIGNAL, 1L);
        set(CURLOPT_WRITEFUNCTION, receive);
        set(CURLOPT_WRITEDATA, &body_);
        set(CURLOPT_HEADERFUNCTION, receive);
        set(CURLOPT_HEADERDATA, &headers_);
    }

    HttpOutcome run() {
        const CURLcode ending = perform();
        if (is_redirect()) return {HttpOutcome::Kind::security_error};
        if (!arrived_whole(ending)) return {HttpOutcome::Kind::network_error};
        return {HttpOutcome::Kind::answer, std::move(body_)};
    }

private:
    void set(CURLoption option, auto value) const { curl_.easy_setopt(handle_.get(), option, value); }

    // Step by step, so that the program need not wait for a silent server before it ends.
    CURLcode perform() const {
        CURLM* driver = curl_.multi_init();
        curl_.multi_add_handle(driver, handle_.get());
        int count = 0;
        while (curl_.multi_perform(driver, &count) == CURLM_OK && count > 0 &&
               !QThread::currentThread()->isInterruptionRequested()) {
            curl_.multi_poll(driver, nullptr, 0, milliseconds_to_notice_interruption, nullptr);
        }
        const CURLMsg* done = curl_.multi_info_read(driver, &count);
        const CURLcode ending = done == nullptr ? CURLE_ABORTED_BY_CALLBACK : done->data.result;
        curl_.multi_remove_handle(driver, handle_.get());
        curl_.multi_cleanup(driver);
        return ending;
    }

    bool is_redirect() const {
        long status = 0;
        curl_.easy_getinfo(handle_.get(), CURLINFO_RESPONSE_CODE, &status);
        return status >= first_redirect_status && status < first_error_status && has_header("Location");
    }

    // A body of no stated length ends with its connection, which a hasty server resets instead of closing.
    bool arrived_whole(CURLcode ending) const {
        if (has_header("Content-Length") || has_header("Transfer-Encoding")) return ending == CURLE_OK;
        return !body_.empty() && (ending == CURLE_OK || ending == CURLE_RECV_ERROR);
    }

    bool has_header(const char* name) const {
        curl_header* header = nullptr;
        return curl_.easy_header(handle_.get(), name, 0, CURLH_HEADER, -1, &header) == CURLHE_OK;
    }

    const Libcurl& curl_;
    std::string headers_;
    std::string body_;
    std::unique_ptr<CURL, void (*)(CURL*)> handle_{curl_.easy_init(), curl_.easy_cleanup};
};

HttpOutcome outcome_of(const HttpPost& post) {
    static const Libcurl curl;
    return curl.usable() ? Transfer(curl, post).run() : HttpOutcome{HttpOutcome::Kind::network_error};
}

}  // namespace

bool post_once(HttpPost post, QObject& owner, std::function<void(const HttpOutcome&)> on_outcome) {
    const auto outcome = std::make_shared<HttpOutcome>();
    QThread* thread = QThread::create([post = std::move(post), outcome] { *outcome = outcome_of(post); });
    thread->setParent(&owner);  // which, when it goes, waits for the thread
    // Every thread hears of it before the first is waited for, so that ending waits for one poll alone.
    QObject::connect(&owner, &QObject::destroyed, thread, &QThread::requestInterruption);
    QObject::connect(thread, &QThread::finished, &owner,
                     [thread, outcome, on_outcome = std::move(on_outcome)] {
                         thread->deleteLater();
                         on_outcome(*outcome);
                     });
    thread->start();
    // A thread that could not start only leaves a warning, and would never finish.
    if (thread->isRunning() || thread->isFinished()) return true;
    delete thread;
    return false;
}

}  // namespace quorvel::host
