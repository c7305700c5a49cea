#include "base/GameHost.h"
