/*
 * Checks an address's scheme, characters and length as plain text.
 */
#include "platform/AppServices.h"

#include <algorithm>

namespace platform {

bool isOpenableUrl(const std::string& address) {
    bool web = address.rfind("https://", 0) == 0 || address.rfind("http://", 0) == 0;
    bool clean = std::none_of(address.begin(), address.end(),
                              [](unsigned char c) { return c <= 0x20 || c == 0x7F; });
    return web && clean && address.size() > 8;
}

}  // namespace platform
