#pragma once

#include "engine/base/Geometry.h"

class MyArmature;

// What carries an attack across the field in the time before its blow lands. They are for the eye
// only, and leave the figure where it stood.

// Runs up to the target, strikes and runs back.
void CloseInAndStrike(MyArmature& attacker, engine::Vec2 target, float landsAfter);
// Draws again and looses an arrow.
void ShootArrow(MyArmature& archer, engine::Vec2 target, float landsAfter);
// Gathers a bolt of magic and throws it.
void ThrowBolt(MyArmature& caster, engine::Vec2 target, float landsAfter);
