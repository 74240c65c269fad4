#include "app/standin_skin.h"
