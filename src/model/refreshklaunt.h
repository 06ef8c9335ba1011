#pragma once
// The refresh after a bulk change of classes and lessons: the class list is
// marked for its views and the lessons' recalculation, the lesson list for
// its recalculation; both are brought up to date and every view gets hint
// 0x2020.
void RefreshKlaUnt();
