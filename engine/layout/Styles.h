#pragma once

#include "engine/scene/Particles.h"
#include "engine/text/Label.h"

namespace engine {

// For code that makes a node itself and wants it to look like those in the layouts.

// A label in one of the shared styles: makeLabel("light small", "Lv.3").
Label* makeLabel(const std::string& style, std::string_view text);
// An emitter described by a file that holds one <Particles> element.
Particles* makeParticles(const std::string& file);

}  // namespace engine
