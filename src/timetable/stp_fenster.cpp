// A timetable format as a window descriptor: after reading it finds its
// element and moves its dates into the school year; before writing it
// takes its element's name, its shown dates and, when it shows the whole
// week of a grid that changed, the whole grid again. A changed time grid
// renumbers its hours of the week, a new school year moves its dates.

#include <algorithm>
#include <optional>

#include "base/periodenzahl.h"
#include "base/stundenumnummerung.h"
#include "base/zeitbereich.h"
#include "model/daten.h"
#include "model/elliste.h"
#include "model/schuljahr.h"
#include "model/zeitraster.h"
#include "timetable/stp.h"
#include "timetable/stpliste.h"

void CStp::Open(int /*argument*/)
{
    if (m_cArt == 'T') {
        const CElListe* studenten = TheDaten().GetListe('T');
        if (studenten == nullptr || studenten->GetSize() == 0) return;
    }
    if (StpOeffnerFn oeffner = GetStpOeffner()) oeffner(*this);
}

void CStp::FindElement()
{
    // An element that is not found keeps its name: the layout shows the
    // first element of the kind, and the next store keeps the choice.
    m_pElement = nullptr;
    if (CElListe* liste = TheDaten().GetListe(m_cArt); liste != nullptr && !m_strElement.empty()) {
        m_pElement = liste->FindByName(m_strElement, CElListe::kNameStill);
    }
}

void CStp::AfterRead()
{
    FindElement();

    const CSchuljahr& jahr = TheSchuljahr();
    const int beginn = jahr.m_Beginn.GetTag();
    const int ende = jahr.m_Ende.GetTag();
    if (beginn == 0 || ende < beginn) return;
    const int von = m_DatumVon.GetTag();
    const int bis = m_DatumBis.GetTag();
    if (von >= beginn && von <= ende && bis >= beginn && bis <= ende) {
        m_nVonTag = von;
        m_nBisTag = bis;
        return;
    }
    // Outside the school year: from its start, as long as before, at most
    // to its end.
    const int laenge = std::max(0, bis - von);
    m_nVonTag = beginn;
    m_nBisTag = std::min(beginn + laenge, ende);
    m_DatumVon = CDatum::FromTag(m_nVonTag);
    m_DatumBis = CDatum::FromTag(m_nBisTag);
}

void CStp::BeforeWrite()
{
    if (m_pElement != nullptr) m_strElement = m_pElement->m_strName;
    if (m_nVonTag != 0) m_DatumVon = CDatum::FromTag(m_nVonTag);
    if (m_nBisTag != 0) m_DatumBis = CDatum::FromTag(m_nBisTag);
    ZeitrasterBereichAuffrischen();
}

void CStp::ZeitrasterBereichAuffrischen()
{
    const CZeitraster& raster = TheZeitraster();
    if (HatFlag(kZeitrasterBereich) && raster.GetStunden() != raster.m_nStundenGeladen) {
        m_nErstePeriode = 1;
        m_nLetztePeriode = raster.m_nStundenProTag;
        m_nErsteWochenStunde = 1;
        m_nLetzteWochenStunde = raster.GetStunden();
    }
}

void CStp::ZeitrasterUmnummerieren(const CStundenUmnummerung& tabelle)
{
    tabelle.BereichUmnummerieren(m_nErsteWochenStunde, m_nLetzteWochenStunde);
}

void CStp::SchuljahrGewechselt()
{
    // The dates carried over the change of the school year, as every
    // validity range is: the old first and last day become the new ones,
    // other days move by the years the school year moved, all within it.
    if (m_nVonTag != 0) {
        CDatum von = CDatum::FromTag(m_nVonTag);
        von.Normalize(false, 1);
        m_nVonTag = von.GetTag();
        m_DatumVon = von;
    }
    if (m_nBisTag != 0) {
        CDatum bis = CDatum::FromTag(m_nBisTag);
        bis.Normalize(false, 2);
        m_nBisTag = bis.GetTag();
        m_DatumBis = bis;
    }
}

void CStp::GetRangeBounds(int& ersterTag, int& letzterTag, int& ersteWoche, int& letzteWoche, int flags)
{
    const CSchuljahr& jahr = TheSchuljahr();
    ersterTag = jahr.m_Beginn.GetTag();
    letzterTag = jahr.m_Ende.GetTag();
    ersteWoche = jahr.m_ErsteWoche.GetTag();
    letzteWoche = jahr.m_LetzteWoche.GetTag();
    if ((flags & 1) != 0 || GetPeriodenZahl() < 2) return;
    // A format over the whole school year shows the current period.
    const bool ganzesJahr = m_nVonTag <= ersterTag && m_nBisTag >= letzterTag;
    if (m_nBisTag - m_nVonTag + 1 < 7 || GetLayoutCode() == 11 || !ganzesJahr) return;
    const std::optional<CPeriodenSpanne> periode = AktuellePeriodenSpanne();
    if (!periode) return;
    CDatum von = periode->m_Von;
    CDatum bis = periode->m_Bis;
    ersterTag = von.GetTag();
    letzterTag = bis.GetTag();
    von.ToWochenAnfang();
    bis.ToWochenAnfang();
    ersteWoche = von.GetTag();
    letzteWoche = bis.GetTag();
    m_nVonTag = std::max(m_nVonTag, ersteWoche);
    m_nBisTag = std::min(m_nBisTag, letzterTag);
}
