#pragma once
// The two numbers of the monthly accounting of unpaid substitutions: how
// many a teacher may give unpaid, and how many the teacher has given so far.

class CLe;

// The maximum number of unpaid substitutions of the teacher, from the
// teacher as it stands four weeks into the school year: 10 when the weekly
// lesson value reaches the weekly target, otherwise the weekly value in
// hours times 10 / 22 for an Austrian employment code, else half of it.
int MaxUnbezahlteVertretungen(CLe& le);

// The teacher's counted substitutions from the beginning up to and
// including day `tag`.
int ZaehleVertretungenBis(const CLe& le, int tag);
