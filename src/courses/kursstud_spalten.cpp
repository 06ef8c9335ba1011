// The course/student lists' columns, cell texts, the range of a course's
// minimum and maximum, the student load, copying and finding.

#include <algorithm>
#include <cctype>
#include <string>

#include "base/texttabelle.h"
#include "base/helfertexte.h"
#include "courses/kursbestand.h"
#include "courses/kursdaten_pflege.h"
#include "courses/kursstud_kern.h"
#include "grid/griderweiterung.h"
#include "grid/gridkern.h"
#include "model/daten.h"
#include "model/dokumentaenderung.h"
#include "model/elliste.h"
#include "model/fa.h"
#include "model/kla.h"
#include "model/kurs.h"
#include "model/le.h"
#include "model/student.h"
#include "model/unt.h"
#include "model/untdatenbank.h"
#include "model/untschueler.h"

namespace kursstud {

const std::array<CSpaltenText, kKSpalten> kKursSpaltenTexte{{
    {6020, 1, 6020, 2},
    {1016, 5, -1, 0},
    {6024, 1, 6024, 2},
    {1053, 2, 6023, 4},
    {11061, 3, 11061, 4},
    {6511, 5, 6521, 3},
    {6055, 3, 0, 0},
    {6055, 4, 0, 0},
    {1000, 1, 1000, 2},
    {6021, 1, 6021, 2},
    {40652, 1, 0, 0},
    {40211, 1, 0, 0},
}};

const std::array<CSpaltenText, kSSpalten> kStudentSpaltenTexte{{
    {6020, 1, 6020, 2},
    {1016, 5, -1, 0},
    {6520, 3, 0, 0},
    {6520, 4, 0, 0},
    {6520, 5, 0, 0},
    {1000, 1, 1000, 2},
    {6082, 2, 0, 0},
    {1032, 1, 0, 0},
}};

const std::array<CSpaltenText, kDStudentSpalten> kDetailStudentTexte{{
    {6019, 1, 0, 0},
    {6020, 1, 6020, 2},
    {40210, 1, 0, 0},
    {6520, 4, 0, 0},
}};

const std::array<CSpaltenText, kDKursSpalten> kDetailKursTexte{{
    {6024, 1, 6024, 2},
    {6023, 1, 6023, 4},
    {40210, 1, 0, 0},
    {1010, 2, 0, 0},
    {6021, 1, 6021, 2},
}};

std::string SpaltenMenueText(const CSpaltenText& text) { return LinguaText(text.menueNr, text.menueZeile); }

std::string SpaltenKopfText(const CSpaltenText& text)
{
    if (text.kopfNr < 0) return {};
    if (text.kopfNr == 0) return SpaltenMenueText(text);
    return LinguaText(text.kopfNr, text.kopfZeile);
}

std::optional<int> PruefeSchuelerzahl(std::string_view text)
{
    if (!IsDigitsOnly(text) || text.size() > 2) return std::nullopt;
    int wert = 0;
    for (const char c : text) wert = wert * 10 + (c - '0');
    return wert;
}

bool SetKursGrenze(CKurs& kurs, int spalte, int wert)
{
    CUnt* unt = kurs.m_pUnt;
    if (unt == nullptr || unt->m_pSchueler == nullptr) return false;
    CUntSchueler& liste = *unt->m_pSchueler;
    if (spalte == kKMin) {
        liste.m_nMinimum = static_cast<std::int16_t>(wert);
        liste.m_nLeer = static_cast<std::uint8_t>(liste.m_nLeer & ~CUntSchueler::kMinimumLeer);
    } else {
        liste.m_nMaximum = static_cast<std::int16_t>(wert);
        liste.m_nLeer = static_cast<std::uint8_t>(liste.m_nLeer & ~CUntSchueler::kMaximumLeer);
    }
    MarkDokumentGeaendert();
    return true;
}

std::string KursZelle(const CKurs& kurs, int spalte)
{
    const CUnt* unt = kurs.m_pUnt;
    const CUntSchueler* liste = unt != nullptr ? unt->m_pSchueler.get() : nullptr;
    switch (spalte) {
    case kKKlasse: return kurs.m_strName;
    case kKUnt: return unt != nullptr ? std::to_string(unt->m_nNummer) : std::string();
    case kKFach: return kurs.GetFachName();
    case kKTnr: return kurs.GetKlassenZeichen();
    case kKStudt: return std::to_string(GetKursStudentenZahl(unt, kurs.m_pFa, false));
    case kKMin: return liste != nullptr ? std::to_string(liste->m_nMinimum) : std::string();
    case kKMax: return liste != nullptr ? std::to_string(liste->m_nMaximum) : std::string();
    case kKWst: return unt != nullptr ? std::to_string(unt->m_nStunden) : std::string();
    case kKLehrer: return kurs.GetLehrerName();
    case kKWahlen: return std::to_string(kurs.CountWahlen(0));
    case kKBand: return GetBandText(unt);
    default: return {};
    }
}

std::string StudentZelle(const CStudent& student, int spalte)
{
    switch (spalte) {
    case kSKlasse: return student.m_pKlasse != nullptr ? student.m_pKlasse->m_strName : std::string();
    case kSName: return student.m_strName;
    case kSFamilienname: return student.m_strLangname;
    case kSVorname: return student.m_strVorname;
    case kSWst: return std::to_string(student.SummeWochenstunden(false, false));
    case kSKurse: return std::to_string(student.AnzahlKursWahlen(false));
    case kSGeschlecht:
        if ((student.m_nStudentFlags & CStudent::kMaennlich) != 0) return LinguaText(21113, 2);
        if ((student.m_nStudentFlags & CStudent::kWeiblich) != 0) return LinguaText(21114, 2);
        return {};
    default: return {};
    }
}

bool IstKursSpalteTeuer(int spalte)
{
    return spalte == kKTnr || spalte == kKStudt || spalte == kKWahlen || spalte == kKBand;
}

bool IstStudentSpalteTeuer(int spalte) { return spalte == kSWst || spalte == kSKurse; }

std::vector<CStudent*> LadeStudenten(int flags, const CKla* klasse, int jahrgang, IKursStudUmgebung* umgebung)
{
    std::vector<CStudent*> studenten;
    CElListe* liste = TheDaten().GetListe('T');
    if (liste == nullptr) return studenten;
    const bool mehrere = liste->Elemente().size() > 1;
    for (const auto& element : liste->Elemente()) {
        auto* student = dynamic_cast<CStudent*>(element.get());
        if (student == nullptr || (student->m_nStudentFlags & CStudent::kExtern) != 0) continue;
        if (mehrere && student->m_strName == ".") student->SetGeloescht(true);
        if (student->IsGeloescht()) {
            student->ClearWahlen(CStudent::kWahlenAlle);
            continue;
        }
        const CKla* eigene = student->m_pKlasse;
        if (eigene == nullptr) {
            if (umgebung != nullptr) {
                umgebung->OhneKlasseMelden(LinguaText(10061, 1) + "\n" + student->m_strName + "\n " + LinguaText(40421, 1));
                umgebung->AlsKursFensterSetzen();
            }
            continue;
        }
        if ((flags & 2) != 0 && eigene != klasse) continue;
        if ((flags & 8) != 0 && jahrgang >= 1 && eigene->m_nJahrgang != jahrgang) continue;
        studenten.push_back(student);
    }
    SortStudenten(studenten, kursbestand::kSortKlasse);
    return studenten;
}

std::string KopierText(const CGridKern& grid, int anzahl, int markiert)
{
    const int spalten = std::min(anzahl, grid.GetCols());
    std::vector<int> genommen;
    for (int s = 0; s < spalten; ++s) {
        if (s != markiert && grid.GetColWidth(s) >= kVersteckt) genommen.push_back(s);
    }
    std::string text;
    const auto zeile = [&](int z) {
        for (const int s : genommen) {
            text += grid.GetTextMatrix(z, s);
            if (s != anzahl - 1) text += '\t';
        }
        text += '\n';
    };
    zeile(0);
    for (int i = 0; i < grid.GetSelectedRows(); ++i) zeile(grid.GetSelectedRow(i));
    return text;
}

int SucheZeile(const CGridKern& grid, std::string_view text, int spalte, int ab, bool gross)
{
    if (ab >= grid.GetRows()) ab = 0;
    int treffer = grid.FindRow(CGridWert(std::string(text)), ab, spalte, gross, false);
    if (treffer < 0 && ab != 0) treffer = grid.FindRow(CGridWert(std::string(text)), 0, spalte, gross, false);
    return treffer;
}

void GridEinrichten(CGridKern& grid, int spalten, int zeilen)
{
    grid.SetCols(spalten);
    grid.SetRows(zeilen);
    grid.SetFixedRows(1);
    grid.SetFixedCols(0);
    CGridErweiterung::SetAllColAlignment(grid, 1);
    grid.SetSelectionMode(3);
    grid.SetAllowSelection(true);
    grid.SetProp99(0);
    grid.SetProp100(1);
    grid.SetProp180(true);
}

void SpalteVerschieben(std::span<int> reihenfolge, int spalte, int position)
{
    for (int& c : reihenfolge) {
        if (c == spalte) {
            c = position;
        } else if (spalte < c && c <= position) {
            --c;
        } else if (position <= c && c < spalte) {
            ++c;
        }
    }
}

}  // namespace kursstud
