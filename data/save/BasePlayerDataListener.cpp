#include "data/save/BasePlayerDataListener.h"

#include <utility>

#include "data/save/PlayerDataClass.h"

namespace riftguard {

// A listener refreshed by hand on an object that never became active gets
// no OnDestroy; it must not stay registered once it is gone.
BasePlayerDataListener::~BasePlayerDataListener() { Unregister(); }

void BasePlayerDataListener::Refresh() {
  if (cachedPropertyName != PropertyName()) {
    Unregister();
    Register();
  }
  OnPropertyChanged(PlayerDataClass::Singleton().GetData());
}

void BasePlayerDataListener::Register() {
  if (listenedState) return;
  listenedState = true;
  cachedPropertyName = PropertyName();
  InternalAddListener(cachedPropertyName, Callback());
}

void BasePlayerDataListener::Unregister() {
  if (!listenedState) return;
  listenedState = false;
  InternalRemoveListener(cachedPropertyName, Callback());
}

PlayerData& BasePlayerDataListener::InternalGetValueByKey(std::string_view /*key*/) {
  return PlayerDataClass::Singleton().GetData();
}

void BasePlayerDataListener::InternalAddListener(std::string_view key, PlayerDataCallback callback) {
  PlayerDataClass::Singleton().AddListener(key, std::move(callback));
}

void BasePlayerDataListener::InternalRemoveListener(std::string_view key, const PlayerDataCallback& callback) {
  PlayerDataClass::Singleton().RemoveListener(key, callback);
}

}  // namespace riftguard
