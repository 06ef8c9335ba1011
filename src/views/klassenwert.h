#pragma once
// CKlassenWert: a teacher's lesson values of a span summed by class text
// (the home school of the lessons' classes), as the Austrian reporting
// exports read them (CLe::KlassenWerte).

#include <string>

class CFa;

struct CKlassenWert {
    std::string m_strText;  // the class text the entry groups by
    int m_nVonTag = 0;      // the entry's span
    int m_nBisTag = 0;
    int m_nWert = 0;        // the summed lesson value
    CFa* m_pFa = nullptr;   // the first subject of the lesson that made the entry; not owned
};
