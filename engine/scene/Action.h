#pragma once

#include <functional>

namespace engine {

class Node;

// Something a node does over time: node->run(act::sequence({act::delay(1), act::removeSelf()})).
// It is given the seconds that have passed and answers kStillRunning, or the seconds it had left
// over. An action that has not run yet may be copied and used many times. The kinds of action
// are in engine/actions.
using Action = std::function<float(Node&, float)>;
inline constexpr float kStillRunning = -1.f;

}  // namespace engine
