#pragma once
// The lookup of a replaceable service: the program (or a test) installs its implementation of
// an interface, and while none is installed the interface's own base class answers with its
// defaults.

namespace platform {

template <class Service>
class ServiceLocator {
 public:
  constexpr ServiceLocator() = default;

  // The installed service, else the base class.
  Service& Current() { return installed_ != nullptr ? *installed_ : base_; }
  // The object installed is not owned and must outlive its installation; nullptr returns to
  // the base class.
  void Install(Service* service) { installed_ = service; }

 private:
  Service base_;
  Service* installed_ = nullptr;
};

}  // namespace platform
