#pragma once

#include "engine/core/Component.h"

// A spawn spot of a level: only its world position is used. Spot 0 is the player's.
class CharacterSpot : public engine::Component {};
