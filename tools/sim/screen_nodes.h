#pragma once
// The running screen's nodes and whole numbers, read through the same field
// access the dump uses, but keeping the nodes themselves so that they can be
// followed through the tree (where they are on the window, whether they
// show, their z-order).
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/inspector.h"
#include "engine/math.h"

namespace engine {
class Layer;
class Node;
}  // namespace engine

namespace fryvale::sim {

struct ScreenNode {
  std::string field;  // the top-level field holding it ("fullGlass" for every fullGlass[k])
  int index;          // its place in that field's array (-1 for a field of one node)
  const engine::Node* node;
};

class ScreenNodes : public engine::Inspector {
 public:
  explicit ScreenNodes(const engine::Layer& screen);

  const std::vector<ScreenNode>& nodes() const { return nodes_; }
  // A top-level whole-number field, or fallback when the screen has none.
  int integer(const std::string& field, int fallback) const;

  void value(const char* name, int v) override;
  void value(const char* name, unsigned) override { element(name); }
  void value(const char* name, float) override { element(name); }
  void value(const char* name, double) override { element(name); }
  void value(const char* name, bool) override { element(name); }
  void value(const char* name, const std::string&) override { element(name); }
  void value(const char* name, const char*) override { element(name); }
  void null(const char* name) override { element(name); }
  void beginObject(const char* name) override { open(name); }
  void endObject() override { close(); }
  void beginArray(const char* name) override { open(name); }
  void endArray() override { close(); }
  void node(const char* name, const engine::Node& n) override;

 private:
  void open(const char* name);
  void close();
  // Counts the elements of the top-level array open now.
  void element(const char* name);
  std::vector<std::string> path_;  // the containers open now, outermost first
  int elements_ = 0;
  std::vector<ScreenNode> nodes_;
  std::unordered_map<std::string, int> integers_;
};

// The running scene's screen, or null once the game has ended or before a
// scene runs.
engine::Layer* runningScreen();

// Whether the node and every node above it are shown and in the running scene.
bool isShown(const engine::Node& n);
// The node's content rectangle on the window (window points, origin bottom
// left): the box around its four corners.
engine::Rect windowRect(const engine::Node& n);

}  // namespace fryvale::sim
