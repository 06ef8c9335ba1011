#include "exams/examsmodul.h"

#include "exams/klausur.h"

void CExamsModul::Anmelden(CDienstRegister& /*dienste*/)
{
    KlausurDateiAnmelden();
}
