#pragma once
// The absences of a teacher that the Austrian absence transfer reports:
// those with a reason of the sick-leave group that cover at least one whole
// day of the school year.

#include <vector>

class CAbsenz;
class CLe;

// Appends the teacher's reported absences (in the order of his
// substitution data) to `liste`: an active absence with a reason that
// CAbsenzGrund::IstKrankGrund accepts and whose first whole day is not
// after its last whole day. An absence within one day counts only when it
// starts in the first period and ends in or after the day's last one. The
// number appended.
int LehrerAbsenzenListe(const CLe& lehrer, std::vector<CAbsenz*>& liste);
