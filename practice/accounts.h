#pragma once

#include <map>
#include <string>
#include <string_view>

#include "practice/form.h"
#include "practice/server.h"
#include "practice/wire.h"

namespace quorvel::practice {

struct Account {
    int uid = 0;
    double credit = 0;
    std::string token;
    std::string salt;
    std::string password_digest;
};

/// The players. An account is never closed and never moves, so the games keep pointers to it.
class Accounts {
public:
    explicit Accounts(const Sources& sources) : sources_(sources) {}

    /// The first login under a name opens its account.
    Json login(const Form& form);
    Json changepass(Account& account, const Form& form) const;

    /// Null for a token that was never given out.
    Account* holder_of(std::string_view token);

private:
    Account& open(std::string_view name, std::string_view password);
    void set_password(Account& account, std::string_view password) const;
    bool has_password(const Account& account, std::string_view password) const;

    const Sources& sources_;
    std::map<std::string, Account, std::less<>> by_name_;
};

}  // namespace quorvel::practice
