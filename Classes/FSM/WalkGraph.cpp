/*
 * Holds the street net and answers which neighbour to step to on the way to a goal. The first call
 * of NextStep spreads out from each goal over the links and keeps the result in a table of every
 * pair of nodes; later calls only read it. A list of preferences then overrides single entries
 * where two ways are equally short. Following the steps one after another, as TownMap::DoPathing
 * does, gives the whole route.
 */
#include "Classes/FSM/WalkGraph.h"

#include <algorithm>
#include <array>
#include <vector>

namespace WalkGraph {
namespace {

constexpr int kNodes = kNodeCount;
// Node positions are stored relative to this point and Point adds it back: node 0 lies at (881 -
// 873.9, 666 - 514.6) = (7.1, 151.4).
constexpr engine::Vec2 kMapCentre{881, 666};

struct Node {
  engine::Vec2 fromCentre;
  std::vector<int> links;
};

// A row's place in the list is its node number, which the links, the preferences and TownMap's
// place table all use, so a row put in between renumbers those behind it. Each link has to be
// entered at both ends, because BuildSteps follows it from the goal outwards while people walk it
// the other way.
const std::array<Node, kNodes>& Nodes() {
  static const std::array<Node, kNodes> nodes{{
      {{-873.9, -514.6}, {1}},                // 0
      {{-665.3, -382.5}, {0, 2}},             // 1
      {{-529.9, -313.2}, {1, 3, 42}},         // 2
      {{-436.4, -383.9}, {2, 4}},             // 3
      {{-280.8, -481.1}, {3, 5}},             // 4
      {{-165.8, -402.3}, {4, 6}},             // 5
      {{-133.2, -255.9}, {5, 7, 8, 41, 44}},  // 6
      {{-17.3, -275.8}, {6}},                 // 7
      {{45, -195.1}, {6, 9, 50}},             // 8
      {{205.8, -246.2}, {8, 10}},             // 9
      {{492.5, -395.1}, {9, 11}},             // 10
      {{651.4, -481}, {10, 12}},              // 11
      {{752.3, -381.5}, {11, 13, 14}},        // 12
      {{677.7, -346.2}, {12}},                // 13
      {{782.5, -226.5}, {12, 15, 17}},        // 14
      {{807.8, -142.9}, {14, 16}},            // 15
      {{681.9, -17.5}, {15}},                 // 16
      {{641.7, -130.9}, {14, 18}},            // 17
      {{432.8, -24.2}, {17, 19, 51}},         // 18
      {{579.5, 87.1}, {18, 20}},              // 19
      {{406.9, 180.5}, {19, 22}},             // 20
      {{255.6, 457.9}, {24}},                 // 21
      {{275.6, 290.4}, {20, 23, 46}},         // 22
      {{158.2, 350}, {22, 24}},               // 23
      {{187.9, 405.7}, {21, 23, 25}},         // 24
      {{48, 497}, {24, 26}},                  // 25
      {{-63.5, 498.4}, {25, 27}},             // 26
      {{-158.4, 464.4}, {26, 28, 29}},        // 27
      {{-199.8, 499.2}, {27}},                // 28
      {{-319.6, 375.8}, {27, 30, 33}},        // 29
      {{-482.4, 296.5}, {29, 31}},            // 30
      {{-545.3, 339.4}, {30}},                // 31
      {{-367.3, 219.2}, {33, 35}},            // 32
      {{-243.1, 315.4}, {29, 32, 34}},        // 33
      {{-79, 412.8}, {33}},                   // 34
      {{-260.4, 155.9}, {32, 36, 45}},        // 35
      {{-292.4, 83.8}, {35, 37, 40, 45}},     // 36
      {{-383.8, 104.6}, {36, 38}},            // 37
      {{-546, 33.8}, {37, 39}},               // 38
      {{-606.9, 65.3}, {38}},                 // 39
      {{-348.1, 9.2}, {36, 41}},              // 40
      {{-394.9, -85.6}, {6, 40, 42}},         // 41
      {{-427.6, -244.1}, {2, 41, 43}},        // 42
      {{-495, -220.1}, {42}},                 // 43
      {{-147, -171}, {6}},                    // 44
      {{-132.2, 91.6}, {35, 36, 46, 48}},     // 45
      {{-2.7, 135.1}, {22, 45, 47}},          // 46
      {{-9, 190}, {46}},                      // 47
      {{83, -33.5}, {45, 49, 50}},            // 48
      {{149.9, 15.4}, {48}},                  // 49
      {{175.4, -89.4}, {8, 48, 51}},          // 50
      {{270.8, -92.9}, {18, 50}},             // 51
  }};
  return nodes;
}

// Where two streets are equally short, the one that people take.
struct Preference {
  int from;
  int stepTo;
  std::vector<int> goals;
};

// An entry must name a linked neighbour that is one link nearer to the goal. Otherwise the route
// is no longer the shortest, and two entries that point at each other would keep DoPathing going
// round. Example: from 6 to 45 the ways 8, 50, 48 and 41, 40, 36 both take four links. The spread
// reaches 6 through 41 first, and the entry {6, 8, ...} turns it to 8.
std::vector<Preference> Preferences() {
  return {
      {3, 2, {20}},
      {6, 8, {21, 22, 23, 24, 25, 45, 46, 47}},
      {8, 50, {36, 37, 38, 39}},
      {8, 50, {14, 15, 16}},
      {9, 10, {17}},
      {10, 11, {18, 19, 20}},
      {11, 10, {51}},
      {12, 11, {29, 30, 31, 32, 33, 34, 35, 36, 37, 38, 39, 45, 48, 49, 50}},
      {14, 12, {0, 1, 2, 3, 4, 5, 6, 7, 8, 40, 41, 42, 43, 44}},
      {17, 14, {9}},
      {18, 17, {10}},
      {20, 22, {3}},
      {22, 46, {29, 30, 31}},
      {23, 22, {33, 34}},
      {24, 23, {32}},
      {25, 24, {35}},
      {26, 27, {8, 9, 10, 45, 48, 49, 50}},
      {27, 26, {46, 47}},
      {29, 27, {19, 20, 22}},
      {32, 35, {21, 24}},
      {33, 32, {23}},
      {35, 32, {25}},
      {36, 45, {8, 9, 10, 11, 12, 13}},
      {40, 36, {14, 15, 16, 17, 18, 50, 51}},
      {41, 6, {48, 49}},
      {45, 35, {26}},
      {45, 36, {4, 5, 6, 7, 44}},
      {46, 45, {27, 28}},
      {48, 50, {0, 1, 2, 41, 42, 43}},
      {50, 8, {40}},
      {50, 51, {12, 13}},
      {51, 50, {11}},
  };
}

using StepTable = std::array<std::array<int, kNodes>, kNodes>;

// Spreads out from each goal; a node steps to the neighbour from which it was first reached.
StepTable BuildSteps() {
  StepTable steps;
  for (auto& row : steps) row.fill(-1);
  for (int goal = 0; goal < kNodes; ++goal) {
    // Marks the goal as reached, so the spread does not come back to it, and makes a step from the
    // goal stay there.
    steps[goal][goal] = goal;
    std::vector<int> reached{goal};
    // The list grows while it is walked, so it is read by index; push_back may move its elements
    // and break iterators. Nodes are handled in the order they were reached, nearest first, which
    // is what makes the first step found a shortest one.
    for (std::size_t i = 0; i < reached.size(); ++i) {
      for (int neighbour : Nodes()[reached[i]].links) {
        if (steps[neighbour][goal] != -1) continue;
        steps[neighbour][goal] = reached[i];
        reached.push_back(neighbour);
      }
    }
  }
  // Has to come after the spread: an entry set earlier would look like a node already reached,
  // which would then never be queued to pass the spread on.
  for (const Preference& preference : Preferences()) {
    for (int goal : preference.goals) steps[preference.from][goal] = preference.stepTo;
  }
  return steps;
}

}  // namespace

// The index is not checked; callers keep it within 0 to kNodeCount - 1.
engine::Vec2 Point(int node) {
  return Nodes()[node].fromCentre + kMapCentre;
}

int NextStep(int from, int goal) {
  static const StepTable steps = BuildSteps();
  return steps[from][goal];
}

}  // namespace WalkGraph
