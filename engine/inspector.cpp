/*
 * Breaks engine types down into the primitive calls that a concrete Inspector implements. Each
 * begin call is paired with its end, and null pointers are written as an explicit null, so the
 * name still appears in the output.
 */
#include "engine/inspector.h"

#include "engine/action.h"
#include "engine/events.h"
#include "engine/node.h"

namespace engine {

void Inspector::field(const char* name, Vec2 p) {
  beginArray(name);
  // A null name marks an array element, so a point (3, 4) is written as the array 3, 4.
  value(nullptr, p.x);
  value(nullptr, p.y);
  endArray();
}

void Inspector::field(const char* name, Size s) {
  beginArray(name);
  value(nullptr, s.width);
  value(nullptr, s.height);
  endArray();
}

void Inspector::field(const char* name, const Node* n) {
  if (n == nullptr) {
    null(name);
    return;
  }
  node(name, *n);
}

void Inspector::node(const char* name, const Node& n) {
  beginObject(name);
  // The node writes its own fields between the two calls and may come back here for nested nodes.
  n.inspect(*this);
  endObject();
}

void Inspector::field(const char* name, const Action* a) {
  if (a == nullptr) {
    null(name);
    return;
  }
  beginObject(name);
  value("type", a->typeName());
  value("running", a->isRunning());
  value("done", a->isDone());
  endObject();
}

void Inspector::field(const char* name, const Animation* a) {
  if (a == nullptr) {
    null(name);
    return;
  }
  beginObject(name);
  beginArray("frames");
  for (const std::string& f : a->frames()) value(nullptr, f);
  endArray();
  value("delay", a->delayPerFrame());
  endObject();
}

void Inspector::field(const char* name, const EventListener* l) {
  if (l == nullptr) {
    null(name);
    return;
  }
  beginObject(name);
  value("enabled", l->isEnabled());
  endObject();
}

}  // namespace engine
