/*
 * Passes each language switch on to a callback, subscribed from creation to destruction. The
 * callback does not run at creation, so the first text is up to its owner.
 */
#include "services/localization/LanguageRefresher.h"

#include "base/MessageType.h"

namespace riftguard {

void LanguageRefresher::OnCreate() {
  EventManager::Instance().AddListener<&LanguageRefresher::OnLanguageSwitch>(MessageType::LOCAL_LANGUAGE_SWITCH, this);
}

void LanguageRefresher::OnDestroy() {
  EventManager::Instance().RemoveListener<&LanguageRefresher::OnLanguageSwitch>(MessageType::LOCAL_LANGUAGE_SWITCH,
                                                                                this);
}

void LanguageRefresher::OnLanguageSwitch(const MessageData& /*data*/) {
  // Calling an empty std::function would throw.
  if (refresh) refresh();
}

}  // namespace riftguard
