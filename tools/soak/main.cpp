// Plays the real client against the practice server in virtual time, under faults. Each seed runs in a
// process of its own, so that a crash, a leak or a hang is laid at the door of the seed that replays it.

#include <cstdio>
#include <iostream>
#include <mutex>
#include <string_view>
#include <thread>

#include <nlohmann/json.hpp>
#include <unistd.h>

#include "platform/number_text.h"
#include "tools/soak/simulation.h"

namespace {

using namespace quorvel::soak;

constexpr long rounds_wanted = 20'000;
constexpr unsigned seconds_before_it_is_a_hang = 300;

long sum_of(const Counts& counts) {
    long sum = 0;
    for (const auto& [name, count] : counts) sum += count;
    return sum;
}

int run_seed(unsigned seed) try {
    // Counts real seconds, not virtual ones. The signal ends the process, so the parent's pclose
    // sees a failure.
    alarm(seconds_before_it_is_a_hang);
    Tally tally;
    simulate(seed, tally);
    // The parent parses the whole of standard output as one JSON value, so nothing else may be
    // printed there; errors go to the other stream.
    std::cout << nlohmann::json{{"rounds", tally.rounds}, {"faults", tally.faults}} << '\n';
    return EXIT_SUCCESS;
} catch (const std::exception& failure) {
    std::cerr << "seed " << seed << ": " << failure.what() << '\n';
    return EXIT_FAILURE;
}

/// What a run of the seed printed; nothing if it failed.
std::optional<nlohmann::json> report_of(unsigned seed) {
    // The process id is filled in here because /proc/self/exe would name the shell that popen
    // starts.
    const std::string command = "/proc/" + std::to_string(getpid()) + "/exe --seed " + std::to_string(seed);
    // The "e" closes the pipe on exec, so that children started by other workers at the same
    // moment do not inherit it.
    std::FILE* output = popen(command.c_str(), "re");
    if (output == nullptr) return std::nullopt;
    // A child that died half-way leaves broken JSON. Without exceptions that gives a discarded
    // value, and pclose is still reached to reap the child and decide by its exit status.
    auto report = nlohmann::json::parse(output, nullptr, /*allow_exceptions=*/false);
    if (pclose(output) != 0) return std::nullopt;
    return report;
}

// Shares the seeds out among threads that mostly wait for their child processes. The mutex guards
// the tally, the last seed and the failure flag while workers run.
class LongRun {
public:
    int run() {
        // hardware_concurrency may answer 0 when it cannot tell.
        std::vector<std::jthread> workers(std::max(1U, std::thread::hardware_concurrency()));
        for (auto& worker : workers) worker = std::jthread([this] { work(); });
        // Destroying a jthread joins it, so the totals below are read without the lock.
        workers.clear();
        print("Rounds played", tally_.rounds);
        print("Faults injected", tally_.faults);
        return failed_ ? EXIT_FAILURE : EXIT_SUCCESS;
    }

private:
    void work() {
        std::unique_lock lock(mutex_);
        while (!failed_ && sum_of(tally_.rounds) < rounds_wanted) {
            const unsigned seed = ++last_seed_;
            // Held during the run, the lock would let only one seed play at a time.
            lock.unlock();
            const auto report = report_of(seed);
            lock.lock();
            if (report) {
                add(tally_.rounds, report->at("rounds"));
                add(tally_.faults, report->at("faults"));
                std::cout << '\r' << sum_of(tally_.rounds) << " rounds in " << last_seed_ << " seeds"
                          << std::flush;
            } else {
                // Other workers notice this only after their seed in hand, so more than one
                // failure can be printed.
                failed_ = true;
                std::cout << "\nFAILED. Replay it with: soak --seed " << seed << '\n';
            }
        }
    }

    static void add(Counts& counts, const nlohmann::json& more) {
        for (const auto& [name, count] : more.get<Counts>()) counts[name] += count;
    }

    static void print(const char* heading, const Counts& counts) {
        std::cout << '\n' << heading << ": " << sum_of(counts) << '\n';
        for (const auto& [name, count] : counts) std::cout << "  " << name << ": " << count << '\n';
    }

    std::mutex mutex_;
    Tally tally_;
    unsigned last_seed_ = 0;
    bool failed_ = false;
};

}  // namespace

int main(int argc, char** argv) {
    if (argc == 1) return LongRun().run();
    const auto seed =
        argc == 3 && argv[1] == std::string_view("--seed") ? quorvel::parse_number(argv[2]) : std::nullopt;
    if (seed) return run_seed(static_cast<unsigned>(*seed));
    std::cerr << "usage: soak [--seed N]\n";
    return EXIT_FAILURE;
}
