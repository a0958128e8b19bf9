#pragma once

#include <curl/curl.h>
#include <dlfcn.h>

namespace quorvel::host {

/// The functions of libcurl, which is loaded when it is first needed. Linked in, it and the twenty libraries
/// that it brings along would make the program's start a tenth longer.
class Libcurl {
    void* library_ = dlopen("libcurl.so.4", RTLD_LAZY);

public:
// NOLINTBEGIN(bugprone-macro-parentheses): the argument is a name to declare
#define QUORVEL_CURL(name) \
    decltype(&curl_##name) name = reinterpret_cast<decltype(&curl_##name)>(dlsym(library_, "curl_" #name))

    QUORVEL_CURL(easy_init);
    QUORVEL_CURL(easy_setopt);
    QUORVEL_CURL(easy_getinfo);
    QUORVEL_CURL(easy_header);
    QUORVEL_CURL(easy_cleanup);
    QUORVEL_CURL(multi_init);
    QUORVEL_CURL(multi_add_handle);
    QUORVEL_CURL(multi_perform);
    QUORVEL_CURL(multi_poll);
    QUORVEL_CURL(multi_info_read);
    QUORVEL_CURL(multi_remove_handle);
    QUORVEL_CURL(multi_cleanup);

#undef QUORVEL_CURL
    // NOLINTEND(bugprone-macro-parentheses)

    /// A library that has the newest of these has them all.
    bool usable() const {
        return easy_header != nullptr;
    }
};

}  // namespace quorvel::host
