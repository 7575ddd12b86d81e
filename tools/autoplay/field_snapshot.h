#pragma once
// A read-only copy of some of a screen's fields, taken through the same
// field listing the scenario runner's dump writes. The automatic player and
// the campaign read the game only through it (and the save store), so they
// see exactly what a dump would show.
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "engine/inspector.h"
#include "engine/math.h"

namespace engine {
class Layer;
}

namespace fryvale::autoplay {

// One recorded value: a number (bools as 0 / 1), a text, null, an object
// (named members) or an array.
struct FieldValue {
  enum class Kind { Null, Number, Text, Object, Array };
  Kind kind = Kind::Null;
  double number = 0;
  std::string text;
  std::vector<std::string> names;  // of an object's members, parallel to items
  // Only the first `used` items (and names) hold values; the rest are kept
  // from an earlier snapshot so that taking the next one allocates little.
  std::vector<FieldValue> items;
  size_t used = 0;

  bool isNull() const { return kind == Kind::Null; }
  // The member of an object, or null when absent.
  const FieldValue* member(std::string_view name) const;
  // The element of an array, or null when out of range.
  const FieldValue* at(size_t i) const;
  size_t size() const { return used; }
  // Starts a new value of this kind, keeping the memory of the old one.
  void reset(Kind k);
  // A new last child (with its name for an object).
  FieldValue& append(const char* name);
};

// A sprite, label, bar or menu item as the dump describes it: position in
// its parent's space (window points), scale, opacity and the rest.
struct NodeState {
  bool present = false;  // false for a null reference
  engine::Vec2 pos;
  float sx = 0, sy = 0;
  int opacity = 0;
  bool visible = false;
  int z = 0;
  int actions = 0;
  float w = 0, h = 0;
  float percentage = 0;  // bars only

  // Drawn size (anchor in the middle, as every touched target is).
  float width() const { return w * (sx < 0 ? -sx : sx); }
  float height() const { return h * (sy < 0 ? -sy : sy); }
};

NodeState nodeState(const FieldValue* v);

class FieldSnapshot : public engine::Inspector {
 public:
  // Only the named top-level fields are kept (all of them when empty).
  explicit FieldSnapshot(std::vector<std::string> wanted = {});

  // Replaces the copy with the screen's fields as they are now.
  void take(const engine::Layer& screen);

  const FieldValue* find(std::string_view name) const;
  double number(std::string_view name, double fallback = 0) const;
  NodeState node(std::string_view name) const;
  NodeState node(std::string_view name, size_t i) const;
  NodeState node(std::string_view name, size_t i, size_t j) const;
  engine::Vec2 point(std::string_view name, size_t i) const;
  size_t count(std::string_view name) const;

  void value(const char* name, int v) override { number(name, v); }
  void value(const char* name, unsigned v) override { number(name, v); }
  void value(const char* name, float v) override { number(name, v); }
  void value(const char* name, double v) override { number(name, v); }
  void value(const char* name, bool v) override { number(name, v ? 1 : 0); }
  void value(const char* name, const std::string& v) override;
  void value(const char* name, const char* v) override;
  void null(const char* name) override;
  void beginObject(const char* name) override;
  void endObject() override;
  void beginArray(const char* name) override;
  void endArray() override;

 private:
  void number(const char* name, double v);
  // The value a new child goes into, or null while a field is skipped.
  FieldValue* add(const char* name);
  // A new object or array that the values to come go into.
  void open(const char* name, FieldValue::Kind kind);
  bool wanted(const char* name) const;

  std::set<std::string, std::less<>> wanted_;
  FieldValue root_;
  std::vector<FieldValue*> open_;
  int skipping_ = 0;  // depth inside a field that is not kept
};

}  // namespace fryvale::autoplay
