#pragma once
#include <functional>
#include <memory>
#include <type_traits>
#include <utility>

#include "data/save/PlayerData.h"

namespace riftguard {

// A change callback of the player store. Callbacks compare equal when they
// would do the same thing: the same method bound to the same object, or
// copies of one callable. That lets a listener unregister by handing the
// store the callback it registered, or an equal one made again.
class PlayerDataCallback {
 public:
  using Function = std::function<void(PlayerData&)>;

  // A callable of its own; equal only to its copies. Implicit, so that a
  // lambda can be handed straight to the store.
  template <class F>
    requires(std::is_invocable_v<F&, PlayerData&> && !std::is_same_v<std::decay_t<F>, PlayerDataCallback>)
  PlayerDataCallback(F&& function)
      : m_function(std::make_shared<const Function>(std::forward<F>(function))), m_target(m_function.get()) {}

  // `Method` called on `target` (virtually, if it is virtual). Every binding
  // of the same method to the same object is equal.
  template <auto Method, class T>
  static PlayerDataCallback Bind(T* target) {
    PlayerDataCallback callback([target](PlayerData& data) { (target->*Method)(data); });
    callback.m_target = target;
    callback.m_operation = &kOperation<Method>;
    return callback;
  }

  void operator()(PlayerData& data) const { (*m_function)(data); }

  friend bool operator==(const PlayerDataCallback& a, const PlayerDataCallback& b) {
    return a.m_target == b.m_target && a.m_operation == b.m_operation;
  }

 private:
  // One distinct address per bound method.
  template <auto Method>
  static constexpr char kOperation = 0;

  std::shared_ptr<const Function> m_function;
  const void* m_target;
  const void* m_operation = nullptr;
};

}  // namespace riftguard
