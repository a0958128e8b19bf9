#pragma once

#include <optional>
#include <string>

namespace quorvel {

struct ServerSettings {
    std::string server_ip;
    std::optional<int> web_port{};  ///< of the web API and the download, if not the default one
    int tpl_port = 2002;            ///< Triple Chance's socket
    int tpl_express_port = 2003;    ///< Triple Chance's bet post

    std::string origin(std::optional<int> port) const {
        const bool ipv6 = server_ip.find(':') != std::string::npos;
        return "http://" + (ipv6 ? "[" + server_ip + "]" : server_ip) +
               (port ? ":" + std::to_string(*port) : "");
    }
};

}  // namespace quorvel
