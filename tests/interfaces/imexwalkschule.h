#pragma once
// The school of the interchange walks: the DIF/ASCII test school with one
// entity or more of every kind the record walks, and entities each walk
// must leave out (deleted ones, a "." name, a deleted lesson in a
// sequence ...). The fixture empties the substitution manager, the exams,
// the band conditions, the sequences and the aliases afterwards.

#include <string>
#include <vector>

#include "interfaces/difschule.h"

class CImExSatz;
class CStudent;

namespace imexwalk {

struct Zusatz : difschule::Zusatz {
    CStudent* anna = nullptr;  // of class 1a, in lesson 1's student list
};

Zusatz Fuellen(const fixture::Schule& s);

// Every record the kind's walk yields with the options, each as its
// fields "n=text" joined by "|" (fields without text left out).
std::vector<std::string> Exportieren(int art, int optionen = 0);
// The fields of the record joined as above.
std::string Felder(const CImExSatz& satz);

}  // namespace imexwalk

class ImExWalkTest : public DifSchulTest {
protected:
    void SetUp() override;
    void TearDown() override;
    imexwalk::Zusatz m_Zusatz;
};
