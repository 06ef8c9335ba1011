#pragma once
// The rebuild after the model was filled from outside (the data file, an
// interface import, a group of records, a database load): references are
// resolved and the lesson and school-year tables recomputed.

// In this order: the lists resolve their references when there are no
// lessons; the lesson created last (the reader's current lesson) loses its
// placements unless they were prepared; the lesson list is marked as read
// and its validity ranges are brought up to date; the school year's first
// range becomes the current one and the range list is compared with it; the
// lesson planning records are deleted; the planning list is rebuilt; the
// minute timetable recomputes its defaults; the reader forgets its current
// lesson.
void RebuildAfterRead();
