#pragma once
// The deletion test of reduction reasons: values and workload, a higher
// layer, registers it; it answers 0 to refuse the deletion (after showing
// its own message). Without a registered test every reason may go.

class CElement;

using AnrechnungsGrundLoeschTestFn = int (*)(const CElement& grund);

// Returns the test registered before.
AnrechnungsGrundLoeschTestFn SetAnrechnungsGrundLoeschTest(AnrechnungsGrundLoeschTestFn test);
// 1 when the reduction reason may be deleted.
int AnrechnungsGrundLoeschbar(const CElement& grund);
