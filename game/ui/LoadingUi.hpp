#pragma once
// Marks the loading scene's layout; it has no behaviour of its own.
#include "engine/core/Behaviour.hpp"

class LoadingUi : public eng::Behaviour {};
