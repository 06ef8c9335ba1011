// The student's data-file records: the main record, "Su" (the personal
// fields) and "Sw" (one course choice each).

#include <algorithm>
#include <memory>
#include <string>

#include "base/datenfeld.h"
#include "base/fixfeld.h"
#include "base/periodenzahl.h"
#include "model/aktuelleperiode.h"
#include "model/daten.h"
#include "model/detail/satzspalten.h"
#include "model/elliste.h"
#include "model/fa.h"
#include "model/student.h"

namespace {

// "Su": sex at column 2, optimisation mark at column 3, the fields count
// from column 13.
constexpr std::size_t kSuGeschlecht = 2;
constexpr std::size_t kSuOptimierung = 3;
constexpr std::size_t kSuFelderAb = 13;
enum SuFeld : int { kVorname = 1, kIdNummer, kKlasse, kGeburtsdatum, kWeitereKlassen, kEmail };

// "Sw": column 2 the item layout, column 3 '1' when only the linked course
// counts; the fields count from column 8.
constexpr std::size_t kSwLayout = 2;
constexpr std::size_t kSwNurKurs = 3;
constexpr std::size_t kSwFelderAb = 8;
enum SwFeld : int { kKurs = 1, kFach, kText, kEintraegeAb = 5 };
// From this data version on the items have their current layout.
constexpr int kSwAktuellesLayout = 2;
// Old layout: the priority of a course.
constexpr int kMinPrioritaet = 1;
constexpr int kMaxPrioritaet = 3;

CKla* FindeKlasse(std::string_view name)
{
    CElListe* klassen = TheDaten().GetListe('K');
    return klassen != nullptr ? dynamic_cast<CKla*>(klassen->FindByName(name, 0)) : nullptr;
}

CFa* FindeFach(std::string_view name)
{
    CElListe* faecher = TheDaten().GetListe('F');
    return faecher != nullptr ? dynamic_cast<CFa*>(faecher->FindByName(name, 0)) : nullptr;
}

CWalEintrag NeuerEintrag(int nummer, int wert, std::string_view fach)
{
    CWalEintrag eintrag;
    eintrag.m_nUntNummer = nummer;
    eintrag.m_nFlags = static_cast<std::uint8_t>(wert);
    eintrag.m_pFa = FindeFach(fach);
    return eintrag;
}

// One item of the current layout: lesson number, value and subject of an
// entry; a fourth part replaces the choice's text; parts 5-7 give an entry
// of the second array when they name a lesson.
void ReadEintrag(CWal& wal, std::string_view item)
{
    wal.m_aEintraege.push_back(NeuerEintrag(SplitPartInt(item, 1), SplitPartInt(item, 2), SplitPart(item, 3)));
    const std::string text = SplitPart(item, 4);
    if (!text.empty()) wal.m_strText = text;
    const int unterNummer = SplitPartInt(item, 5);
    if (unterNummer != 0) {
        wal.m_aUnterEintraege.push_back(NeuerEintrag(unterNummer, SplitPartInt(item, 6), SplitPart(item, 7)));
    }
}

// The older layouts: with a mark in column 2 each item is a course and its
// priority in two fields, otherwise a course in one field. The course is
// named by its lesson number.
void ReadEintraegeAlt(CWal& wal, std::string_view felder, bool mitPrioritaet)
{
    const int schritt = mitPrioritaet ? 2 : 1;
    for (int feld = kEintraegeAb;; feld += schritt) {
        const std::string kurs = GetFeld(felder, feld);
        if (kurs.empty()) break;
        CWalEintrag eintrag;
        eintrag.m_nUntNummer = TextToInt(kurs);
        eintrag.m_nFlags = 1;
        if (mitPrioritaet) {
            eintrag.m_nFlags = static_cast<std::uint8_t>(
                std::clamp(GetIntFeld(felder, feld + 1, kMinPrioritaet), kMinPrioritaet, kMaxPrioritaet));
        }
        wal.m_aEintraege.push_back(eintrag);
    }
}

}  // namespace

void CStudent::ReadSu(std::string_view line)
{
    const std::string satz = satzspalten::Aufgefuellt(line, kSuFelderAb);
    // Neither mark is cleared: the main record's letters may have set them.
    if (satz[kSuGeschlecht] == '1') m_nStudentFlags |= kMaennlich;
    if (satz[kSuGeschlecht] == '2') m_nStudentFlags |= kWeiblich;
    if (static_cast<unsigned char>(satz[kSuOptimierung]) > ' ') m_cOptimierung = satz[kSuOptimierung];

    const std::string_view felder = satzspalten::FelderAb(line, kSuFelderAb);
    m_strVorname = GetFeld(felder, kVorname);
    m_strIdNummer = GetFeld(felder, kIdNummer);
    m_pKlasse = FindeKlasse(GetFeld(felder, kKlasse, kFeldTrenner));
    const bool ohneDatum = GetDatumFeld(felder, kGeburtsdatum, m_Geburtsdatum) != 0;
    SetzeBits(m_nStudentFlags, kGeburtLeer, ohneDatum);
    const std::string weitere = GetFeld(felder, kWeitereKlassen);
    // Every further class the writer stored, up to the first empty part.
    for (int teil = 1;; ++teil) {
        const std::string name = SplitPart(weitere, teil);
        if (name.empty()) break;
        CKla* kla = FindeKlasse(name);
        if (kla != nullptr && std::find(m_apKlassen.begin(), m_apKlassen.end(), kla) == m_apKlassen.end()) {
            m_apKlassen.push_back(kla);
        }
    }
    m_strEmail = GetFeld(felder, kEmail);
}

CWal* CStudent::ReadSw(std::string_view line, int periode)
{
    auto wal = std::make_shared<CWal>();
    const std::string satz = satzspalten::Aufgefuellt(line, kSwFelderAb);
    const std::string_view felder = satzspalten::FelderAb(line, kSwFelderAb);
    if (satz[kSwNurKurs] == '1') wal->m_nFlags |= CWal::kNurKurs;
    wal->m_nUntNummer = GetIntFeld(felder, kKurs, 0);
    wal->m_pFa = FindeFach(GetFeld(felder, kFach, kFeldTrenner));
    wal->m_strText = GetFeld(felder, kText);
    if (TheDaten().m_nDatenVersion >= kSwAktuellesLayout) {
        for (int feld = kEintraegeAb;; ++feld) {
            const std::string item = GetFeld(felder, feld);
            if (item.empty()) break;
            ReadEintrag(*wal, item);
        }
    } else {
        ReadEintraegeAlt(*wal, felder, satz[kSwLayout] != ' ');
    }
    wal->m_nPeriode = periode;
    if (GetPeriodenZahl() > 1) {
        m_apWahlenPerioden.push_back(wal);
        if (periode == AktuellePeriode()) m_apWahlen.push_back(wal);
    } else {
        m_apWahlen.push_back(wal);
    }
    return wal.get();
}
