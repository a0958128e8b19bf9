/*
 * Checks during play that the player's money adds up, by comparing the balance, the stakes on the
 * table and the requests sent. The entry points are called after time has passed, after input and
 * after network events, as each explains a changed balance differently. They share the last
 * balance seen and the sum paid for stakes not yet sent, and both start afresh with each new visit
 * to a screen. The first broken rule throws.
 */
#include "tools/soak/auditor.h"

#include <cmath>
#include <cstdint>

#include "platform/number_text.h"

namespace quorvel::soak {
namespace {

// Amounts are doubles, so sums that should agree can differ in the last digits: 0.1 + 0.2 is not
// exactly 0.3.
bool same(double a, double b) {
    return std::abs(a - b) < 1e-3;
}

double sum_of(const Answer& list) {
    double sum = 0;
    for (const Answer& stake : list.list(SIZE_MAX)) sum += stake.amount();
    return sum;
}

// The stakes of one post are spread over twelve lists: the singles, the doubles and ten triple
// windows, 0 to 9.
double sum_of_post(const Answer& post) {
    double sum = sum_of(post["single_betvalues"]) + sum_of(post["double_betvalues"]);
    for (int window = 0; window < 10; ++window) {
        sum += sum_of(post["tripple_betvalues_" + std::to_string(window)]);
    }
    return sum;
}

}  // namespace

void require(bool condition, const char* otherwise) {
    if (!condition) throw std::runtime_error(otherwise);
}

void Auditor::after_time() {
    if (begin_new_visit()) return;
    // A balance that changed while time passed is treated like input, as a stake paid or given
    // back. Without a change, the table is not compared.
    if (rig_.game_balance() != balance_) return after_input();
    check_traffic();
}

void Auditor::after_input() {
    // An expired visit means that the input left the screen. This must come before
    // begin_new_visit, which overwrites the guide, the balance and paid_. With 10 unsent and a
    // balance of 90, leaving must bring 100 in a game with a take button, and 90 in one without.
    if (visit_.expired() && guide_ != nullptr) {
        const double refund = guide_->take_button.empty() ? 0 : paid_;
        require(same(rig_.game_balance(), balance_ + refund),
                "leaving gave back something other than the unsent stakes");
    }
    if (begin_new_visit()) return;
    // A fall from 100 to 90 adds 10 to paid_, and taking the stake back brings it to 0 again. It
    // may not fall below 0 by more than rounding.
    paid_ += balance_ - rig_.game_balance();
    balance_ = rig_.game_balance();
    require(paid_ > -1e-3, "more was taken back than was paid for");
    check_traffic();
    check_table();
}

void Auditor::after_network() {
    if (begin_new_visit()) return;
    // The new balance is accepted as it is and paid_ is left alone, since a change that comes with
    // an answer is not a stake.
    balance_ = rig_.game_balance();
    check_traffic();
    // A new Triple Chance round gives the stakes back, and a network-error overlay drops them.
    if (paid_ > 0 && guide_->take_button.empty() && stakes_shown() == 0) paid_ = 0;
    check_table();
}

// Returns true if it has just taken new starting figures; callers then stop, having nothing older
// to compare them with. Following the visit rather than the screen also notices when the same
// screen is entered again.
bool Auditor::begin_new_visit() {
    if (!visit_.expired()) return false;
    visit_ = rig_.stage.visit().weak_from_this();
    guide_ = harness::guide_to(rig_.screen());
    requests_seen_ = rig_.network.requests.size();
    balance_ = rig_.game_balance();
    paid_ = last_posted_ = 0;
    rig_.speaker.take();
    stake_texts_.clear();
    if (guide_ == nullptr) return true;
    for (const auto& position : guide_->positions) {
        // A name with a dot is looked up under the position's own node, by the part after the last
        // dot. Without a dot the search starts at the screen, and npos + 1 wraps to 0, so the
        // whole name is used.
        const auto dot = position.stake_text.rfind('.');
        const Node* holder =
            dot == std::string::npos ? &rig_.stage.visit().screen() : &rig_.get(position.path);
        stake_texts_.emplace_back(holder, position.stake_text.substr(dot + 1));
    }
    return true;
}

void Auditor::check_traffic() {
    const auto& links = rig_.network.links;
    require(rig_.screen() == Screen::triple_chance || links.empty() || !links.back().open,
            "a socket outlived its screen");
    if (!rig_.speaker.heard.empty()) {
        require(guide_ != nullptr, "a game that was left played a sound");
        if (guide_->result_heard(rig_)) ++rounds_[guide_->title];
    }
    // The index is kept between calls, so each request is checked once. It relies on the record
    // not being cleared during a visit.
    for (; requests_seen_ < rig_.network.requests.size(); ++requests_seen_) {
        const harness::Request& request = rig_.network.requests[requests_seen_];
        const std::string& operation = request.operation;
        if (guide_ == nullptr) {
            require(operation == "login" || operation == "start", "a game that was left sent a request");
            continue;
        }
        require((operation == "index" ? "42" : request.form.at("game_id")) == guide_->game_id,
                "another game sent a request");
        if (operation == "bet" || operation == "index") check_bet(request);
    }
}

// The two kinds of request differ in form: an index post carries its total and balance inside the
// JSON, a bet in form fields of their own. A missing field throws as well.
void Auditor::check_bet(const harness::Request& request) {
    const bool post = request.operation == "index";
    const Answer json = Answer::parse(request.form.at(post ? "test1" : "bet_values"));
    const double total =
        post ? json["total_bet"].number() : parse_number(request.form.at("total_bet")).value();
    require(total == (post ? sum_of_post(json) : sum_of(json)), "a bet's total is not the sum of its stakes");

    // Only an index post uses up the allowance, because the && stops before the exchange for a
    // bet. A repeat must also have the same total as the last request.
    const bool repeated = post && std::exchange(repeat_allowed_, false) && total == last_posted_;
    require(same(total, paid_) || repeated, "stakes went out that were not just paid for");
    const double balance =
        post ? json["current_balance"].number() : parse_number(request.form.at("current_balance")).value();
    require(balance >= 0 || same(paid_, 0), "stakes that went out made the balance negative");
    last_posted_ = total;
    // These stakes are now sent, so they no longer count as refundable, and check_table rests
    // until more are paid.
    paid_ = 0;
}

void Auditor::check_table() {
    // Stakes already sent may still lie on the table, so there is nothing to compare while paid_
    // is 0.
    if (same(paid_, 0)) return;
    // A damaged answer may bring a negative balance, but no stake can be paid from it.
    require(balance_ >= 0, "stakes on the table made the balance negative");
    require(same(stakes_shown(), paid_), "the stakes on the table are not what was paid");
    require(same(parse_number(rig_.text(guide_->total_bet_text)).value_or(0), paid_),
            "the total bet is not the sum of the stakes");
}

// Adds up the visible stake texts; one that is absent, hidden or not a number counts as 0. The
// texts were stored in the order of the guide's positions, so the same index finds the cap, which
// a stake may reach but not pass.
double Auditor::stakes_shown() const {
    double sum = 0;
    for (std::size_t i = 0; i < stake_texts_.size(); ++i) {
        const auto* text = static_cast<const Text*>(stake_texts_[i].first->find(stake_texts_[i].second));
        if (text == nullptr || !text->visible) continue;
        const double stake = parse_number(text->text).value_or(0);
        require(stake <= guide_->positions[i].cap, "a stake is over its cap");
        sum += stake;
    }
    return sum;
}

}  // namespace quorvel::soak
