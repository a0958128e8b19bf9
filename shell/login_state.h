#pragma once

#include <string>

namespace quorvel {

struct LoginState {
    double uid = 0;
    std::string api;          ///< the token
    std::string user;         ///< as typed at the login
    double game_balance = 0;  ///< the one balance of the client, net of the stakes on the table
    std::string dev = "2";
    std::string agent_id = "aaa";
    std::string stock_id = "bbb";
    std::string store_id;  ///< the device id
    std::string version_no = "7.0";
    std::string phpsessid;  ///< never filled, but servers expect its field
};

}  // namespace quorvel
