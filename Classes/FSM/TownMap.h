#pragma once

#include <map>
#include <vector>

#include "Classes/FSM/Location.h"
#include "Classes/FSM/WalkGraph.h"
#include "engine/base/Geometry.h"

// The town's streets as a graph, and the rule for where an adventurer goes next.
class TownMap {
 public:
  static constexpr int kNodeCount = WalkGraph::kNodeCount;

  // The node at which a place stands.
  struct TownMapItem {
    int node = 0;
    engine::Vec2 point;
  };

  static TownMap& Instance();
  static constexpr bool IsNode(int node) { return node >= 0 && node < kNodeCount; }

  void Init();

  // The nodes from one place to another, goal first and start last; always two or more.
  // A place without a node counts as the city gate.
  std::vector<int> DoPathing(location_type from, location_type to) const;
  // A node's point on the town map. Jitter moves it by up to 25 on each axis.
  engine::Vec2 GetTownMapItemPoint(int node, bool jitter) const;

 private:
  TownMap() { Init(); }

  int NodeOf(location_type place) const;

  std::map<location_type, TownMapItem> places_;
};

// The straight route between two nodes, goal first.
struct PathFinding {
  static std::vector<int> DoPathing(int from, int to) { return {to, from}; }
};
