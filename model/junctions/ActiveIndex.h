#pragma once
// ActiveIndex: the index of the drawing that a pass over the whole model makes once and then
// asks for each object. A Scope made around the pass builds the index from the model as it lies
// and puts it in force until the Scope ends, when the index in force before it comes back.
#include <memory>

template <class Index>
class ActiveIndex {
 public:
  // The index in force while a Scope lives; null outside one.
  static const Index* Active() { return active_; }

  class Scope {
   public:
    Scope() : own_(std::make_unique<Index>()), previous_(active_) { active_ = own_.get(); }
    ~Scope() { active_ = previous_; }
    Scope(const Scope&) = delete;
    Scope& operator=(const Scope&) = delete;

   private:
    std::unique_ptr<Index> own_;
    const Index* previous_;
  };

 private:
  static inline const Index* active_ = nullptr;
};
