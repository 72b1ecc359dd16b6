#pragma once

#include <string>
#include <vector>

#include "platform/AppServices.h"

namespace platform {

// The app's side for tests: records quits and the addresses opened.
class HeadlessApp : public AppServices {
  public:
    void quit() override { ++quits_; }
    bool openUrl(const std::string& address) override {
        if (!isOpenableUrl(address)) return false;
        opened_.push_back(address);
        return true;
    }
    int quits() const { return quits_; }
    const std::vector<std::string>& opened() const { return opened_; }

  private:
    int quits_ = 0;
    std::vector<std::string> opened_;
};

}  // namespace platform
