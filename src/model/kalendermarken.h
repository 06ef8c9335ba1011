#pragma once
// Whether the school calendar marks a period of a day (a period that does
// not take place as planned that day). The calendar lives in a higher layer
// and registers its test here; while none is registered no period is
// marked.

using StundeMarkiertFn = bool (*)(int tag, int periode);
// Registers the test (null: none); returns the one registered before.
StundeMarkiertFn SetStundeMarkiertFn(StundeMarkiertFn fn);
// The calendar marks period `periode` (of the day, from 1) of day number `tag`.
bool IstStundeMarkiert(int tag, int periode);
