#pragma once
// The copy text of the lesson-sequence window: a heading line, then one
// line per sequence of the kind that is not deleted: its name (for course
// bands also its simultaneous periods) and the numbers of its lessons,
// separated by tabs.

#include <string>

std::string UntFolgListText(char art);
