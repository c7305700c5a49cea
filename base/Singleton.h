#pragma once

namespace riftguard {

// Base of the game's plain-object singletons: the one T is default-made the
// first time Instance() is called and lives until the process ends.
// Derived classes keep their constructor private and befriend Singleton<T>.
template <class T>
class Singleton {
 public:
  Singleton(const Singleton&) = delete;
  Singleton& operator=(const Singleton&) = delete;

  static T& Instance() {
    static T ms_instance;
    return ms_instance;
  }

  // Hooks for derived singletons; Instance() calls neither.
  virtual void Init() {}
  virtual void OnRelease() {}

 protected:
  Singleton() = default;
  virtual ~Singleton() = default;
};

}  // namespace riftguard
