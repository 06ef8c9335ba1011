#pragma once
// CWal: one course choice of a student: a subject, the course (a lesson with
// a student list) chosen for it and further entries. The reader fills the
// lesson numbers; the pointers are set after reading.

#include <cstdint>
#include <string>
#include <vector>

class CFa;
class CUnt;

struct CWalEintrag {
    CFa* m_pFa = nullptr;
    CUnt* m_pKurs = nullptr;
    std::int32_t m_nUntNummer = 0;
    std::uint8_t m_nFlags = 0;  // the entry's value byte
};

struct CWal {
    static constexpr std::uint8_t kNurKurs = 0x01;  // only the linked course counts
    static constexpr std::uint8_t kMarke = 0x04;  // cleared by CStudent::LoescheMarkierung

    std::int32_t m_nSchluessel = 0;
    std::int32_t m_nPeriode = 0;
    CFa* m_pFa = nullptr;
    CUnt* m_pKurs = nullptr;
    std::int32_t m_nUntNummer = 0;
    std::vector<CWalEintrag> m_aEintraege;
    std::vector<CWalEintrag> m_aUnterEintraege;
    std::uint8_t m_nFlags = 0;
    std::string m_strText;      // the choice's text
    std::int32_t m_nNummer = 0;  // order number (CStudent::NummeriereWahlen)
};
