#include "planning/planbefund.h"

#include <algorithm>

#include "base/texttabelle.h"
#include "model/fachtage.h"
#include "model/hohlstunden.h"
#include "model/optimiererdienste.h"
#include "model/planungszustand.h"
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
constexpr int kAufSperrung = 42;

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
    const CFachTage faecher = FachTageImPlan();
    befund.nFachZweimal = faecher.nZweimal;
    befund.nUeberMaximum = faecher.nUeberMaximum;
    befund.nLehrerHohl = LehrerHohlstunden();
    befund.nGeteilt = GeteilteBloecke();
    return befund;
}

std::string PlanBefundText(const CPlanBefund& befund)
{
    // The names of the counts: lines 1 to 10 of one text.
    constexpr int kTextZaehlungen = 90110;
    std::string text;
    int nummer = 0;
    for (const int wert : {befund.nKlassenKollisionen, befund.nLehrerKollisionen, befund.nRaumKollisionen,
                           befund.nGesperrt, befund.nOffen, befund.nKlassenHohl, befund.nLehrerHohl,
                           befund.nFachZweimal, befund.nGeteilt, befund.nUeberMaximum})
        text += LinguaText(kTextZaehlungen, ++nummer) + ": " + std::to_string(wert) + "\n";
    return text;
}
