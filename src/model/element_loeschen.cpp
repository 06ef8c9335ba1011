// Deleting an element: the refusals, the questions and the removal of the
// element from every lesson and of every link other elements hold to it,
// before the element is marked deleted. A deleted element stays in its
// list so that the change list and the database queue can still name it.

#include <string>
#include <vector>

#include "base/linguaformat.h"
#include "base/meldung.h"
#include "base/progmodus.h"
#include "model/abt.h"
#include "model/aenderungsliste.h"
#include "model/ansichtenmarke.h"
#include "model/beschreibung.h"
#include "model/daten.h"
#include "model/dokumentaenderung.h"
#include "model/element.h"
#include "model/elementloeschtest.h"
#include "model/kla.h"
#include "model/le.h"
#include "model/periodenverw.h"
#include "model/raum.h"
#include "model/sttafel.h"
#include "model/untdatenbank.h"
#include "model/untliste.h"
#include "model/untraumdienste.h"
#include "model/vertretungsdienste.h"

namespace {

constexpr int kVertretungKeinLoeschen = 21008;  // "bei Vertretungsplanung ist Löschen nicht möglich."
constexpr int kFragezeichenBleibt = 10035;      // "Lehrer ? kann nicht gelöscht werden"
constexpr int kNurEinElement = 20001;           // "Nur ein Element - dieses kann nicht gelöscht werden"
constexpr int kFrageUntLoeschen = -650202;      // "Unterricht zum Element löschen ?"
constexpr int kFrageAllePerioden = -6140002;    // "Unterricht zum Element in allen Perioden löschen ?"
constexpr int kRaumVerwendetNr = 61790;         // line 1: "Der Raum wird im Unterricht (%s) verwendet."
constexpr int kFrageRaumLoeschen = -6179002;    // "Wollen Sie den Raum aus dem betreffenden Unterricht löschen?"
constexpr int kFrageIgnorierenNr = 43;          // lessons with the element leave the timetable

constexpr unsigned kJaNein = MB_YESNO | MB_ICONQUESTION;
constexpr int kRaumNummernMax = 9;

// The link points to the element.
bool IstSelbes(const CElement* link, const CElement& element) { return link == &element; }

bool IstFragezeichenLehrer(const CElement& element)
{
    return element.m_cArt == 'L' && (element.m_strName == "?-1" || element.m_strName == "?");
}

// The numbers of the first nine lessons, ",..." after them when there are
// more.
std::string UntNummernText(const std::vector<CUnt*>& unterrichte)
{
    std::string text;
    int anzahl = 0;
    for (const CUnt* unt : unterrichte) {
        if (anzahl == kRaumNummernMax) {
            text += ",...";
            break;
        }
        if (anzahl > 0) text += ", ";
        text += std::to_string(unt->m_nNummer);
        ++anzahl;
    }
    return text;
}

// Line 1 of the room question with the list of lessons, a line break and
// line 2.
bool FrageRaumAusUnterricht(const std::vector<CUnt*>& unterrichte)
{
    const std::string nummern = UntNummernText(unterrichte);
    const std::string zeile = FormatLinguaText(kRaumVerwendetNr, 1, nummern.c_str());
    return ShowMeldungText(zeile + "\n" + MeldungText(kFrageRaumLoeschen), kJaNein) == IDYES;
}

// The teacher "?", created in the teacher list without a question when it
// is missing; null when none can be had.
CElement* FragezeichenLehrer()
{
    CDaten& daten = TheDaten();
    if (CElement* le = daten.FindElement("?", "L", 0)) return le;
    CElListe* lehrer = daten.GetListe('L');
    return lehrer != nullptr ? lehrer->GetOrCreate("?", 0, nullptr) : nullptr;
}

}  // namespace

int CElement::Delete(int flags)
{
    const bool still = (flags & kLoeschenStill) != 0;
    if (CDbTabUser::CheckEdit(this, CDb::kAktionElement, 0, CDb::kModusNeu) == 0) return 0;
    if (IstVertretungAktiv() && !still && !(m_cArt == 'W' && CProgModus::IsLightModus())) {
        ShowMeldungKurz(kVertretungKeinLoeschen);
        return 0;
    }
    ThePeriodenVerw().NotifyAenderung(CPeriodenVerw::kAktivGeaendert);
    if (!still) {
        if (IstFragezeichenLehrer(*this)) {
            ShowMeldungKurz(kFragezeichenBleibt);
            return -1;
        }
        const CElListe* liste = TheDaten().GetListe(m_cArt);
        if (liste != nullptr && liste->CountAktive(0) < 2) {
            ShowMeldungKurz(kNurEinElement);
            return -1;
        }
    }

    switch (m_cArt) {
    case 'T':
        SetGeloescht(true);
        break;
    case 'E':
        if (AnrechnungsGrundLoeschbar(*this) == 0) return -1;
        break;
    default:
        if (LoeseUnterrichte(flags) == 0) return -1;
        LoeseVerweise();
        break;
    }

    MarkDokumentGeaendert();
    m_nFlags1 |= kIgnoriert | kNichtDrucken | kGeaendert | kGeaendertIntern | kTemporaer;
    m_nFlags2 |= kGeloescht;
    TheAenderungsListe().AddElementFlag(true, *this);
    SetAnsichtenUpdate(1);
    return 0;
}

