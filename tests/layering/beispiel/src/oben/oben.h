#pragma once
#include "unten/unten.h"
