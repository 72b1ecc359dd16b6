#pragma once

namespace testing_support {

// While it lives, this thread's file access obeys permission bits even as root:
// root's power to override them is dropped from the thread's effective capabilities
// and raised again at the end. Outside root the bits are obeyed anyway.
class FilePermissionsObeyed {
  public:
    FilePermissionsObeyed();
    ~FilePermissionsObeyed();
    FilePermissionsObeyed(const FilePermissionsObeyed&) = delete;
    FilePermissionsObeyed& operator=(const FilePermissionsObeyed&) = delete;

    // False when root's override could not be dropped.
    bool obeyed() const { return obeyed_; }

  private:
    bool obeyed_ = true;
    bool lowered_ = false;
    unsigned effectiveBefore_ = 0;
};

}  // namespace testing_support
