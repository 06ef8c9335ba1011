#include "exams/klausurmatrix_kern.h"

#include <array>

#include "base/datum.h"
#include "base/datumformat.h"
#include "base/schuljahrbasis.h"
#include "base/texttabelle.h"
#include "exams/klausur.h"
#include "exams/klausurdienste.h"
#include "exams/klausurplan_kern.h"
#include "model/kurs.h"
#include "model/student.h"
#include "model/unt.h"
#include "model/untschueler.h"
#include "model/wal.h"
#include "model/zeitraster.h"
#include "model/zrtagdef.h"

namespace {

// The course's students (all and writing) for any term.
int MatrixStudenten(const CKurs& kurs, const CKlausurMatrixFilter& filter, std::vector<CStudent*>& alle,
                    std::vector<CStudent*>& schreibend)
{
    int anzahl = 0;
    return kurs.CollectStudenten(-1, filter.pKlasse, filter.nJahrgang, filter.strStatistik, anzahl, alle, schreibend);
}

bool TeiltStudenten(const std::vector<CStudent*>& a, const std::vector<CStudent*>& b)
{
    return std::any_of(a.begin(), a.end(),
                       [&b](const CStudent* s) { return std::find(b.begin(), b.end(), s) != b.end(); });
}

// The lesson's students with a choice of it for the subject in the term.
int MatrixUnterrichtStudenten(const CUnt& unt, const CFa* fach, int periode)
{
    if (unt.m_pSchueler == nullptr) return 0;
    int n = 0;
    for (const CStudent* student : unt.m_pSchueler->m_apStudenten) {
        if (student != nullptr && student->FindWahl(&unt, fach, periode) != nullptr) ++n;
    }
    return n;
}

}  // namespace

CKlausurMatrixErgebnis BerechneKlausurMatrix(const std::vector<CKurs*>& kurse, const CKlausurMatrixFilter& filter)
{
    CKlausurMatrixErgebnis ergebnis;
    std::vector<CStudent*> alleStudenten;
    for (const CKurs* kurs : kurse) {
        CKlausurMatrixSpalte spalte;
        spalte.strFach = kurs->GetFachName();
        spalte.strLehrer = kurs->GetLehrerName();
        spalte.strKlassen = kurs->m_strName;
        std::vector<CStudent*> alle;
        std::vector<CStudent*> schreibend;
        MatrixStudenten(*kurs, filter, alle, schreibend);
        // A student listed twice in the lesson counts once.
        std::vector<CStudent*> einmal;
        PtrArrayUnion(einmal, alle);
        std::vector<CStudent*> schreibendEinmal;
        PtrArrayUnion(schreibendEinmal, schreibend);
        spalte.zahlen.nGesamt = static_cast<int>(einmal.size());
        spalte.zahlen.nKlausur = static_cast<int>(schreibendEinmal.size());
        spalte.zahlen.nRest = spalte.zahlen.nGesamt - spalte.zahlen.nKlausur;
        ergebnis.summe.nKlausur += spalte.zahlen.nKlausur;
        ergebnis.summe.nRest += spalte.zahlen.nRest;
        ergebnis.summe.nGesamt += spalte.zahlen.nGesamt;
        PtrArrayUnion(alleStudenten, einmal);
        ergebnis.aSpalten.push_back(std::move(spalte));
        ergebnis.aStudenten.push_back(std::move(schreibendEinmal));
    }
    std::vector<CStudent*> schreibendAlle;
    for (const auto& liste : ergebnis.aStudenten) PtrArrayUnion(schreibendAlle, liste);
    ergebnis.verschieden.nKlausur = static_cast<int>(schreibendAlle.size());
    ergebnis.verschieden.nGesamt = static_cast<int>(alleStudenten.size());
    ergebnis.verschieden.nRest = ergebnis.verschieden.nGesamt - ergebnis.verschieden.nKlausur;

    std::vector<CStudent*> kollidierend;
    for (std::size_t k = 0; k < ergebnis.aStudenten.size(); ++k) {
        for (CStudent* student : ergebnis.aStudenten[k]) {
            for (std::size_t j = 0; j < ergebnis.aStudenten.size(); ++j) {
                if (j == k) continue;
                const auto& andere = ergebnis.aStudenten[j];
                if (std::find(andere.begin(), andere.end(), student) == andere.end()) continue;
                ++ergebnis.aSpalten[k].zahlen.nKollisionen;
                PtrArrayUnion(kollidierend, std::vector<CStudent*>{student});
                break;
            }
        }
    }
    ergebnis.verschieden.nKollisionen = static_cast<int>(kollidierend.size());
    return ergebnis;
}

