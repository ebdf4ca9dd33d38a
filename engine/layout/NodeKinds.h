#pragma once

#include "engine/layout/Element.h"
#include "engine/scene/Node.h"

namespace engine {

// A new node of the engine's own kind that the element names, or null for any other name.
Node* makeBuiltInNode(const Element& element);

// Gives a node its size, its place, and whatever else its kind reads from a layout.
void configureNode(Node& node, Attributes& attributes, Size parent);

}  // namespace engine
