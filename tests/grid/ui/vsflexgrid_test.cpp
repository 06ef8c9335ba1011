#include <gtest/gtest.h>

#include "grid/ui/vsflexgrid.h"
