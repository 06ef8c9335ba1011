#pragma once
// The file error message of the interfaces lives with the framework.

#include "interfaces/dateifehler.h"
