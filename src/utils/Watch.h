// A pointer that may outlive what it points to.
#pragma once

#include <memory>

namespace vormelind {

// The base of anything that a Watch can point to.
class Watched {
 public:
  Watched(const Watched&) = delete;
  Watched& operator=(const Watched&) = delete;

 protected:
  Watched() = default;
  ~Watched() = default;

 private:
  template <typename>
  friend class Watch;

  // Made for the first watcher, since most objects never have one.
  const std::shared_ptr<char>& life() const { return life_ ? life_ : life_ = std::make_shared<char>(); }

  mutable std::shared_ptr<char> life_;
};

// Borrows a Watched object, and reads as null once that has been destroyed.
template <typename T>
class Watch {
 public:
  Watch() = default;
  Watch(T* object) : object_(object) {
    if (object) life_ = object->life();
  }

  T* get() const { return life_.expired() ? nullptr : object_; }
  T* operator->() const { return get(); }
  T& operator*() const { return *get(); }
  explicit operator bool() const { return get() != nullptr; }

 private:
  T* object_ = nullptr;
  std::weak_ptr<char> life_;
};

}  // namespace vormelind
