#pragma once
// A file-size limit standing for a full disk: writes beyond `bytes` fail
// (SIGXFSZ ignored, so they fail with EFBIG rather than killing the test).
// The limit and the signal's disposition come back when it goes.
#include <sys/resource.h>

#include <csignal>

class filesizelimit {
 public:
  explicit filesizelimit(rlim_t bytes) {
    ok_ = ::getrlimit(RLIMIT_FSIZE, &old_) == 0;
    oldsignal_ = ::signal(SIGXFSZ, SIG_IGN);
    const rlimit small{bytes, old_.rlim_max};
    ok_ = ok_ && ::setrlimit(RLIMIT_FSIZE, &small) == 0;
  }
  ~filesizelimit() {
    ::setrlimit(RLIMIT_FSIZE, &old_);
    ::signal(SIGXFSZ, oldsignal_);
  }
  filesizelimit(const filesizelimit&) = delete;
  filesizelimit& operator=(const filesizelimit&) = delete;
  // Whether the limit is in force.
  bool ok() const { return ok_; }

 private:
  rlimit old_{};
  void (*oldsignal_)(int) = SIG_DFL;
  bool ok_ = false;
};
