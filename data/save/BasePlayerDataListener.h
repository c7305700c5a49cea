#pragma once
#include <string>
#include <string_view>

#include "engine/core/object/Component.h"
#include "data/save/PlayerData.h"
#include "data/save/PlayerDataCallback.h"

namespace riftguard {

// A screen part that follows one key of the player store: it registers for
// the key before its first frame, refreshes whenever the key changes and
// unregisters when destroyed. A clone starts unregistered and registers for
// itself.
class BasePlayerDataListener : public engine::Component {
 public:
  BasePlayerDataListener() = default;
  BasePlayerDataListener(const BasePlayerDataListener& other) : engine::Component(other) {}
  ~BasePlayerDataListener() override;

  // The key to follow; may change, the next Refresh() moves the registration.
  virtual std::string PropertyName() const = 0;
  virtual void OnPropertyChanged(PlayerData& data) = 0;
  // Registers under the current PropertyName() if needed, then shows the
  // current record.
  virtual void Refresh();

  bool IsListening() const { return listenedState; }
  const std::string& ListenedKey() const { return cachedPropertyName; }

 protected:
  void OnStart() override { Refresh(); }
  void OnDestroy() override { Unregister(); }

  // The whole record, whatever the key.
  PlayerData& InternalGetValueByKey(std::string_view key);
  void InternalAddListener(std::string_view key, PlayerDataCallback callback);
  void InternalRemoveListener(std::string_view key, const PlayerDataCallback& callback);

 private:
  void Register();
  void Unregister();
  PlayerDataCallback Callback() { return PlayerDataCallback::Bind<&BasePlayerDataListener::OnPropertyChanged>(this); }

  bool listenedState = false;
  std::string cachedPropertyName;
};

}  // namespace riftguard
