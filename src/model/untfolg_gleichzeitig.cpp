// The check of a band: which of its lessons can really be held at the same
// time. Two lessons that share a class or a teacher cannot; two courses that
// share a student should not.

#include <string>
#include <vector>

#include "base/periodenzahl.h"
#include "base/texttabelle.h"
#include "base/zeigermenge.h"
#include "model/automeldungen.h"
#include "model/detail/folgfragen.h"
#include "model/kla.h"
#include "model/le.h"
#include "model/periodenname.h"
#include "model/student.h"
#include "model/unt.h"
#include "model/untfolg.h"
#include "model/detail/textnummern.h"

namespace {

constexpr int kMeldungKlasse = 10247;   // "Unterricht gleichzeitig: 2 Unterrichte haben die selben Klasse"
constexpr int kMeldungLehrer = 10046;   // "Unterricht gleichzeitig: 2 Unterrichte haben den selben Lehrer"
constexpr int kMeldungStudent = 10045;
constexpr int kStudentCode = 67;        // the automatic message's code
constexpr int kTextStudent = 6019;      // "Student"
constexpr int kTextKlasse = 6020;       // "Klasse"
constexpr int kTextLehrer = 6021;       // "Lehrer"
constexpr int kTextGleichzeitig = 11508;  // "Unterricht gleichzeitig"

std::string Label(int nr) { return LinguaText(nr, 1) + ": "; }

std::string NummernText(const CUnt& a, const CUnt& b)
{
    return Label(kTextUnterricht) + std::to_string(a.m_nNummer) + ", " + std::to_string(b.m_nNummer);
}

// A class both lessons have; null when none (or the lessons may share
// classes: the same class-collision code, or two courses).
CKla* GemeinsameKlasse(const CUnt& unt, const CUnt& anderer)
{
    const char code = unt.m_cKollision;
    if (static_cast<unsigned char>(code) > ' ' && code == anderer.m_cKollision) return nullptr;
    if (unt.m_pSchueler != nullptr && anderer.m_pSchueler != nullptr) return nullptr;
    return PtrArrayFirstCommon(unt.m_apKla, anderer.m_apKla);
}

// A teacher both lessons have who is not free of the check.
CLe* GemeinsamerLehrer(const CUnt& unt, const CUnt& anderer)
{
    for (CLe* le : unt.m_apLe) {
        if (le == nullptr || (le->m_nLeFlagsA & CLe::kPlatzhalter) != 0) continue;
        if (PtrArrayContains(anderer.m_apLe, le)) return le;
    }
    return nullptr;
}

}  // namespace

int CUntFolg::CheckGleichzeitig(int flags, CFolgKonflikte* konflikte)
{
    const bool nurPruefen = (flags & kNurPruefen) != 0;
    const std::string folgeText = Label(kTextGleichzeitig) + m_strName;
    std::vector<CKla*> klassen;
    std::vector<CStudent*> gezaehlt;  // flag 2: every student once
    int listenSchueler = 0;
    int ergebnis = 0;

    std::size_t i = 0;
    while (i < m_apUnterrichte.size()) {
        CUnt* unt = m_apUnterrichte[i];
        if (unt == nullptr) {
            ++i;
            continue;
        }
        PtrArrayAddMissing(unt->m_apKla, klassen);
        if (unt->m_pSchueler != nullptr) {
            const std::vector<CStudent*>& studenten = unt->m_pSchueler->m_apStudenten;
            if ((flags & kStudentenZaehlen) == 0) {
                listenSchueler += static_cast<int>(studenten.size());
            } else {
                for (CStudent* student : studenten) {
                    if (student == nullptr || PtrArrayContains(gezaehlt, student)) continue;
                    gezaehlt.push_back(student);
                    ++listenSchueler;
                }
            }
        }
        if (i == 0) unt->m_nZustand4 |= CUnt::kZ4BandErster;

        bool entfernt = false;
        for (std::size_t e = 0; e < i; ++e) {
            CUnt* anderer = m_apUnterrichte[e];
            if (anderer == nullptr || !unt->OverlapsDates(anderer, CUnt::kUeberlappAktuell)) continue;

            if (const CKla* kla = GemeinsameKlasse(*unt, *anderer)) {
                ergebnis |= kGleichesElement;
                if (!nurPruefen) {
                    std::string text = NummernText(*unt, *anderer) + '\n' + Label(kTextKlasse) + kla->m_strName + '\n' +
                                       folgeText + '\n';
                    if (GetPeriodenZahl() >= 2) text += PeriodenName(m_nPeriode);
                    GleichzeitigFragen(kMeldungKlasse, text);
                    entfernt = true;
                    break;
                }
            }
            if (const CLe* le = GemeinsamerLehrer(*unt, *anderer)) {
                ergebnis |= kGleichesElement;
                if (!nurPruefen) {
                    GleichzeitigFragen(kMeldungLehrer, NummernText(*unt, *anderer) + '\n' + Label(kTextLehrer) +
                                                          le->m_strName + '\n' + folgeText + '\n');
                    entfernt = true;
                    break;
                }
            }
            CStudent* student = StudentKollision(*unt, *anderer);
            if (student == nullptr) continue;
            ergebnis |= kGleicherStudent;
            if (nurPruefen) continue;
            if (konflikte != nullptr) {
                if (konflikte->m_nAnzahl++ == 0) {
                    konflikte->m_pStudent = student;
                    konflikte->m_pUnt = unt;
                    konflikte->m_pAnderer = anderer;
                }
                entfernt = true;
                break;
            }
            // The course stays in the band; its further comparisons are
            // left out.
            const std::string text = NummernText(*anderer, *unt) + '\n' + student->m_strName + '\n' + folgeText;
            AutoMeldungIdText(kMeldungStudent, text, kStudentCode);
            if ((flags & kStudentenFragen) != 0) {
                GleichzeitigFragen(kMeldungStudent, text + '\n' + Label(kTextStudent) + student->m_strName);
            }
            break;
        }
        if (entfernt) {
            m_apUnterrichte.erase(m_apUnterrichte.begin() + static_cast<std::ptrdiff_t>(i));
        } else {
            ++i;
        }
    }

    int klassenSchueler = 0;
    for (const CKla* kla : klassen) {
        if (kla != nullptr) klassenSchueler += kla->m_nMaennlich + kla->m_nWeiblich;
    }
    m_nKlassenSchueler = static_cast<std::uint16_t>(klassenSchueler);
    m_nListenSchueler = static_cast<std::uint16_t>(listenSchueler);
    UpdateKlassen();
    return ergebnis;
}
