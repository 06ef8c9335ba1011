#pragma once
// A generated school the size of the demo school times a factor, for the
// benchmarks that show how a run grows with the school: 12 classes, 30
// teachers, 19 rooms and 140 lessons (half of them placed), 24 courses with
// 150 students of eight choices each, all times the factor, in the demo
// school's year with its two terms. Written once per factor and run into
// the temporary folder from an empty school, removed when the bench
// program ends; the caller's current school is left as it was. Needs the
// text table and the model's services registered.

#include <filesystem>

// The school's data file; empty when it could not be written.
std::filesystem::path SkalierteSchule(int faktor);
