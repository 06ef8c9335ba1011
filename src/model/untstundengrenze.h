#pragma once
// The most weekly periods a lesson can have: what the data file of the
// school's header layout holds (250; 99 in the older layouts). The imports
// refuse more.

[[nodiscard]] int MaxUntStunden();
