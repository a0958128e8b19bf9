/*
 * Disturbs the rig's simulated network and server clock at random and counts each fault under its
 * name. The constructor sets hooks that the network calls for delays, losses and answer texts,
 * while strike is called from the driving loop and acts on the newest socket link. Both ways go
 * through happens, which thins out the rates by a calmness drawn once per object. The hooks hold
 * this object's address, so the destructor takes them off.
 */
#include "tools/soak/faults.h"

#include <nlohmann/json.hpp>

namespace quorvel::soak {
namespace {

using nlohmann::json;

// Most keys of a start answer are stakes, so the others are given a fairer share.
std::string random_key(const json& object, Dice& dice) {
    std::vector<std::string> keys;
    const bool any = dice.one_in(4);
    for (const auto& member : object.items()) {
        if (any || object.size() < 20 || !member.key().ends_with("_value")) keys.push_back(member.key());
    }
    return dice.pick(keys);
}

}  // namespace

Faults::Faults(harness::Rig& rig, Dice& dice, Counts& injected)
    : rig_(rig), dice_(dice), injected_(injected), calm_(1 + dice.below(8)) {
    rig_.network.interference = {
        .delay = [this] { return happens("long delay", 6) ? dice_.up_to(14s) : dice_.up_to(300ms); },
        .loses = [this] { return happens("request or answer lost", 20); },
        .damage = [this](std::string& text) { damage(text); },
    };
}

Faults::~Faults() {
    rig_.network.interference = {};
}

bool Faults::happens(const char* fault, int one_in) {
    // With calm_ between 1 and 8, a fault given as one in 20 comes as often as that in the
    // stormiest run and once in 160 in the calmest.
    if (!dice_.one_in(one_in * calm_)) return false;
    ++injected_[fault];
    return true;
}

bool Faults::strike() {
    if (happens("server clock skewed", 150)) rig_.network.skew_server(dice_.up_to(24s) - 12s);
    if (rig_.network.links.empty() || !rig_.network.links.back().open) return false;
    const harness::Link& link = rig_.network.links.back();
    if (happens("socket cut", 300)) link.cut();
    if (!happens("socket clock reset", 60)) return false;
    // The time runs from -5 to 129, so a clock that is already past its end is tried too.
    link.tell(json{{"messsage", "time_reset"}, {"time_left", dice_.below(135) - 5}}.dump());
    return true;
}

void Faults::damage(std::string& text) {
    constexpr int rarity = 45;
    static const std::vector<json> wrong_types{
        nullptr, true, false, "", "wait", "NaN", json::array(), json::object(), {1, "x", nullptr, {2}}};
    static const std::vector<json> odd_numbers{-1,  -0.0, 0,    0.5,          10,   12,   37,    38,     61,
                                               120, 1e9,  -1e9, 2147483648.0, 9e15, 1e21, 1e308, "1e400"};

    json answer = json::parse(text);
    if (happens("key missing", rarity)) answer.erase(random_key(answer, dice_));
    // The erased key may have been the only one, and a pick from no keys would take a remainder by
    // zero.
    if (!answer.empty() && happens("wrong type", rarity)) {
        answer[random_key(answer, dice_)] = dice_.pick(wrong_types);
    }
    if (!answer.empty() && happens("number out of range", rarity / 2)) {
        answer[random_key(answer, dice_)] = dice_.pick(odd_numbers);
    }
    text = answer.dump();

    if (happens("deep nesting", rarity * 4)) {
        constexpr int depth = 5000;
        const std::string key = answer.empty() ? "status" : random_key(answer, dice_);
        // Goes in before the closing brace under a key that is already there, so {"a":1} becomes
        // {"a":1,"a":[[...]]}.
        text.insert(text.size() - 1, ",\"" + key + "\":" + std::string(depth, '[') + std::string(depth, ']'));
    }
    // Done on the finished text because dump throws on invalid UTF-8. C3 opens a two-byte sequence
    // that 28 does not continue.
    if (happens("invalid UTF-8", rarity * 2)) text.insert(dice_.below(text.size()), "\xC3\x28\xFF");
    if (happens("cut short", rarity * 2)) text.resize(dice_.below(text.size()));
}

}  // namespace quorvel::soak
