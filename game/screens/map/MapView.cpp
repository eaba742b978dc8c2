#include "game/screens/map/MapView.h"
