#include "game/screens/defeat/DefeatViewModel.h"
