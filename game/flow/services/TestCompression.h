#pragma once

#include "engine/core/Behaviour.h"

// A component without state that does nothing (left in scenes from a compression trial).
class TestCompression : public Engine::Behaviour {
    ENGINE_COMPONENT(TestCompression)
};
