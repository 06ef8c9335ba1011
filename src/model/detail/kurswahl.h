#pragma once
// Small lesson queries of the course choices: does a lesson have a class,
// and which division mark it gives the class.

#include <algorithm>
#include <cstddef>
#include <memory>
#include <type_traits>
#include <vector>

#include "model/unt.h"

class CStudent;
class CWal;

namespace kurswahl {

template <class T>
bool Enthaelt(const std::vector<T*>& liste, const std::type_identity_t<T>* element)
{
    return element != nullptr && std::find(liste.begin(), liste.end(), element) != liste.end();
}

// The lesson has the class among its classes.
inline bool HatKlasse(const CUnt& unt, const CKla* kla) { return Enthaelt(unt.m_apKla, kla); }

// Both lessons are members of one course band that is not deleted
// (kurs_kollision.cpp).
bool ImSelbenBand(const CUnt& a, const CUnt& b);

// The division mark (a digit) the lesson gives the class; 0 when the class
// has none in the lesson or is not in it.
inline char Teilungszeichen(const CUnt& unt, const CKla* kla)
{
    const auto stelle = std::find(unt.m_apKla.begin(), unt.m_apKla.end(), kla);
    if (kla == nullptr || stelle == unt.m_apKla.end()) return 0;
    const auto index = static_cast<std::size_t>(stelle - unt.m_apKla.begin());
    if (index >= unt.m_aKlaZeichen.size()) return 0;
    const char zeichen = static_cast<char>(unt.m_aKlaZeichen[index]);
    return zeichen >= '0' && zeichen <= '9' ? zeichen : 0;
}

// A twin of the student's choice that names `ziel` wherever the choice
// names `quelle` (its course and the lessons of both entry arrays), placed
// in each of the student's choice lists the choice stands in.
std::shared_ptr<CWal> Zwilling(CStudent& student, const CWal& wal, const CUnt& quelle, CUnt& ziel);

}  // namespace kurswahl
