#pragma once
#include "engine/ui/Layout.h"
