/*
 * Gives the client one device id and returns the same id on later calls, by storing it once made
 * and reading it back.
 */
#include "shell/device_id.h"

namespace quorvel {
namespace {

const std::string object_name = "quorvellastlogin";

// For example k1700000000000b42: a letter, the clock in milliseconds, a letter, and a number below
// 1000 without leading zeros.
std::string new_device_id(Device& device) {
    const auto random_letter = [&] { return static_cast<char>('a' + device.random_below(26)); };
    std::string id(1, random_letter());
    id += std::to_string(device.milliseconds_since_epoch());
    id += random_letter();
    id += std::to_string(device.random_below(1000));
    return id;
}

}  // namespace

std::string read_lastlogin_remember_fn(Storage& storage, Device& device) {
    Storage::Object stored = storage.read(object_name);
    if (stored["quorvelremember"] != "true" || stored["store_id"].empty()) {
        stored = {{"quorvelremember", "true"}, {"store_id", new_device_id(device)}};
        storage.write(object_name, stored);
    }
    return stored["store_id"];
}

}  // namespace quorvel
