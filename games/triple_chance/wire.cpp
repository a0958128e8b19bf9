/*
 * Translates between the server's JSON and the game's types. `read_message` picks a message type
 * by name and fills it through the small readers above it, whose failures travel as `Unreadable`
 * and end there as an empty result. In the other direction `greeting` and `bet_post` build their
 * text with `ObjectText`, which starts both with the same login members.
 */
#include "games/triple_chance/wire.h"

#include <algorithm>
#include <cmath>

#include <nlohmann/json.hpp>

#include "games/triple_chance/cells.h"
#include "platform/number_text.h"

namespace quorvel::triple_chance {
namespace {

// Despite its name, `time_left` counts the seconds that have gone.
int read_remaining(const Answer& message) {
    // With a round of 120, a `time_left` of 30 gives 90, -30 gives 150, and 500 is cut to 120 and
    // gives 0. Clamping before the cast keeps a huge value from overflowing the int, and the
    // result is never negative.
    constexpr double longest_wait = 86400;
    return round_length -
           static_cast<int>(std::clamp<double>(message["time_left"].number(), -longest_wait, round_length));
}

// All or nothing: one digit that is missing or outside 0 to 9 discards the other two as well.
std::optional<Digits> read_digits(const Answer& message, const std::array<const char*, 3>& keys) {
    Digits digits{};
    for (std::size_t i = 0; i < digits.size(); ++i) {
        const auto digit = message[keys[i]].whole_within(0, 9);
        if (!digit) return std::nullopt;
        digits[i] = *digit;
    }
    return digits;
}

Digits read_result(const Answer& message) {
    const auto result = read_digits(message, {"value_triple", "value_double", "value_single"});
    // The wheels cannot stop without a result, so the whole message is given up, whereas a missing
    // last result is tolerated.
    if (!result) throw Unreadable{};
    return *result;
}

std::optional<Digits> read_last_result(const Answer& message) {
    return read_digits(message, {"last_trip_value", "last_doub_value", "last_sing_value"});
}

Histories read_histories(const Answer& message) {
    return {History(message["historyS"]), History(message["historyD"]), History(message["historyT"])};
}

/// Writes a JSON object by hand, because amounts must go out as plain numbers.
class ObjectText {
public:
    explicit ObjectText(const char* hello, const LoginState& login) {
        add_text("hello", hello);
        add_text("api_token", login.api);
        add("uid", plain_number(login.uid));
        add_text("agent_id", login.agent_id);
        add_text("stock_id", login.stock_id);
    }

    // The value goes in as it stands, so it must already be valid JSON; the key is not escaped
    // either.
    void add(const std::string& key, const std::string& json) {
        members_ += (members_.empty() ? "\"" : ",\"") + key + "\":" + json;
    }
    std::string finish() const { return '{' + members_ + '}'; }

private:
    // Every text here came out of a JSON answer, so it is valid UTF-8.
    void add_text(const std::string& key, const std::string& text) { add(key, nlohmann::json(text).dump()); }

    std::string members_;
};

}  // namespace

// The try block spans the whole function, so a failure in any reader drops the message instead of
// reaching the socket callback.
std::optional<Message> read_message(const std::string& text) try {
    const Answer message = Answer::parse(text);
    const Answer type = message["messsage"];
    if (type.is("initial_start")) {
        return InitialStart{read_remaining(message), read_last_result(message), read_histories(message)};
    }
    if (type.is("start_timer")) return StartTimer{read_last_result(message), read_histories(message)};
    if (type.is("time_reset")) return TimeReset{read_remaining(message)};
    if (type.is("angle_no")) {
        return AngleNo{read_result(message), message["winamount"].amount(),
                       message["triple_center_position"].numeric().value_or(1), read_histories(message)};
    }
    return std::nullopt;
} catch (const Unreadable&) {
    return std::nullopt;
}

std::string greeting(const LoginState& login) {
    return ObjectText("initial_start", login).finish();
}

std::string bet_post(const LoginState& login, std::optional<double> uniqid, const Stakes& stakes) {
    ObjectText post("values", login);
    post.add("total_bet", plain_number(stakes.total()));
    post.add("uniqid", uniqid ? plain_number(*uniqid) : "null");
    post.add("current_balance", plain_number(login.game_balance));
    // With nothing staked the lists are left out altogether, but total, round id and balance still
    // go out.
    if (stakes.total() == 0) return post.finish();

    const auto add_list = [&](const std::string& key, int first_cell, int count) {
        post.add(key, '[' + comma_list(stakes.values().subspan(first_cell, count)) + ']');
    };
    add_list("single_betvalues", first_single, single_cell.count);
    add_list("double_betvalues", first_double, double_cell.count);
    for (int window = 0; window < triple_windows; ++window) {
        // Each window is a run of `window_size` cells, so window 2 starts 2 * `window_size` cells
        // after the first triple.
        add_list("tripple_betvalues_" + std::to_string(window), first_triple + window * window_size,
                 window_size);
    }
    return post.finish();
}

}  // namespace quorvel::triple_chance
