#pragma once

#include <deque>
#include <map>
#include <random>
#include <set>

#include "platform/stage.h"
#include "practice/server.h"
#include "shell/web_api.h"

namespace quorvel::harness {

struct Request {
    std::string url;
    std::string operation;  ///< the last word of the path: "bet", "index"
    std::string body;
    Form form;
    std::function<void(const HttpOutcome&)> on_outcome;  ///< empty once it has had its outcome

    void finish(const HttpOutcome& outcome) { std::exchange(on_outcome, {})(outcome); }
    void answer(std::string text) { finish({.body = std::move(text)}); }
    void fail(HttpOutcome::Kind kind = HttpOutcome::Kind::network_error) { finish({kind}); }
};

/// One socket that the client opened, from the server's side.
struct Link {
    std::string host;
    int port = 0;
    Socket::Handlers handlers;
    bool open = true;                 ///< until the client ends it
    std::vector<std::string> sent{};  ///< by the client

    void accept() const;
    void tell(const std::string& message) const;
    void cut() const;
};

/// What a bad network does to the traffic that it carries; as it stands, nothing.
struct Interference {
    std::function<Duration()> delay = [] { return Duration{}; };     ///< added to one way of a request
    std::function<bool()> loses = [] { return false; };              ///< one way of a request
    std::function<void(std::string&)> damage = [](std::string&) {};  ///< to an answer or a message
};

/// The client's network in virtual time. It records everything, and carries it to a practice server and back
/// unless a test holds it to give the outcome itself.
class Network final : public Http, public Sockets {
public:
    explicit Network(const Stage& stage);

    Duration latency = 20ms;                 ///< each way
    std::optional<Duration> answer_latency;  ///< in place of `latency`, on the way back

    /// Each way, in place of both of the above, for these operations.
    std::map<std::string, Duration, std::less<>> latency_of;
    Interference interference;

    /// Moves the server's clock against the client's; moved back, it stands still until it has caught up.
    void skew_server(Duration by);

    /// The result of every round that is drawn from now on, in whichever game; random while unset.
    std::optional<int> next_result;

    /// Decides the server's other chances; as it stands no round has a multiplier.
    std::function<int(int count)> draw = [](int) { return 0; };

    /// Keeps an operation, or "socket", away from the server.
    void hold(const std::string& operation) { held_.insert(operation); }
    void hold_everything() { holds_everything_ = true; }
    void stop_holding();

    /// Lets a held request go on to the server now.
    void forward(Request& request);

    std::deque<Request> requests;
    std::deque<Link> links;

    int count(std::string_view operation) const;

    /// Throws if there was none.
    Request& last(std::string_view operation);

    /// What the practice server says that the logged-in player has.
    double server_credit();

    std::optional<Instant> next_due() const;
    void run_due();

    void post(const std::string& url, const std::string& form,
              std::function<void(const HttpOutcome&)> on_outcome) override;
    std::unique_ptr<Socket> connect(const std::string& host, int port, Socket::Handlers handlers) override;

private:
    class ClientEnd;

    bool held(const std::string& operation) const { return holds_everything_ || held_.contains(operation); }
    practice::Time server_time() const;
    void carry(Request& request, Duration delay, Instant sent, Step arrival);
    Duration latency_for(std::string_view operation, bool back) const;
    void in_transit(Step arrival) { arrivals_.emplace(stage_.now() + latency, std::move(arrival)); }

    const Stage& stage_;
    std::mt19937 random_;
    practice::Server server_;
    std::multimap<Instant, Step> arrivals_;
    std::set<std::string> held_;
    bool holds_everything_ = false;
    Duration skew_{};
    practice::Time earliest_server_time_{};
};

}  // namespace quorvel::harness
