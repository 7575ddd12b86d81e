// Small engine services: random numbers, the host bridge, the application object.
#include "engine/application.h"
#include "engine/host_bridge.h"
#include "engine/random.h"

namespace engine {

// --- random ------------------------------------------------------------------
Random::Random() : gen_(1) {}

// Queued values are handed out first, in order, and do not advance the generator, so its own
// sequence resumes where it was.
uint32_t Random::next() {
  if (!queued_.empty()) {
    uint32_t v = queued_.front();
    queued_.pop_front();
    return v;
  }
  return static_cast<uint32_t>(gen_());
}

// Replaces the generator's fixed starting seed of 1, under which each run yields the same
// sequence. Values still queued stay ahead of the new one.
void Random::seedFromSystem() {
  std::random_device device;
  gen_.seed(device());
}

// --- host bridge ----------------------------------------------------------------
void HostBridge::registerStaticMethod(const std::string& className, const std::string& name,
                                      const std::string& signature, Method m) {
  // Registering the same class, name and signature again replaces the earlier method.
  methods_[{className, name, signature}] = std::move(m);
}

HostBridge::Lookup HostBridge::findStaticMethod(const std::string& className, const std::string& name,
                                                const std::string& signature) const {
  Lookup l;
  auto it = methods_.find({className, name, signature});
  if (it != methods_.end()) {
    l.found = true;
    l.method = it->second;
  }
  // found tells a missing entry from one registered with an empty method; the method is a copy,
  // independent of the table.
  return l;
}

// --- application --------------------------------------------------------------------
namespace {
Application* g_application = nullptr;
}

Application::Application() { g_application = this; }

Application::~Application() {
  // Only the current instance clears the pointer, so destroying an older application leaves a
  // newer one in place.
  if (g_application == this) g_application = nullptr;
}

Application* Application::instance() { return g_application; }

}  // namespace engine
