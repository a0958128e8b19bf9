/*
 * Carries posts and socket traffic between the client and an in-process practice server as steps
 * in a queue ordered by virtual due time. A post that is not held passes through forward and then
 * carry, once for each way, and ends in its outcome; socket traffic goes through in_transit.
 * Nothing arrives until run_due is called with the stage's clock at or past the due time. The
 * steps keep references into requests and links, which stay valid because both are deques that
 * grow at their end.
 */
#include "tests/harness/network.h"

#include <algorithm>

namespace quorvel::harness {
namespace {

// The pointer says which string is being filled: "=" turns it to the value under the current name,
// and "&" back to an emptied name. So "bet=10&p=a%2B+" gives bet "10" and p "a+ ".
Form decoded(std::string_view body) {
    Form form;
    std::string name;
    std::string* piece = &name;
    for (std::size_t i = 0; i < body.size(); ++i) {
        if (body[i] == '=') {
            piece = &form[name];
        } else if (body[i] == '&') {
            piece = &(name = "");
        } else if (body[i] == '%') {
            *piece += static_cast<char>(std::stoi(std::string(body.substr(i + 1, 2)), nullptr, 16));
            i += 2;
        } else {
            *piece += body[i] == '+' ? ' ' : body[i];
        }
    }
    return form;
}

std::string target_of(const std::string& url) {
    return url.substr(url.find('/', std::string_view("http://").size()));
}

std::string operation_of(const std::string& url) {
    // The query goes first, since it may hold a slash too: "/api/bet?t=a/b" is still "bet".
    const std::string path = url.substr(0, url.find('?'));
    return path.substr(path.rfind('/') + 1);
}

}  // namespace

void Link::accept() const {
    // Openness is checked on arrival, as the client may have ended the socket while this was under
    // way.
    if (open) handlers.on_connected();
}

void Link::tell(const std::string& message) const {
    if (open) handlers.on_message(message);
}

void Link::cut() const {
    if (open) handlers.on_lost();
}

class Network::ClientEnd final : public Socket {
public:
    ClientEnd(Network& network, int number, bool served)
        : network_(network), number_(number), served_(served) {}

    ~ClientEnd() override {
        network_.links[number_].open = false;
        // The step holds the server and the number by themselves, because this object is gone by
        // the time it runs.
        network_.in_transit([&server = network_.server_, number = number_] { server.disconnect(number); });
    }

    void send(const std::string& message) override {
        network_.links[number_].sent.push_back(message);
        if (!served_) return;
        network_.in_transit([&network = network_, number = number_, message] {
            network.server_.receive(network.server_time(), number, message);
        });
    }

private:
    Network& network_;
    int number_;
    bool served_;
};

// A set result is reduced to the game's count: 12 among 10 outcomes draws 2. The random source has
// its default seed, so the same order of calls draws the same values in every run.
Network::Network(const Stage& stage)
    : stage_(stage),
      server_({
          .draw_result = [this](std::string_view,
                                int count) { return next_result.value_or(random_() % count) % count; },
          .draw = [this](int count) { return draw(count); },
          .new_secret = [this] { return "secret" + std::to_string(random_()); },
          .digest = [](std::string_view password,
                       std::string_view salt) { return std::string(salt).append(password); },
      }) {}

void Network::stop_holding() {
    held_.clear();
    holds_everything_ = false;
}

void Network::post(const std::string& url, const std::string& form,
                   std::function<void(const HttpOutcome&)> on_outcome) {
    Request& request =
        requests.emplace_back(Request{url, operation_of(url), form, decoded(form), std::move(on_outcome)});
    // The request is recorded before this check, so a test can find a held one and answer or
    // forward it.
    if (!held(request.operation)) forward(request);
}

void Network::forward(Request& request) {
    // The time of sending goes along to the way back, so that both ways share one time limit.
    carry(request, latency_for(request.operation, false), stage_.now(),
          [this, &request, sent = stage_.now()] {
              std::string body = server_.answer(server_time(), target_of(request.url), request.body);
              interference.damage(body);
              carry(request, latency_for(request.operation, true), sent,
                    [&request, body] { request.answer(body); });
          });
}

// A request due after the limit fails at the limit: sent at 0 s and due at 16 s, it fails at 15 s.
// A lost one fails when it would have arrived, if that is sooner.
void Network::carry(Request& request, Duration delay, Instant sent, Step arrival) {
    constexpr auto time_limit = 15s;
    const Instant due = stage_.now() + delay + interference.delay();
    if (interference.loses() || due > sent + time_limit) {
        arrivals_.emplace(std::max(stage_.now(), std::min(due, sent + time_limit)),
                          [&request] { request.fail(); });
    } else {
        arrivals_.emplace(due, std::move(arrival));
    }
}

Duration Network::latency_for(std::string_view operation, bool back) const {
    const auto found = latency_of.find(operation);
    if (found != latency_of.end()) return found->second;
    return back ? answer_latency.value_or(latency) : latency;
}

void Network::skew_server(Duration by) {
    // The time is read before the skew changes and becomes a floor: moved back 30 s at 100 s, the
    // clock reads 100 s for the next 30 s.
    earliest_server_time_ = server_time();
    skew_ += by;
}

practice::Time Network::server_time() const {
    return std::max(earliest_server_time_, std::chrono::floor<practice::Time>(stage_.now() + skew_));
}

std::unique_ptr<Socket> Network::connect(const std::string& host, int port, Socket::Handlers handlers) {
    const Link& link = links.emplace_back(Link{host, port, std::move(handlers)});
    const bool served = !held("socket");
    // A held socket is still listed in links, where a test can accept it or speak to it by hand.
    if (served) in_transit([&link] { link.accept(); });
    return std::make_unique<ClientEnd>(*this, static_cast<int>(links.size()) - 1, served);
}

int Network::count(std::string_view operation) const {
    return static_cast<int>(std::ranges::count(requests, operation, &Request::operation));
}

Request& Network::last(std::string_view operation) {
    const auto found = std::ranges::find(requests.rbegin(), requests.rend(), operation, &Request::operation);
    if (found == requests.rend()) {
        throw std::logic_error("no such request was sent: " + std::string(operation));
    }
    return *found;
}

double Network::server_credit() {
    // Asks the server directly with the last credit request's URL, so one must have been sent
    // before; the question itself is neither delayed nor recorded.
    return Answer::parse(server_.answer(server_time(), target_of(last("credit").url), ""))["credit"].number();
}

std::optional<Instant> Network::next_due() const {
    std::optional<Instant> due = server_.next_due();
    // Server time is turned into stage time: due at 130 s with a skew of 30 s means 100 s here.
    // What is overdue counts as due now.
    if (due) due = std::max(stage_.now(), *due - skew_);
    if (!arrivals_.empty()) due = std::min(due.value_or(Instant::max()), arrivals_.begin()->first);
    return due;
}

void Network::run_due() {
    while (!arrivals_.empty() && arrivals_.begin()->first <= stage_.now()) {
        // The entry leaves the map before it runs, since the step may add arrivals of its own.
        arrivals_.extract(arrivals_.begin()).mapped()();
    }
    for (auto& [number, message] : server_.take_outgoing(server_time())) {
        if (message) interference.damage(*message);
        // A cut queues like a message, so at equal latency it cannot overtake messages sent before
        // it.
        in_transit([&link = links[number], message = std::move(message)] {
            message ? link.tell(*message) : link.cut();
        });
    }
}

}  // namespace quorvel::harness
