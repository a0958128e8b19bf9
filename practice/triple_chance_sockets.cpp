/*
 * Works out what each connected client still has to hear about the round. The first message on a
 * connection makes it a listener or marks it for closing. When the messages are taken, catch_up
 * compares what a listener has been told with the state of the game, writes the difference and
 * updates the notes. next_due tells when there will next be something to take, so the caller can
 * sleep until then.
 */
#include "practice/triple_chance_sockets.h"

#include <algorithm>
#include <utility>

#include "games/common/tables/triple_chance_board.h"

namespace quorvel::practice {
namespace {

constexpr auto type_key = "messsage";
constexpr int plain_centre = 1;

struct DigitKeys {
    const char* hundreds;
    const char* tens;
    const char* units;
};
constexpr DigitKeys last_result_keys{"last_trip_value", "last_doub_value", "last_sing_value"};
constexpr DigitKeys new_result_keys{"value_triple", "value_double", "value_single"};

// Works on its own copy of the results. With a count of 100, for example, 347 becomes 47.
std::vector<int> endings(std::vector<int> results, const CellKind& kind) {
    for (int& result : results) result %= kind.count;
    return results;
}

// The first entry of the history is the result on show, so the history must not be empty. A result
// of 347 is split into 3, 4 and 7, while the three strips carry the same results as singles,
// doubles and whole numbers.
Json message_showing(const char* type, const DigitKeys& keys, const std::vector<int>& history) {
    const int result = history.front();
    return {{type_key, type},
            {keys.hundreds, result / 100},
            {keys.tens, result / 10 % 10},
            {keys.units, result % 10},
            {"historyS", endings(history, single_cell)},
            {"historyD", endings(history, double_cell)},
            {"historyT", history}};
}

}  // namespace

void TripleChanceSockets::receive(Server::Connection connection, std::string_view message) {
    // Only the first message of a connection counts; later ones are ignored, whatever they hold.
    if (listeners_.contains(connection) || strangers_.contains(connection)) return;

    const Json greeting = read_json(message);
    Account* player = accounts_.holder_of(text_member(greeting, "api_token"));
    if (player && text_member(greeting, "hello") == "initial_start") {
        listeners_.emplace(connection, Listener{.player = player});
    } else {
        // Text that is not JSON ends up here too, because its members read as empty and the
        // greeting does not match.
        strangers_.insert(connection);
    }
}

void TripleChanceSockets::disconnect(Server::Connection connection) {
    listeners_.erase(connection);
    strangers_.erase(connection);
}

// Only leaves a note, which catch_up turns into a message. It reaches every connection of the
// player, and several refusals before the next taking become one message.
void TripleChanceSockets::report_refused_bet(const Account& player) {
    for (auto& [connection, listener] : listeners_) {
        if (listener.player == &player) listener.bet_refused = true;
    }
}

std::vector<Server::Outgoing> TripleChanceSockets::take_outgoing() {
    std::vector<Server::Outgoing> outgoing;
    // The set is emptied as it is read, so a connection is told to close only once. An entry
    // without text stands for closing.
    for (const auto connection : std::exchange(strangers_, {})) {
        outgoing.push_back({connection, std::nullopt});
    }
    for (auto& [connection, listener] : listeners_) {
        for (const Json& message : catch_up(listener)) outgoing.push_back({connection, write_json(message)});
    }
    return outgoing;
}

std::optional<Time> TripleChanceSockets::next_due() const {
    const Time now = game_.rounds().now();
    if (!strangers_.empty()) return now;
    if (listeners_.empty()) return std::nullopt;

    Time earliest = Time::max();
    for (const auto& [connection, listener] : listeners_) earliest = std::min(earliest, next_due(listener));
    // A moment that has already passed is reported as now, never as a time in the past.
    return std::max(earliest, now);
}

// The order matters to the client: greeting, refused bet, result of the round it knows, start of
// the new round, and then that round's result if it is already drawn.
std::vector<Json> TripleChanceSockets::catch_up(Listener& listener) {
    const Rounds& rounds = game_.rounds();
    std::vector<Json> messages;
    if (!listener.round) {
        messages.push_back(initial_start());
        listener.round = rounds.current();
    }
    if (std::exchange(listener.bet_refused, false)) messages.push_back({{type_key, "bet_not_accepted"}});

    const auto tell_result = [&] {
        // A result is told once, and only while its round is the latest drawn. A listener that has
        // fallen further behind skips it.
        if (listener.knows_result || listener.round != rounds.last_drawn()) return;
        messages.push_back(angle_no(*listener.player, *listener.round));
        listener.knows_result = true;
    };
    // Called on both sides of the round change. A listener still in round 7 when round 8 runs gets
    // the result of 7 and then the new countdown; if 8 has been drawn as well, it gets the
    // countdown and then the result of 8.
    tell_result();
    if (listener.round != rounds.current()) {
        messages.push_back(start_timer());
        listener.round = rounds.current();
        listener.knows_result = false;
        tell_result();
    }
    return messages;
}

// A greeting or a refusal is due at once. Otherwise a listener waits for the draw, and once it
// knows the result, for the start of the next round.
Time TripleChanceSockets::next_due(const Listener& listener) const {
    const Rounds& rounds = game_.rounds();
    if (!listener.round || listener.bet_refused) return rounds.now();
    return listener.knows_result ? rounds.start_time(*listener.round + 1) : rounds.draw_time(*listener.round);
}

// A player who joins between the draw and the countdown's end will see the spin, so the wheels must not give
// its result away.
Json TripleChanceSockets::initial_start() const {
    const Rounds& rounds = game_.rounds();
    const Round round = rounds.current();
    const bool paused = rounds.now() >= rounds.draw_time(round) + draw_lead;
    Json message =
        message_showing("initial_start", last_result_keys, rounds.history_up_to(paused ? round : round - 1));
    message["time_left"] = rounds.whole_elapsed().count();
    return message;
}

Json TripleChanceSockets::start_timer() const {
    const Rounds& rounds = game_.rounds();
    // Stops before the current round even if that is already drawn, since its result must come
    // with the spin.
    return message_showing("start_timer", last_result_keys, rounds.history_up_to(rounds.current() - 1));
}

// The win is read from the settled bets, so the round must be drawn first, which tell_result
// checks. Without a bet it is 0.
Json TripleChanceSockets::angle_no(Account& player, Round round) {
    Json message = message_showing("angle_no", new_result_keys, game_.rounds().history_up_to(round));
    message["winamount"] = amount(game_.win_of(player, round));
    message["triple_center_position"] = plain_centre;
    return message;
}

}  // namespace quorvel::practice
