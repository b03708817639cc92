#include "brindlefen/pUtils/cFuncQueue.h"

#include <deque>

namespace {

// Steps that finish at once nest, as their callers expect, up to this depth; then the stack is unwound first.
constexpr int MAX_NESTING = 32;

}  // namespace

class cFuncQueue::State : public Object {
 public:
  void Advance() {
    isStepDue_ = true;
    if (nesting_ >= MAX_NESTING) return;
    const Ref<State> self = this;
    const Nesting nesting(nesting_);
    do {
      RunStep();
    } while (isStepDue_ && nesting_ == 1);
  }

  std::deque<Step> steps;
  Callback<> onEnd;
  int stepNumber = 0;

 private:
  struct Nesting {
    explicit Nesting(int& depth) : depth(++depth) {}
    ~Nesting() { --depth; }
    int& depth;
  };

  void RunStep() {
    isStepDue_ = false;
    if (steps.empty()) return std::exchange(onEnd, nullptr)();
    const Step step = std::move(steps.front());
    steps.pop_front();
    // A continuation counts once, and only for its own step.
    step(Keep([this, number = ++stepNumber] {
      if (number != stepNumber) return;
      ++stepNumber;
      Advance();
    }));
  }

  int nesting_ = 0;
  bool isStepDue_ = false;
};

cFuncQueue::cFuncQueue(Callback<> onEnd) : state_(New<State>()) { state_->onEnd = std::move(onEnd); }

void cFuncQueue::AddFunction(Step step) const { state_->steps.push_back(std::move(step)); }

void cFuncQueue::Start() const { state_->Advance(); }

void cFuncQueue::Cancel() const {
  ++state_->stepNumber;
  state_->onEnd = nullptr;
  std::exchange(state_->steps, {});
}
