#pragma once

#include "engine/base/Geometry.h"

// The fixed net of the town's streets, with nodes 0 to kNodeCount - 1.
namespace WalkGraph {

inline constexpr int kNodeCount = 52;

// The node's place on the town map.
engine::Vec2 Point(int node);

// The neighbour to step to on a route with the fewest links; the goal itself once there.
int NextStep(int from, int goal);

}  // namespace WalkGraph
