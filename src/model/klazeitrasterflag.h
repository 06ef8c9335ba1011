#pragma once
// A class's own morning flag of a time slot named by day and period (the
// slot forms are CKla::GetZeitrasterFlag and CKla::SetZeitrasterFlag).

class CKla;

// CKla::GetZeitrasterFlag of the slot of (day, period) in the time grid.
int GetKlaZeitrasterFlag(const CKla* kla, int tag, int periode);
// CKla::SetZeitrasterFlag of the slot of (day, period); nothing when the
// time grid has no such slot.
void SetKlaZeitrasterFlag(CKla* kla, int tag, int periode, int wert);
