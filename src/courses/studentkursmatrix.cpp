#include "courses/studentkursmatrix.h"

#include <algorithm>
#include <string>

#include "base/texttabelle.h"
#include "model/kla.h"
#include "model/student.h"
#include "model/unt.h"
#include "model/wal.h"

namespace {

std::string MatrixKlassenText(const CStudent* student)
{
    return student->m_pKlasse != nullptr ? student->m_pKlasse->m_strName : std::string();
}

int MatrixJahrgang(const CStudent* student)
{
    return student->m_pKlasse != nullptr ? student->m_pKlasse->m_nJahrgang : 0;
}

}  // namespace

CStudentKursMatrix::CStudentKursMatrix(const CSeitenLayout* layout, const CSchrift* schrift) : CBericht(layout, schrift)
{
    SetSeitenText(LinguaText(1654, 1) + " %3d");
    m_strTitel = LinguaText(40420, 8);
    m_apStudenten.reserve(10);
    m_apKurse.reserve(10);
}

void CStudentKursMatrix::AddStudent(CStudent* student)
{
    if (student == nullptr) return;
    const std::string klasse = MatrixKlassenText(student);
    const auto vor = std::ranges::find_if(m_apStudenten, [&](const CStudent* s) {
        const std::string andere = MatrixKlassenText(s);
        return andere > klasse || (andere == klasse && s->m_strLangname > student->m_strLangname);
    });
    m_apStudenten.insert(vor, student);
}

void CStudentKursMatrix::AddKurs(CUnt* kurs)
{
    if (kurs != nullptr) m_apKurse.push_back(kurs);
}

bool CStudentKursMatrix::HatKurs(const CStudent& student, const CUnt* kurs)
{
    const CWal* wal = student.GetWahlFuerKurs(kurs, nullptr);
    return wal != nullptr && wal->m_pKurs == kurs;
}

void CStudentKursMatrix::Aufbauen()
{
    m_nZeilenTeil = Teil(1, 1);
    m_aZellen.clear();
    const std::size_t spalten = kFesteSpalten + m_apKurse.size();
    for (std::size_t i = 0; i < spalten; ++i) m_aZellen.push_back(NeueZelle(m_nZeilenTeil, i == 0 ? 1 : 0));
}

int CStudentKursMatrix::ZaehleKurs(const CUnt* kurs, std::size_t start, int flag) const
{
    if (start >= m_apStudenten.size()) return 0;
    const CStudent* erster = m_apStudenten[start];
    int anzahl = 0;
    for (std::size_t i = start; i < m_apStudenten.size(); ++i) {
        const CStudent* s = m_apStudenten[i];
        if (flag == 1) {
            if (MatrixJahrgang(s) > MatrixJahrgang(erster)) break;
            if (MatrixJahrgang(s) != MatrixJahrgang(erster)) continue;
        } else if (s->m_pKlasse != erster->m_pKlasse) {
            if (anzahl > 0) break;
            continue;
        }
        if (HatKurs(*s, kurs)) ++anzahl;
    }
    return anzahl;
}

void CStudentKursMatrix::KlassenKopf(const CKla* klasse)
{
    SetText(m_aZellen[0], klasse != nullptr ? klasse->m_strLangname : std::string());
    for (int i = 1; i < kFesteSpalten; ++i) SetText(m_aZellen[static_cast<std::size_t>(i)], " ", kTextKopf);
    NeueZeile(m_nZeilenTeil, kZeileKopf);
}

void CStudentKursMatrix::Summen(const CKla* klasse, int flag)
{
    SetText(m_aZellen[0], std::to_string(m_nKlassenKurse));
    SetText(m_aZellen[1], std::to_string(m_nKlassenStudenten));
    SetText(m_aZellen[2], (klasse != nullptr ? klasse->m_strName : std::string()) + ":");
    for (std::size_t k = 0; k < m_apKurse.size(); ++k) {
        SetText(m_aZellen[kFesteSpalten + k], std::to_string(ZaehleKurs(m_apKurse[k], m_nKlassenStart, 0)));
    }
    NeueZeile(m_nZeilenTeil, kZeileKlasse);
    if (flag == 1) {
        SetText(m_aZellen[0], std::to_string(m_nJahrgangKurse));
        SetText(m_aZellen[1], std::to_string(m_nJahrgangStudenten));
        SetText(m_aZellen[2], std::to_string(klasse != nullptr ? klasse->m_nJahrgang : 0) + ":");
        for (std::size_t k = 0; k < m_apKurse.size(); ++k) {
            SetText(m_aZellen[kFesteSpalten + k], std::to_string(ZaehleKurs(m_apKurse[k], m_nJahrgangStart, 1)));
        }
        NeueZeile(m_nZeilenTeil, kZeileJahrgang);
    }
    NeueZeile(m_nZeilenTeil, kZeileLeer);
}

void CStudentKursMatrix::Build()
{
    AddHtmlIndex(m_strTitel, m_strTitel);
    m_nKlassenKurse = m_nKlassenStudenten = m_nJahrgangKurse = m_nJahrgangStudenten = 0;
    m_nKlassenStart = m_nJahrgangStart = 0;
    int laufend = 0;
    for (std::size_t i = 0; i < m_apStudenten.size(); ++i) {
        const CStudent* s = m_apStudenten[i];
        if (i == 0) KlassenKopf(s->m_pKlasse);
        int kurse = 0;
        for (std::size_t k = 0; k < m_apKurse.size(); ++k) {
            const bool hat = HatKurs(*s, m_apKurse[k]);
            kurse += hat ? 1 : 0;
            SetText(m_aZellen[kFesteSpalten + k], hat ? "1" : "");
        }
        SetText(m_aZellen[0], std::to_string(kurse));
        SetText(m_aZellen[1], std::to_string(++laufend));
        SetText(m_aZellen[2], s->m_strLangname);
        SetText(m_aZellen[3], s->m_strVorname);
        NeueZeile(m_nZeilenTeil, kZeileStudent);
        m_nKlassenKurse += kurse;
        m_nJahrgangKurse += kurse;
        ++m_nKlassenStudenten;
        ++m_nJahrgangStudenten;
        if (i + 1 < m_apStudenten.size() && m_apStudenten[i + 1]->m_pKlasse != s->m_pKlasse) {
            const CStudent* naechster = m_apStudenten[i + 1];
            const int flag = MatrixJahrgang(naechster) == MatrixJahrgang(s) ? 0 : 1;
            Summen(s->m_pKlasse, flag);
            if (flag == 1) {
                m_nJahrgangKurse = m_nJahrgangStudenten = 0;
                m_nJahrgangStart = i + 1;
            }
            m_nKlassenKurse = m_nKlassenStudenten = 0;
            m_nKlassenStart = i + 1;
            laufend = 0;
            KlassenKopf(naechster->m_pKlasse);
        }
    }
    if (!m_apStudenten.empty()) Summen(m_apStudenten.back()->m_pKlasse, 1);
    m_apStudenten.clear();
    m_apKurse.clear();
}
