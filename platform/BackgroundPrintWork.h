#pragma once
// Work on the printer done on a thread of its own while the caller goes on, one piece after the
// other in the order they were begun: beginning a job while the picture for it is drawn, drawing
// a recorded page onto the printer and ending the job (for a PDF file: coding its pictures and
// writing the file) while the window draws again. A piece touches only what it was given; the
// caller leaves the printer alone until it has waited.
#include <exception>
#include <functional>
#include <thread>

namespace platform {

class BackgroundPrintWork {
 public:
  BackgroundPrintWork() = default;
  // Waits for the work under way.
  ~BackgroundPrintWork();
  BackgroundPrintWork(const BackgroundPrintWork&) = delete;
  BackgroundPrintWork& operator=(const BackgroundPrintWork&) = delete;

  // Begins `work` once the work begun before it is done, without waiting for that here. Where no
  // thread can be started, the work before it and `work` are done before Start returns.
  void Start(std::function<void()> work);
  // Returns when all work begun is done; the first exception one of them threw since the last
  // Wait is thrown here.
  void Wait();

 private:
  std::thread worker_;
  std::exception_ptr failure_;
};

}  // namespace platform