int CElement::LoeseUnterrichte(int flags)
{
    const bool still = (flags & kLoeschenStill) != 0;
    CUntListe& untListe = TheUntListe();
    untListe.Recalc();
    untListe.SetAenderung(CUntListe::kWerteNeu);
    bool gefragt = false;

    auto* stpEl = dynamic_cast<CStpEl*>(this);
    if (m_cArt == 'K' || m_cArt == 'L') {
        if (stpEl == nullptr || stpEl->m_apUnterrichte.empty()) return 1;
        CElement* fragezeichen = m_cArt == 'L' ? FragezeichenLehrer() : nullptr;
        if (fragezeichen != nullptr) {
            // One pass over the lessons the teacher had: replacing a teacher
            // by itself changes nothing, so waiting for the list to empty
            // would not end when the teacher is "?".
            const std::vector<CUnt*> unterrichte = stpEl->m_apUnterrichte;
            for (CUnt* unt : unterrichte) unt->ReplaceElement(this, fragezeichen, 0);
        } else {
            gefragt = true;
            if (still) return 1;
            if (ShowMeldung(kFrageUntLoeschen, m_strName, 0, {}, 0, kJaNein) != IDYES) return 0;
        }
    } else if (m_cArt == 'R') {
        if (stpEl == nullptr || stpEl->m_apUnterrichte.empty()) return 1;
        const std::vector<CUnt*> unterrichte = stpEl->m_apUnterrichte;
        if (still || !FrageRaumAusUnterricht(unterrichte)) return 0;
        for (CUnt* unt : unterrichte) UntRaumEntfernen(*unt, static_cast<CRaum*>(this));
        return 1;
    }

    if (m_cArt == 'K' || m_cArt == 'L') {
        for (const auto& unt : untListe.Unterrichte()) {
            if (unt->IsGeloescht() || !unt->HasElement(this, 0)) continue;
            if (!gefragt) {
                gefragt = true;
                if (!still && ShowMeldung(kFrageUntLoeschen, m_strName, 0, {}, 0, kJaNein) != IDYES) return 0;
            }
            unt->RemoveElement(this);
        }
        return 1;
    }

    const bool ohneFrage = m_cArt == 'G' || m_cArt == '=';
    untListe.NaeUnt(CUntListe::kNaeStart);
    while (CUnt* unt = untListe.NaeUnt(CUntListe::kNaeNaechster)) {
        if (unt->IsGeloescht() || !unt->HasElement(this, 0)) continue;
        if (!gefragt) {
            gefragt = true;
            if (!ohneFrage) {
                if (still) return 1;
                if (ShowMeldung(kFrageAllePerioden, m_strName, 0, {}, 0, kJaNein) != IDYES) return 0;
            }
        }
        unt->RemoveElement(this);
        if (m_cArt == 'F') {
            CElListe* lehrer = TheDaten().GetListe('L');
            if (lehrer == nullptr) continue;
            for (const auto& le : lehrer->Elemente()) {
                if (auto* l = dynamic_cast<CLe*>(le.get())) l->RemoveLbef(this);
            }
        }
    }
    return 1;
}

void CElement::LoeseVerweise()
{
    for (const auto& liste : TheDaten().GetListen()) {
        for (const auto& element : liste->Elemente()) element->LoeseVerweisAuf(*this);
    }
}

void CElement::LoeseVerweisAuf(const CElement& entfernt)
{
    switch (entfernt.m_cArt) {
    case '=':
        if (IstSelbes(m_pBeschreibung, entfernt)) m_pBeschreibung = nullptr;
        break;
    case 'H':
        if (auto* raum = dynamic_cast<CRaum*>(this)) {
            if (raum->m_strGang1 == entfernt.m_strName) raum->m_strGang1.clear();
            if (raum->m_strGang2 == entfernt.m_strName) raum->m_strGang2.clear();
        }
        break;
    case 'M':
        if (auto* kla = dynamic_cast<CKla*>(this); kla != nullptr && IstSelbes(kla->m_pAbt, entfernt)) kla->m_pAbt = nullptr;
        break;
    case 'R':
        if (IstSelbes(m_pRaum, entfernt)) m_pRaum = nullptr;
        break;
    case 'S':
        if (auto* kla = dynamic_cast<CKla*>(this); kla != nullptr && IstSelbes(kla->m_pStTafel, entfernt)) {
            kla->m_pStTafel = nullptr;
        }
        break;
    default:
        break;
    }
}

void CElement::RaumInUnterrichte(int flags)
{
    if (m_cArt != 'F' && m_cArt != 'K' && m_cArt != 'L' && m_cArt != 'R') return;
    auto* raum = dynamic_cast<CRaum*>(m_pRaum);
    for (const auto& unt : TheUntListe().Unterrichte()) {
        if (unt->IsGeloescht() || !unt->HasElement(this, 0)) continue;
        if ((flags & kRaumZuordnung) != 0) {
            UntRaumZuordnen(*unt, raum, this, 1);
        } else {
            unt->SetRaumFuerElement(raum, this);
        }
    }
}

bool CElement::FrageIgnorieren(int flags) const
{
    if ((flags & kFrageIgnorieren) == 0) return true;
    return ShowMeldung(kFrageIgnorierenNr, {}, 0, {}, 0, kJaNein) == IDYES;
}
