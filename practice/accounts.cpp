/*
 * Keeps the practice players in a map by name and answers their logins and password changes. A
 * login opens an account for a name not met before and then checks the password on the same path
 * as for a known one. The token in its answer is what holder_of later turns back into the account.
 */
#include "practice/accounts.h"

namespace quorvel::practice {
namespace {

constexpr double opening_credit = 10'000;
constexpr auto client_version = "7.0";

/// Stands for the agent and the stockist that an operator's accounts belong to.
constexpr auto house = "practice";

}  // namespace

Json Accounts::login(const Form& form) {
    const std::string_view name = form["username"];
    const std::string_view password = form["password"];
    if (name.empty() || password.empty()) return refusal("Please type a name and a password.", "message");

    const auto known = by_name_.find(name);
    const Account& account = known == by_name_.end() ? open(name, password) : known->second;
    // A new account passes as well, since open has just stored the digest of this same password.
    if (!has_password(account, password)) return refusal("Wrong password for this name.", "message");

    return success({{"version", client_version},
                    {"uid", account.uid},
                    {"credit", amount(account.credit)},
                    {"api_token", account.token},
                    {"agent", house},
                    {"stocke", house},
                    {"password_changed", 1}});
}

Json Accounts::changepass(Account& account, const Form& form) const {
    if (!has_password(account, form["oldpassword"])) return refusal("The current password is wrong.");
    if (form["password"].empty()) return refusal("Please type a new password.");
    set_password(account, form["password"]);
    return success();
}

Account* Accounts::holder_of(std::string_view token) {
    for (auto& [name, account] : by_name_) {
        if (account.token == token) return &account;
    }
    return nullptr;
}

Account& Accounts::open(std::string_view name, std::string_view password) {
    Account& account = by_name_[std::string(name)];
    // The new entry already counts, so the first account gets 1. No account is removed, so no
    // number comes twice.
    account.uid = static_cast<int>(by_name_.size());
    account.credit = opening_credit;
    account.token = sources_.new_secret();
    set_password(account, password);
    return account;
}

void Accounts::set_password(Account& account, std::string_view password) const {
    // The salt must be replaced before the digest is taken, because has_password later digests
    // with the stored salt.
    account.salt = sources_.new_secret();
    account.password_digest = sources_.digest(password, account.salt);
}

bool Accounts::has_password(const Account& account, std::string_view password) const {
    return sources_.digest(password, account.salt) == account.password_digest;
}

}  // namespace quorvel::practice