bool HatSchreibendeStudenten(const CKurs& kurs, const CKlausurMatrixFilter& filter)
{
    std::vector<CStudent*> alle;
    std::vector<CStudent*> schreibend;
    MatrixStudenten(kurs, filter, alle, schreibend);
    return !schreibend.empty();
}

std::vector<CKurs*> WaehlbareKurse(const std::vector<CKurs*>& angebot, const std::vector<CKurs*>& matrix,
                                   const CKlausurMatrixFilter& filter)
{
    std::vector<CStudent*> belegt;
    for (const CKurs* kurs : matrix) {
        std::vector<CStudent*> alle;
        std::vector<CStudent*> schreibend;
        MatrixStudenten(*kurs, filter, alle, schreibend);
        PtrArrayUnion(belegt, schreibend);
    }
    std::vector<CKurs*> frei;
    for (CKurs* kurs : angebot) {
        if (kurs == nullptr || std::find(matrix.begin(), matrix.end(), kurs) != matrix.end()) continue;
        std::vector<CStudent*> alle;
        std::vector<CStudent*> schreibend;
        MatrixStudenten(*kurs, filter, alle, schreibend);
        if (schreibend.empty() || TeiltStudenten(schreibend, belegt)) continue;
        frei.push_back(kurs);
    }
    return frei;
}

std::unique_ptr<CKlausur> BaueKlausur(const std::vector<CKurs*>& kurse, const CKlausurMatrixFilter& filter, int tag,
                                      int erste, int dauer)
{
    auto klausur = std::make_unique<CKlausur>("", tag, erste, erste + std::max(dauer, 1) - 1);
    for (const CKurs* kurs : kurse) {
        klausur->m_aKurse.emplace_back(*kurs);
        std::vector<CStudent*> alle;
        std::vector<CStudent*> schreibend;
        MatrixStudenten(*kurs, filter, alle, schreibend);
        PtrArrayUnion(klausur->m_apStudenten, schreibend);
    }
    return klausur;
}

CKlausur* KlausurUebernehmen(CKlausurListe& liste, const std::vector<CKurs*>& kurse,
                             const CKlausurMatrixFilter& filter, std::string_view name, std::string_view text,
                             int tag, int erste, int dauer)
{
    CKlausur* klausur = liste.NeueKlausur(name, tag, erste, erste + std::max(dauer, 1) - 1);
    if (klausur == nullptr) return nullptr;
    klausur->m_strText = std::string(text);
    const auto gebaut = BaueKlausur(kurse, filter, tag, erste, dauer);
    klausur->m_aKurse = gebaut->m_aKurse;
    klausur->m_apStudenten = gebaut->m_apStudenten;
    klausur->m_strStatistik.clear();
    return klausur;
}

int StundeAusNummer(int nummer, int ersteNummer) { return nummer - ersteNummer + 1; }
int NummerAusStunde(int stunde, int ersteNummer) { return stunde + ersteNummer - 1; }

std::vector<CKlausurMatrixSlot> BerechneKandidaten(CKlausur& klausur, const std::vector<CKurs*>& kurse,
                                                   const std::vector<CKlausurMatrixTag>& tage)
{
    const int dauer = std::max(1, klausur.m_nLetzteStunde - klausur.m_nErsteStunde + 1);
    IKlausurDienste* dienste = GetKlausurDienste();
    std::vector<CKlausurMatrixSlot> slots;
    for (const CKlausurMatrixTag& tag : tage) {
        const int periode = GetPeriodeAmTag(tag.nTag);
        for (int k = 1; k <= tag.nStunden - dauer + 1; ++k) {
            CKlausurMatrixSlot slot;
            slot.nWochentag = tag.nWochentag;
            slot.nStunde = k;
            for (int stunde = k; stunde < k + dauer; ++stunde) {
                std::vector<CStundenEintrag> eintraege;
                if (dienste != nullptr) dienste->SammleStundenEintraege(tag.nTag, stunde, eintraege);
                for (const CStundenEintrag& eintrag : eintraege) {
                    if (eintrag.pUnt == nullptr) continue;
                    const int f = klausur.StudentenImUnterricht(*eintrag.pUnt, eintrag.pFach);
                    if (f > 0) {
                        slot.nGesamt += MatrixUnterrichtStudenten(*eintrag.pUnt, eintrag.pFach, periode);
                        slot.nFehlend += f;
                        ++slot.nUnterricht;
                    }
                    for (const CKurs* kurs : kurse) {
                        if (kurs->m_pUnt == eintrag.pUnt && kurs->m_pFa == eintrag.pFach) ++slot.nKlausurKurse;
                    }
                }
            }
            slots.push_back(slot);
        }
    }
    return slots;
}

