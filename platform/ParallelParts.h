#pragma once
// Work of a numeric routine split into independent parts and run on a few threads that are kept
// for the life of the program (starting threads anew for every call costs more than such parts
// take). The routine's result must not depend on how the parts are spread.
#include <functional>

namespace platform {

// Threads that share the parts: the kept workers and the calling thread.
int ParallelWidth();

// Runs task(part) for part = 0 .. parts - 1 and returns when every part is done. Parts run on
// the kept workers and on the calling thread, in no fixed order. While the workers serve
// another run (of another thread, or a task calling this), the parts run on the calling thread.
void RunParallelParts(int parts, const std::function<void(int)>& task);

// The same, begun while the calling thread goes on with other work: the workers start on the
// parts at once; Finish (or the destructor) takes the parts not yet begun on the calling thread
// and waits for the rest. The workers serve one run at a time, so a run should end soon.
class ParallelPartsRun {
 public:
  ParallelPartsRun(int parts, std::function<void(int)> task);
  ~ParallelPartsRun();
  ParallelPartsRun(const ParallelPartsRun&) = delete;
  ParallelPartsRun& operator=(const ParallelPartsRun&) = delete;
  void Finish();

 private:
  std::function<void(int)> task_;
  bool started_ = false;
};

}  // namespace platform
