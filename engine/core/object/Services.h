#pragma once
#include <typeindex>
#include <unordered_map>

namespace engine {

// Engine subsystems a component may reach through its world (input, event
// system, resources, audio, drawing). The application registers them; a
// missing service reads null, so tests can build only what they use.
class Services {
 public:
  template <class T>
  void Set(T* service) {
    m_services[std::type_index(typeid(T))] = service;
  }
  template <class T>
  T* Get() const {
    auto it = m_services.find(std::type_index(typeid(T)));
    return it == m_services.end() ? nullptr : static_cast<T*>(it->second);
  }

 private:
  std::unordered_map<std::type_index, void*> m_services;
};

}  // namespace engine
