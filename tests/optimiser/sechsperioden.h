#pragma once
// The slot number of a day and period in the test schools of this folder,
// which have six periods a day.

constexpr int Slot(int tag, int periode) { return (tag - 1) * 6 + periode; }
