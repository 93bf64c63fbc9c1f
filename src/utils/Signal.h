// Notifications with any number of listeners. Either end may be destroyed first, even by a listener.
#pragma once

#include <functional>
#include <memory>
#include <vector>

namespace vormelind {

// Keeps a listener listening. Destroy it, or assign {} to it, to stop.
using Subscription = std::shared_ptr<void>;

template <typename... Arguments>
class Signal {
 public:
  using Listener = std::function<void(Arguments...)>;

  [[nodiscard]] Subscription listen(Listener listener) {
    std::erase_if(listeners_, [](const auto& known) { return known.expired(); });
    auto subscription = std::make_shared<Listener>(std::move(listener));
    listeners_.push_back(subscription);
    return subscription;
  }

  // Calls the listeners in the order in which they came. One that comes meanwhile waits for the next time.
  void emit(Arguments... arguments) const {
    const auto present = listeners_;
    for (const auto& known : present) {
      if (const auto listener = known.lock()) (*listener)(arguments...);
    }
  }

 private:
  std::vector<std::weak_ptr<Listener>> listeners_;
};

}  // namespace vormelind
