// A student's course choices in the interchange record.

#include "model/imexsatzkern.h"
#include "model/student.h"

// Gap: the course-choice fields (20 to 31) and their import come with the
// course-choice exchange; until then a course-choice record carries the
// student's common fields only.
void CStudent::WriteImExKurswahl(CImExSatzKern& /*satz*/) const {}

void CStudent::ReadImExKurswahl(CImExSatzKern& /*satz*/) {}
