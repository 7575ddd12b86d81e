#pragma once
// Calls into the host application: static methods looked up by class, name
// and signature. Hosts (desktop, scenario runner, tests) register them.
#include <functional>
#include <map>
#include <string>
#include <tuple>

namespace engine {

class HostBridge {
 public:
  using Method = std::function<void()>;

  struct Lookup {
    bool found = false;
    Method method;
    void call() const {
      if (found && method) method();
    }
  };

  void registerStaticMethod(const std::string& className, const std::string& name,
                            const std::string& signature, Method m);
  Lookup findStaticMethod(const std::string& className, const std::string& name,
                          const std::string& signature) const;
  void clear() { methods_.clear(); }

 private:
  std::map<std::tuple<std::string, std::string, std::string>, Method> methods_;
};

}  // namespace engine
