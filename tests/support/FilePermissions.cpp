/*
 * Clears two capability bits from the calling thread's effective set on construction and writes
 * the saved set back on destruction, so both have to happen on the same thread.
 */
#include "tests/support/FilePermissions.h"

#include <linux/capability.h>
#include <sys/syscall.h>
#include <unistd.h>

namespace testing_support {
namespace {

// The capabilities that let root read, write and search whatever the bits say.
constexpr unsigned kOverrides = (1u << CAP_DAC_OVERRIDE) | (1u << CAP_DAC_READ_SEARCH);

struct Capabilities {
    __user_cap_header_struct header{_LINUX_CAPABILITY_VERSION_3, 0};  // pid 0: this thread
    __user_cap_data_struct data[_LINUX_CAPABILITY_U32S_3]{};
};

bool readCapabilities(Capabilities& caps) {
    return ::syscall(SYS_capget, &caps.header, caps.data) == 0;
}

bool setEffective(Capabilities& caps, unsigned effective) {
    // Word 0 covers capabilities 0 to 31, where both overrides lie.
    caps.data[0].effective = effective;
    return ::syscall(SYS_capset, &caps.header, caps.data) == 0;
}

}  // namespace

FilePermissionsObeyed::FilePermissionsObeyed() {
    if (::geteuid() != 0) return;
    Capabilities caps;
    if (!readCapabilities(caps)) {
        obeyed_ = false;
        return;
    }
    effectiveBefore_ = caps.data[0].effective;
    // The permitted set keeps both bits, which is what lets the destructor raise them again.
    lowered_ = setEffective(caps, effectiveBefore_ & ~kOverrides);
    obeyed_ = lowered_;
}

FilePermissionsObeyed::~FilePermissionsObeyed() {
    Capabilities caps;
    // The sets are read afresh because capset writes all three, not just the effective one.
    if (lowered_ && readCapabilities(caps)) setEffective(caps, effectiveBefore_);
}

}  // namespace testing_support
