#include <gtest/gtest.h>

#include "grid/gridkern.h"
