/*
 * Times how long it takes to destroy the client's network object while requests are still
 * unanswered. A socket on the loopback address that listens but never accepts plays the hung
 * server. Each of three runs posts its requests there, gives them time to get going and then times
 * the reset alone; the median is reported against 200 ms.
 */
#include "host/network.h"

#include <stdexcept>
#include <thread>

#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include "tools/bench/figures.h"

namespace quorvel::bench {
namespace {

// Also the listen backlog, since connections that nobody accepts have to queue in the kernel. The
// report's text spells the number out, so change both together.
constexpr int silent_requests = 99;

/// Takes connections and reads nothing, like a server that has hung.
class SilentServer {
public:
    SilentServer() {
        sockaddr_in address{
            .sin_family = AF_INET, .sin_port = 0, .sin_addr = {htonl(INADDR_LOOPBACK)}, .sin_zero = {}};
        socklen_t size = sizeof address;
        if (bind(listener_, reinterpret_cast<sockaddr*>(&address), size) != 0 ||
            listen(listener_, silent_requests) != 0) {
            throw std::runtime_error("the silent server cannot listen");
        }
        // Port 0 had the system pick a free port, and this reads back which one it was.
        getsockname(listener_, reinterpret_cast<sockaddr*>(&address), &size);
        port_ = ntohs(address.sin_port);
    }
    SilentServer(const SilentServer&) = delete;
    SilentServer& operator=(const SilentServer&) = delete;
    ~SilentServer() { close(listener_); }

    std::string url() const { return "http://127.0.0.1:" + std::to_string(port_) + "/api/bet"; }

private:
    int listener_ = ::socket(AF_INET, SOCK_STREAM, 0);
    int port_ = 0;
};

}  // namespace

void measure_network() {
    constexpr auto time_to_get_under_way = 300ms;
    Stage stage;
    host::EventPump pump(stage);
    std::vector<double> times;
    for (int run = 0; run < 3; ++run) {
        const SilentServer server;
        auto network = std::make_unique<host::Network>(pump, 1h);
        for (int sent = 0; sent < silent_requests; ++sent) {
            network->post(server.url(), "bet=10", [](const HttpOutcome&) {});
        }
        std::this_thread::sleep_for(time_to_get_under_way);
        // Only the destruction is inside the timed call, and the server is still listening while
        // it runs.
        times.push_back(milliseconds_of([&] { network.reset(); }));
    }
    report("End of the network with 99 silent requests", median(times), "ms", 200);
}

}  // namespace quorvel::bench