std::vector<CKlausurMatrixTag> KlausurMatrixWoche(int tag)
{
    std::vector<CKlausurMatrixTag> tage;
    if (tag <= 0) return tage;
    CDatum anfang = CDatum::FromTag(tag);
    anfang.ToWochenAnfang();
    CSchuljahrBasis& jahr = AktuellesSchuljahr();
    const int beginn = jahr.GetBeginn().GetTag();
    const int ende = jahr.GetEnde().GetTag();
    const CZeitraster& raster = TheZeitraster();
    for (int wochentag = 1; wochentag <= raster.GetTage(); ++wochentag) {
        const int datum = anfang.GetTag() + wochentag - 1;
        if (datum < beginn || datum > ende) continue;
        const CZrTagDef* def = raster.GetTagDef(wochentag);
        tage.push_back({wochentag, datum, def != nullptr ? def->m_nLetzte : 0});
    }
    return tage;
}

std::vector<CKlausurMatrixDetail> KlausurMatrixDetails(const CKlausurMatrixErgebnis& ergebnis,
                                                       const std::vector<CKurs*>& kurse, std::size_t kurs)
{
    std::vector<CKlausurMatrixDetail> zeilen;
    if (kurs >= ergebnis.aStudenten.size() || kurs >= kurse.size()) return zeilen;
    for (CStudent* student : ergebnis.aStudenten[kurs]) {
        for (std::size_t j = 0; j < ergebnis.aStudenten.size() && j < kurse.size(); ++j) {
            const auto& andere = ergebnis.aStudenten[j];
            if (j == kurs || std::find(andere.begin(), andere.end(), student) == andere.end()) continue;
            const CKurs& anderer = *kurse[j];
            CKlausurMatrixDetail zeile;
            zeile.pStudent = student;
            zeile.strStudent = student->m_strName;
            zeile.strKlasse = student->m_pKlasse != nullptr ? student->m_pKlasse->m_strName : std::string();
            zeile.strFach = anderer.GetFachName();
            zeile.strUnt = anderer.m_pUnt != nullptr ? std::to_string(anderer.m_pUnt->m_nNummer) : std::string();
            if (const CWal* wahl = student->FindWahl(anderer.m_pUnt, anderer.m_pFa, -1)) zeile.strStatistik = wahl->m_strText;
            zeilen.push_back(std::move(zeile));
        }
    }
    return zeilen;
}

CKlausurMatrixDruck KlausurMatrixDruckTexte(const CKlausurMatrixErgebnis& ergebnis)
{
    CKlausurMatrixDruck druck;
    druck.aSpalten.push_back(LinguaText(6023, 3));
    for (const CKlausurMatrixSpalte& spalte : ergebnis.aSpalten) druck.aSpalten.push_back(spalte.strFach);
    druck.aSpalten.push_back(LinguaText(11206, 7));
    const auto zahlen = [](const CKlausurMatrixZahlen& z, int zeile) {
        switch (zeile) {
        case 0: return z.nKlausur;
        case 1: return z.nRest;
        case 2: return z.nGesamt;
        default: return z.nKollisionen;
        }
    };
    std::vector<std::string> lehrer{LinguaText(1052, 2)};
    std::vector<std::string> klassen{LinguaText(1051, 2)};
    for (const CKlausurMatrixSpalte& spalte : ergebnis.aSpalten) {
        lehrer.push_back(spalte.strLehrer);
        klassen.push_back(spalte.strKlassen);
    }
    lehrer.emplace_back();
    klassen.emplace_back();
    druck.aZeilen.push_back(std::move(lehrer));
    druck.aZeilen.push_back(std::move(klassen));
    const std::array<std::string, 4> titel{LinguaText(40220, 1), LinguaText(40221, 1), LinguaText(11206, 7),
                                           LinguaText(40270, 5)};
    for (int zeile = 0; zeile < 4; ++zeile) {
        std::vector<std::string> texte{titel[static_cast<std::size_t>(zeile)]};
        for (const CKlausurMatrixSpalte& spalte : ergebnis.aSpalten) texte.push_back(std::to_string(zahlen(spalte.zahlen, zeile)));
        texte.push_back(std::to_string(zahlen(ergebnis.verschieden, zeile)));
        druck.aZeilen.push_back(std::move(texte));
    }
    return druck;
}
