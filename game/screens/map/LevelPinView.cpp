#include "game/screens/map/LevelPinView.h"
