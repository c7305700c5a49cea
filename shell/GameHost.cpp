#include "shell/GameHost.h"
