#include "planning/planbefund.h"

#include <algorithm>

#include "base/texttabelle.h"
#include "model/daten.h"
#include "model/elliste.h"
#include "model/le.h"
#include "model/optimiererdienste.h"
#include "model/planungszustand.h"
#include "model/stpel.h"
#include "model/zeitraster.h"
#include "optimiser/blockteilung.h"
#include "optimiser/optimierung.h"
#include "optimiser/uzeitpruefer.h"
#include "planning/diagfenster.h"
#include "planning/diagkatalog.h"

namespace {

// A diagnosis of its own, so that an open diagnosis window keeps its list;
// its working range stops being the current range when it ends. The
// optimiser's services mark the collisions while the placements are
// entered again; without them registered (a batch run before the shell's
// start-up, a test) they are registered for as long as it lives.
class CEigeneDiagnose {
public:
    CEigeneDiagnose()
        : m_bAngemeldet(GetOptimiererDienste() == nullptr), m_pVorher(m_bAngemeldet ? OptimiererAnmelden() : nullptr)
    {
        // The week the diagnosis window shows first: the school year's
        // first full school week.
        SetPlanVorbereitung(0);
        m_Diagnose.FitWeek();
        m_Diagnose.ApplyWeek();
        m_Diagnose.FillCheckList(false);
    }
    ~CEigeneDiagnose()
    {
        m_Diagnose.Reset();
        if (m_bAngemeldet) SetOptimiererDienste(m_pVorher);
    }
    CEigeneDiagnose(const CEigeneDiagnose&) = delete;
    CEigeneDiagnose& operator=(const CEigeneDiagnose&) = delete;

    // The count of the check for the kind of element; a half period counts
    // as a whole one.
    int Zaehle(char art, int pruefung)
    {
        for (std::size_t i = 0; i < m_Diagnose.m_aZeilen.size(); ++i) {
            const CDiagZeile& zeile = m_Diagnose.m_aZeilen[i];
            if (zeile.cArt != art || zeile.nPruefung != pruefung) continue;
            m_Diagnose.SelectLine(static_cast<int>(i));
            return m_Diagnose.m_nGanze + (m_Diagnose.m_nHalbe + 1) / 2;
        }
        return 0;
    }

private:
    bool m_bAngemeldet;
    IOptimiererDienste* m_pVorher;
    CDiagFenster m_Diagnose;
};

// Check numbers of the diagnosis.
constexpr int kNichtVerplant = 1;
constexpr int kKlassenHohl = 5;
constexpr int kKollision = 14;
constexpr int kFachZweimal = 28;
constexpr int kAufSperrung = 42;

// The free periods of the teacher between two of its lessons of a day.
int LehrerHohlstunden(const CStpEl& le, const CZeitraster& raster)
{
    int luecken = 0;
    for (int tag = 1; tag <= raster.GetTage(); ++tag) {
        int frei = 0;
        bool begonnen = false;
        for (int periode = 1; periode <= raster.m_nStundenProTag; ++periode) {
            const CStpElSlot* slot = le.m_aSlots.GetSlot(raster.GetStundenNr(tag, periode));
            if (slot != nullptr && slot->m_pUnt != nullptr) {
                if (begonnen) luecken += frei;
                begonnen = true;
                frei = 0;
            } else if (begonnen) {
                ++frei;
            }
        }
    }
    return luecken;
}

int LehrerHohlstunden()
{
    const CElListe* lehrer = TheDaten().GetListe('L');
    if (lehrer == nullptr) return 0;
    const CZeitraster& raster = TheZeitraster();
    int summe = 0;
    for (const auto& element : lehrer->Elemente()) {
        if (element == nullptr || element->m_cArt != 'L') continue;
        const auto& le = static_cast<const CLe&>(*element);
        // A placeholder teacher has no timetable of a person.
        if (IsLePlatzhalter(&le)) continue;
        summe += LehrerHohlstunden(le, raster);
    }
    return summe;
}

}  // namespace

CPlanBefund PlanBefundZaehlen()
{
    CPlanBefund befund;
    CEigeneDiagnose diagnose;
    befund.nKlassenKollisionen = diagnose.Zaehle('K', kKollision);
    befund.nLehrerKollisionen = diagnose.Zaehle('L', kKollision);
    befund.nRaumKollisionen = diagnose.Zaehle('R', kKollision);
    befund.nGesperrt = diagnose.Zaehle('K', kAufSperrung) + diagnose.Zaehle('L', kAufSperrung) +
                       diagnose.Zaehle('R', kAufSperrung);
    befund.nOffen = diagnose.Zaehle('U', kNichtVerplant);
    befund.nKlassenHohl = diagnose.Zaehle('K', kKlassenHohl);
    befund.nFachZweimal = diagnose.Zaehle('K', kFachZweimal);
    befund.nLehrerHohl = LehrerHohlstunden();
    befund.nGeteilt = GeteilteBloecke();
    return befund;
}

std::string PlanBefundText(const CPlanBefund& befund)
{
    // The names of the counts: lines 1 to 9 of one text.
    constexpr int kTextZaehlungen = 90110;
    std::string text;
    int nummer = 0;
    for (const int wert : {befund.nKlassenKollisionen, befund.nLehrerKollisionen, befund.nRaumKollisionen,
                           befund.nGesperrt, befund.nOffen, befund.nKlassenHohl, befund.nLehrerHohl,
                           befund.nFachZweimal, befund.nGeteilt})
        text += LinguaText(kTextZaehlungen, ++nummer) + ": " + std::to_string(wert) + "\n";
    return text;
}
