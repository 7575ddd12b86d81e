/*
 * Records a screen's field listing as a tree of values and answers lookups by name and index.
 * take() hands this object to the screen, whose calls append values to the innermost container on
 * the open_ stack, with root_ at its bottom. Unwanted top-level fields are dropped along with all
 * they contain, by counting depth in skipping_. Lookups treat absent fields as empty results, so
 * readers need no null checks of their own. Pointers from find() refer into the tree and should
 * not be kept across the next take().
 */
#include "tools/autoplay/field_snapshot.h"

#include "engine/contract.h"
#include "engine/layer.h"

namespace fryvale::autoplay {

const FieldValue* FieldValue::member(std::string_view name) const {
  if (kind != Kind::Object) return nullptr;
  // Stops at used, since later entries are leftovers of an earlier snapshot. With a repeated name
  // the first one is found.
  for (size_t i = 0; i < used; ++i) {
    if (names[i] == name) return &items[i];
  }
  return nullptr;
}

const FieldValue* FieldValue::at(size_t i) const {
  if (kind != Kind::Array || i >= used) return nullptr;
  return &items[i];
}

void FieldValue::reset(Kind k) {
  kind = k;
  number = 0;
  text.clear();
  // Items and names stay allocated. An array that shrinks from 4 to 2 still has four items, but
  // at(2) gives null.
  used = 0;
}

FieldValue& FieldValue::append(const char* name) {
  // Growing may move this value's children, so a reference from an earlier append() must not be
  // used after this one.
  if (used == items.size()) items.emplace_back();
  if (kind == Kind::Object) {
    if (names.size() <= used) names.resize(used + 1);
    names[used] = name != nullptr ? name : "";
  }
  FieldValue& child = items[used++];
  // A reused child still carries its old kind, text and count; they are cleared before the caller
  // sees it.
  child.reset(Kind::Null);
  return child;
}

namespace {

// A member that is absent or not a number reads as 0, as percentage does for a node that lists
// none.
double memberNumber(const FieldValue& v, std::string_view name) {
  const FieldValue* m = v.member(name);
  return m != nullptr && m->kind == FieldValue::Kind::Number ? m->number : 0;
}

}  // namespace

NodeState nodeState(const FieldValue* v) {
  NodeState n;
  // Returns the defaults with present false, so callers can tell a missing node from one whose
  // values are 0.
  if (v == nullptr || v->kind != FieldValue::Kind::Object) return n;
  n.present = true;
  n.pos = {static_cast<float>(memberNumber(*v, "x")), static_cast<float>(memberNumber(*v, "y"))};
  n.sx = static_cast<float>(memberNumber(*v, "sx"));
  n.sy = static_cast<float>(memberNumber(*v, "sy"));
  n.opacity = static_cast<int>(memberNumber(*v, "opacity"));
  n.visible = memberNumber(*v, "visible") != 0;
  n.z = static_cast<int>(memberNumber(*v, "z"));
  n.actions = static_cast<int>(memberNumber(*v, "actions"));
  n.w = static_cast<float>(memberNumber(*v, "w"));
  n.h = static_cast<float>(memberNumber(*v, "h"));
  n.percentage = static_cast<float>(memberNumber(*v, "percentage"));
  return n;
}

FieldSnapshot::FieldSnapshot(std::vector<std::string> wanted) : wanted_(wanted.begin(), wanted.end()) {}

void FieldSnapshot::take(const engine::Layer& screen) {
  // All three are set afresh, so a listing that was left unbalanced cannot disturb the next one.
  root_.reset(FieldValue::Kind::Object);
  open_.assign(1, &root_);
  skipping_ = 0;
  screen.inspectFields(*this);
  engine::contractHolds(open_.size() == 1 && skipping_ == 0, "a screen's field listing must close what it opens");
}

bool FieldSnapshot::wanted(const char* name) const {
  // The set's transparent comparison looks up the view without building a string.
  return wanted_.empty() || wanted_.find(std::string_view(name)) != wanted_.end();
}

FieldValue* FieldSnapshot::add(const char* name) {
  if (skipping_ > 0) return nullptr;
  FieldValue* parent = open_.back();
  // Only direct children of the root are filtered; everything inside a kept field is recorded,
  // named or not.
  if (parent == &root_ && (name == nullptr || !wanted(name))) return nullptr;
  return &parent->append(name);
}

void FieldSnapshot::number(const char* name, double v) {
  if (FieldValue* f = add(name)) {
    f->reset(FieldValue::Kind::Number);
    f->number = v;
  }
}

void FieldSnapshot::value(const char* name, const std::string& v) { value(name, v.c_str()); }

void FieldSnapshot::value(const char* name, const char* v) {
  if (FieldValue* f = add(name)) {
    f->reset(FieldValue::Kind::Text);
    f->text = v != nullptr ? v : "";
  }
}

// append() already leaves the new child as Null, so nothing more is to be set.
void FieldSnapshot::null(const char* name) { add(name); }

void FieldSnapshot::open(const char* name, FieldValue::Kind kind) {
  FieldValue* f = add(name);
  if (f == nullptr) {
    // Containers nested in a skipped one land here too: an unwanted array holding an object counts
    // to 2, and the two matching ends bring it back to 0.
    ++skipping_;
    return;
  }
  f->reset(kind);
  // The pointer stays valid while it is open: only the innermost container grows, and its own
  // children are closed by then.
  open_.push_back(f);
}

void FieldSnapshot::beginObject(const char* name) { open(name, FieldValue::Kind::Object); }

void FieldSnapshot::beginArray(const char* name) { open(name, FieldValue::Kind::Array); }

void FieldSnapshot::endObject() {
  if (skipping_ > 0) {
    --skipping_;
    return;
  }
  // The root is never popped, so add() always finds a parent.
  if (!engine::contractHolds(open_.size() > 1, "a screen's field listing closes more than it opens; ignored")) return;
  open_.pop_back();
}

// The stack does not record which kind is being closed, so both ends share one path.
void FieldSnapshot::endArray() { endObject(); }

const FieldValue* FieldSnapshot::find(std::string_view name) const { return root_.member(name); }

double FieldSnapshot::number(std::string_view name, double fallback) const {
  const FieldValue* v = find(name);
  // The fallback also stands in for a field of another kind, such as a text or null.
  return v != nullptr && v->kind == FieldValue::Kind::Number ? v->number : fallback;
}

NodeState FieldSnapshot::node(std::string_view name) const { return nodeState(find(name)); }

NodeState FieldSnapshot::node(std::string_view name, size_t i) const {
  const FieldValue* v = find(name);
  return nodeState(v != nullptr ? v->at(i) : nullptr);
}

NodeState FieldSnapshot::node(std::string_view name, size_t i, size_t j) const {
  const FieldValue* v = find(name);
  // A missing field or row passes null on, which becomes a node that is not present.
  const FieldValue* row = v != nullptr ? v->at(i) : nullptr;
  return nodeState(row != nullptr ? row->at(j) : nullptr);
}

engine::Vec2 FieldSnapshot::point(std::string_view name, size_t i) const {
  const FieldValue* v = find(name);
  const FieldValue* p = v != nullptr ? v->at(i) : nullptr;
  // A missing point, or a value without exactly two children, gives a default Vec2.
  if (p == nullptr || p->size() != 2) return {};
  return {static_cast<float>(p->at(0)->number), static_cast<float>(p->at(1)->number)};
}

size_t FieldSnapshot::count(std::string_view name) const {
  const FieldValue* v = find(name);
  // Numbers, texts and nulls have no children and count 0, like an absent field.
  return v != nullptr ? v->size() : 0;
}

}  // namespace fryvale::autoplay
