#include "platform/BackgroundPrintWork.h"

#include <memory>
#include <system_error>
#include <utility>

namespace platform {

BackgroundPrintWork::~BackgroundPrintWork() {
  if (worker_.joinable()) worker_.join();
}

void BackgroundPrintWork::Start(std::function<void()> work) {
  // Each piece runs on a thread of its own that first waits for the thread of the piece before
  // it, so the pieces keep their order and never overlap; failure_ is only written by the one
  // piece running.
  auto run = [this, previous = std::move(worker_), work = std::move(work)]() mutable {
    if (previous.joinable()) previous.join();
    try {
      work();
    } catch (...) {
      if (!failure_) failure_ = std::current_exception();
    }
  };
  // Shared, so that it is still at hand when no thread could take it.
  const auto piece = std::make_shared<decltype(run)>(std::move(run));
  try {
    worker_ = std::thread([piece] { (*piece)(); });
  } catch (const std::system_error&) {
    (*piece)();
  }
}

void BackgroundPrintWork::Wait() {
  if (worker_.joinable()) worker_.join();
  if (failure_) std::rethrow_exception(std::exchange(failure_, nullptr));
}

}  // namespace platform
