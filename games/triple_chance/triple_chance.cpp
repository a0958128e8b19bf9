/*
 * Plays rounds from two independent sources: socket messages set the clock and bring results,
 * while the init request brings credit and the round id. Betting opens once both have reported and
 * ends with a post of the stakes; when the clock runs out the wheels turn to a held result, or
 * freely until one comes. The end of a spin settles the stakes, shows the win and asks init again.
 * The state in `stakes_are_` decides throughout whether stakes are given back, cleared or left on
 * show.
 */
#include "games/triple_chance/triple_chance.h"

#include "games/common/looks.h"
#include "shell/sound_bank.h"

namespace quorvel::triple_chance {
namespace {

constexpr Colour amber{0xFFCC00};
constexpr Colour red{0xFA2A05};
constexpr auto longest_result_wait = 10s;
// Wins from this amount up get the coin animation; 999 still gets the plain win sound.
constexpr double big_win = 1000;
// In the singles history this number marks a slot that is to be left as it is.
constexpr int empty_history_entry = -1;

}  // namespace

TripleChance::TripleChance(const Context& context, std::optional<double>& uniqid)
    : context_(context),
      uniqid_(uniqid),
      clock_(
          context.visit, [this](int remaining) { display_timer_fn(remaining); },
          [this] { display_timer_complete_fn(); }) {
    screen_.get<Text>("player_txt").text = context_.login.user;
    // The network error overlay is itself one of the exits, so a press on it leads back to the
    // lobby.
    for (const char* exit : {"close_triple", "close_tripple_game", "triple_backtolobby", "network_error"}) {
        screen_.get(exit).hook(Pointer::press, [this] { close_game_fn(); });
    }
    getvaluesfromserver();
    connect();
    popup_.view_summary_fn();
}

void TripleChance::connect() {
    const auto socket_data_fn = [this](const std::string& text) {
        if (const auto message = read_message(text)) {
            // The alternative held in the message picks the `on` overload, so a new kind of
            // message does not compile until it has one. Text that cannot be read is dropped.
            std::visit([this](const auto& known) { on(known); }, *message);
        }
    };
    context_.visit.connect(context_.platform.sockets, context_.server.server_ip, context_.server.tpl_port,
                           {.on_connected = [this] { context_.visit.send(greeting(context_.login)); },
                            .on_message = socket_data_fn,
                            .on_lost = [this] { display_networkerror(); }});
}

// One at a time, or a flood of rounds would open requests without bound. One that is wanted meanwhile is
// asked when the last ends, so that the balance still comes from the latest answer.
void TripleChance::getvaluesfromserver() {
    // However many calls come while a request is under way, they add up to a single further
    // request.
    if (init_ != Init::idle) {
        init_ = Init::wanted_again;
        return;
    }
    init_ = Init::under_way;
    const auto ended = [this] {
        // The state must be idle before the call is repeated, or the new call would only note the
        // wish and return without asking.
        if (std::exchange(init_, Init::idle) == Init::wanted_again) getvaluesfromserver();
    };
    context_.api.call("init", {{"game_id", game_id}},
                      {.on_answer =
                           [this, ended](const Answer& answer) {
                               // An answer whose status is neither true nor false changes nothing
                               // on the table; it only ends the request.
                               if (answer["status"].is_true()) {
                                   handlecomplete(answer["credit"].number(), answer["play_id"].numeric());
                               }
                               if (answer["status"].is_false()) display_networkerror();
                               ended();
                           },
                       .on_failure =
                           [this, ended](Failure) {
                               display_networkerror();
                               ended();
                           }});
}

void TripleChance::handlecomplete(double credit, std::optional<double> play_id) {
    // The second argument tells the stakes whether they have already been posted or settled. When
    // the credit is not taken along with the stakes, the board is cleared before the balance is
    // shown.
    if (!board_.stakes.take_credit(credit, stakes_are_ != StakesAre::unposted)) reset_board();
    betting_.show_balance();
    uniqid_ = play_id;
    screen_.get<Text>("unique_id_txt").text = "Game ID: " + (play_id ? plain_number(*play_id) : "");
    server_value_received_ = true;
    open_when_ready();
}

void TripleChance::on(const InitialStart& message) {
    take_up_round(message.remaining, message.last_result, message.histories);
}

// Whether a round was dropped is worked out first, because `reset_board` and `take_up_round`
// overwrite the very state it is read from. Stakes go back to the player only while unposted, and
// before the board is cleared.
void TripleChance::on(const StartTimer& message) {
    // No spin will end the round that this one replaces, so nothing else would ask what became of it.
    const bool round_dropped = (held_ || stakes_are_ == StakesAre::posted) && !wheels_.turning();
    wheels_.hide_panels();
    total_win_txt_.text.clear();
    if (stakes_are_ == StakesAre::unposted) board_.stakes.take_back_all();
    reset_board();
    take_up_round(round_length, message.last_result, message.histories);
    if (round_dropped) getvaluesfromserver();
}

// Drops a result held for an earlier round, but a spin already under way goes on with its own
// copy. Without a last result the wheels stay where they are.
void TripleChance::take_up_round(int remaining, std::optional<Digits> last_result,
                                 const Histories& histories) {
    held_.reset();
    time_txt_.style.colour = amber;
    history_fn(histories);
    if (last_result) wheels_.rest_on(*last_result);
    set_clock(remaining);
    socket_value_received_ = true;
    open_when_ready();
}

void TripleChance::on(const TimeReset& message) {
    // Must be read before `set_clock` changes the remaining time. A reset to 0 completes a clock
    // that was still running, and one that finds the clock at 0 already does not complete it
    // twice.
    const bool ends_clock = message.remaining == 0 && clock_.remaining() > 0;
    set_clock(message.remaining);
    if (ends_clock) display_timer_complete_fn();
}

// A result that comes before the clock has run out is only held, and `display_timer_complete_fn`
// picks it up. A running wait means that the wheels already turn freely, so they are sent to the
// result at once.
void TripleChance::on(const AngleNo& message) {
    held_ = message;
    if (simple_rotation_timer_.running()) start_spin();
}

void TripleChance::set_clock(int remaining) {
    remaining > 0 ? clock_.start(remaining) : clock_.run_out();
    // Past the closing second no tick would close betting, and stakes that were never posted would be shown
    // as played.
    if (betting_.open() && !clock_.in_betting_time()) close_and_post();
}

void TripleChance::display_timer_fn(int remaining) {
    // The server can announce more than a round's length. With 150 seconds left, the display stays
    // untouched until the count is down to 120.
    if (remaining > round_length) return;
    time_txt_.text = zero_padded(remaining, 2);
    if (remaining <= warning_second) time_txt_.style.colour = clock_.in_betting_time() ? amber : red;
    // Matches one exact second; a clock that is set to a time beyond it is caught in `set_clock`.
    if (remaining == closing_second) close_and_post();
}

// Leaves a spin to a known result alone, starts one if the result is held, and otherwise turns the
// wheels without end. If no result comes within ten seconds of that, the visit ends in the network
// error.
void TripleChance::display_timer_complete_fn() {
    time_txt_.text = "00";
    if (wheels_.spinning_to_result()) return;
    if (held_) return start_spin();
    wheels_.spin_freely();
    announce_turning();
    simple_rotation_timer_ =
        context_.visit.start_delay(longest_result_wait, [this] { display_networkerror(); });
}

void TripleChance::open_when_ready() {
    const bool ready = server_value_received_ && socket_value_received_;
    // While the wheels turn nothing opens here; `end_spin` opens betting itself if the clock still
    // allows it.
    if (ready && clock_.in_betting_time() && !wheels_.turning()) open_betting("Place Your Bets! ");
}

void TripleChance::open_betting(const char* invitation) {
    // Played stakes stay in view until now and are cleared just before new ones can be placed.
    if (stakes_are_ != StakesAre::unposted) reset_board();
    // Both sources must report anew before `open_when_ready` can open betting again.
    server_value_received_ = socket_value_received_ = false;
    info_txt_.text = invitation;
    context_.play("place_bet_sound");
    betting_.add_betting_fn();
}

// The post goes out in every round, also with nothing staked.
void TripleChance::close_and_post() {
    time_txt_.style.colour = red;
    info_txt_.text = "No more bets.";
    context_.play("no_more_sound");
    betting_.remove_betting_fn();
    // Settled stakes still on the board belong to the last spin, so they are cleared before
    // `bet_post` reads the board.
    if (stakes_are_ == StakesAre::settled || board_.stakes.total() == 0) reset_board();
    context_.api.post_express({{"test1", bet_post(context_.login, uniqid_, board_.stakes)}});
    board_.stakes.take_rebet_snapshot();
    // From here on a new round clears these stakes without giving them back.
    stakes_are_ = StakesAre::posted;
}

void TripleChance::reset_board() {
    board_.clear_all_fn();
    stakes_are_ = StakesAre::unposted;
    betting_.show_amounts();
}

// The spin keeps its own copy of the result, whatever the socket says meanwhile.
void TripleChance::start_spin() {
    // Left running, the wait would raise the network error in the middle of the spin.
    simple_rotation_timer_.stop();
    wheels_.rotate_wheel_fn(*held_, [this, spun = *held_] { end_spin(spun); });
    announce_turning();
}

void TripleChance::announce_turning() {
    total_win_txt_.text.clear();
    info_txt_.text = "For Amusement Only No Cash Value";
}

void TripleChance::end_spin(const AngleNo& spun) {
    held_.reset();
    // Must come before `open_betting`, which clears the board only if the stakes are not marked
    // unposted.
    stakes_are_ = StakesAre::settled;
    history_fn(spun.histories);
    total_win_txt_.text = "Win : " + plain_number(spun.winAmount);
    context_.play(sound::triple_final_bell);
    celebrate(spun.winAmount);
    if (clock_.in_betting_time()) open_betting("Place your bets.");
    // Comes after the possible opening of betting, because that resets the board.
    board_.DisplayWin_no(spun.result);
    getvaluesfromserver();
}

void TripleChance::celebrate(double win) const {
    if (win == 0) return;
    if (win < big_win) return context_.play("winSound");
    context_.play("coinWinSnd");
    for (const char* name : {"wincoin1", "wincoin2", "wincoin3", "wincoin4"}) {
        Clip& coins = screen_.get<Clip>(name);
        coins.visible = true;
        coins.play_from(look::idle);
    }
}

// The singles decide for all three lists which slots are drawn: a slot that is missing there, or
// holds -1, keeps its old texts in the doubles and triples too.
void TripleChance::history_fn(const Histories& histories) const {
    std::array<bool, triple_history_slots> filled{};
    histories.singles.for_each_slot(triple_history_slots, [&](int slot, const History::Entry& entry) {
        // An entry without a number differs from -1, so its slot counts as filled and its text is
        // blanked below.
        filled[slot] = entry.number != empty_history_entry;
    });
    const auto draw = [&](const History& history, const std::string& prefix, const CellKind& kind) {
        history.for_each_slot(triple_history_slots, [&](int slot, const History::Entry& entry) {
            if (!filled[slot]) return;
            screen_.get<Text>(prefix + std::to_string(slot)).text =
                entry.number >= 0 ? zero_padded(*entry.number, kind.digits) : "";
        });
    };
    draw(histories.singles, "single_hst_", single_cell);
    draw(histories.doubles, "double_hst_", double_cell);
    draw(histories.triples, "tripple_hst_", triple_cell);
}

// With the clock run out, not even a late init answer can open betting under the overlay.
void TripleChance::display_networkerror() {
    context_.visit.disconnect();
    network_error_.visible = true;
    simple_rotation_timer_.stop();
    wheels_.stand_still();
    clock_.run_out();
    betting_.remove_betting_fn();
    context_.stop_all_sounds();
}

// Unposted stakes are not given back here; the lobby asks the server for the balance.
void TripleChance::close_game_fn() const {
    context_.stop_all_sounds();
    context_.show_lobby();
}

}  // namespace quorvel::triple_chance
