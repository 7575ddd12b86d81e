#pragma once
// Writes a description of state (screens' fields, nodes) as nested named
// values; the scenario runner turns it into JSON. A null name means an
// element of the enclosing array.
#include <cstddef>
#include <memory>
#include <string>

#include "engine/math.h"

namespace engine {

class Node;
class Action;
class Animation;
class EventListener;

class Inspector {
 public:
  virtual ~Inspector() = default;
  virtual void value(const char* name, int v) = 0;
  virtual void value(const char* name, unsigned v) = 0;
  virtual void value(const char* name, float v) = 0;
  virtual void value(const char* name, double v) = 0;
  virtual void value(const char* name, bool v) = 0;
  virtual void value(const char* name, const std::string& v) = 0;
  virtual void value(const char* name, const char* v) = 0;
  virtual void null(const char* name) = 0;
  virtual void beginObject(const char* name) = 0;
  virtual void endObject() = 0;
  virtual void beginArray(const char* name) = 0;
  virtual void endArray() = 0;
  // A node that is there: by default its state as an object. A reader that
  // wants the node itself (to follow it through the tree) takes it here.
  virtual void node(const char* name, const Node& n);

  // Typed fields.
  void field(const char* name, int v) { value(name, v); }
  void field(const char* name, unsigned v) { value(name, v); }
  void field(const char* name, float v) { value(name, v); }
  void field(const char* name, double v) { value(name, v); }
  void field(const char* name, bool v) { value(name, v); }
  void field(const char* name, const std::string& v) { value(name, v); }
  void field(const char* name, Vec2 p);
  void field(const char* name, Size s);
  void field(const char* name, const Node* n);
  void field(const char* name, const Action* a);
  void field(const char* name, const Animation* a);
  void field(const char* name, const EventListener* l);
  // Fields that hold an animation or an action by an ActionRef.
  template <class T>
  void field(const char* name, const std::shared_ptr<T>& held) {
    field(name, static_cast<const T*>(held.get()));
  }
  template <class T, size_t N>
  void field(const char* name, const T (&items)[N]) {
    beginArray(name);
    for (const T& item : items) field(nullptr, item);
    endArray();
  }

  // A data member of the object being described, written as field() does. A
  // reader that checks the listing against the class (nothing left out,
  // nothing out of order) learns where the member lives from memberAt.
  template <class T>
  void member(const char* name, const T& m) {
    memberAt(name, &m, sizeof(T), alignof(T));
    field(name, m);
  }
  // A member written only while it refers to something (a screen's extras
  // that exist only when asked for); its place is told either way.
  template <class T>
  void memberWhenSet(const char* name, T* const& m) {
    memberAt(name, &m, sizeof(m), alignof(T*));
    if (m != nullptr) field(name, m);
  }
  virtual void memberAt(const char* /*name*/, const void* /*at*/, size_t /*size*/, size_t /*align*/) {}
};

}  // namespace engine
