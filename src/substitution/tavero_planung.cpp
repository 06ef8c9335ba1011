// The substitution manager around a load, an undo and the start of the
// planning: rebuilding its lists, the period of the current day, and the
// substitution mode.

#include <algorithm>

#include "base/progmodus.h"
#include "base/schuljahrbasis.h"
#include "base/texttabelle.h"
#include "calendar/kalender.h"
#include "document/fenster.h"
#include "model/daten.h"
#include "model/elliste.h"
#include "model/maskendienste.h"
#include "model/periode.h"
#include "model/periodenverw.h"
#include "model/raum.h"
#include "model/vtreinstellungen.h"
#include "substitution/absenz.h"
#include "substitution/stpelvtr.h"
#include "substitution/tavero.h"
#include "substitution/veranstaltung.h"
#include "substitution/verlegung.h"
#include "substitution/vtrsettings_werte.h"
#include "substitution/vertretung.h"
#include "substitution/vtrmodusleiste.h"
#include "values/leglaettung.h"
#include "values/levtrkonto.h"
#include "planning/planningbefehle.h"
#include "substitution/substitutionbefehle.h"

void CTavero::Rebuild()
{
    if (m_pWertKorr == nullptr) m_pWertKorr = std::make_unique<std::vector<CWertKorr>>();
    EigeneTageAnhaengen();
    IMaskenDienste* masken = GetMaskenDienste();
    if (masken != nullptr && !masken->HatMasken()) return;
    m_bLoeschen = false;
    m_Flags2 &= static_cast<std::uint8_t>(~kPeriodenWechsel);
    GetDefaultAbsenz();
    m_Flags1 &= static_cast<std::uint8_t>(~kListenNeu);
    BuildAbsenzTage(0);
    if (masken != nullptr) {
        masken->SichereMaske('L', FensterTyp("Ab"), 0);
        masken->SichereMaske('L', FensterTyp("Wv"), 0);
        for (int variante = 0; variante <= 2; ++variante) {
            masken->SichereMaske('L', FensterTyp("Vt"), variante);
            masken->SichereMaske('K', FensterTyp("Vt"), variante);
        }
    }
    m_nMaxAbsenz = 1;
    for (const auto& absenz : m_apAbsenzen) {
        if (absenz->m_pElement != nullptr) GetStpElVtr(absenz->m_pElement)->AddAbsenz(absenz.get(), 0);
        if (absenz->m_nVeranstNr > 0) {
            absenz->m_pVeranstaltung = GetVeranstaltung(absenz->m_nVeranstNr);
            if (absenz->m_pVeranstaltung != nullptr) absenz->m_pVeranstaltung->AddAbsenz(absenz.get());
        }
        if (absenz->m_nNummer > m_nMaxAbsenz && absenz->m_nNummer < CAbsenz::kOhneNummer) {
            m_nMaxAbsenz = absenz->m_nNummer;
        }
    }
    for (const auto& vertretung : m_apVertretungen) {
        vertretung->LinkAbsenzTage();
        // A record without classes of its own is given the lesson's classes,
        // unless their lesson is cancelled. Part of the loading: no change
        // is recorded for undo and the file stays unchanged.
        if (vertretung->m_apVtrKlassen.empty() && !vertretung->Hat(CVertretung::kKlassenEntfall)) {
            vertretung->m_apVtrKlassen = vertretung->m_apKlassen;
        }
    }
    if (CProgModus::IsLightModus()) {
        m_Gewichte = kStandardGewichte;
        m_StatKzText.clear();
        m_Flags1 &= static_cast<std::uint8_t>(~kFlags1Bit5);
        TheVtrEinstellungen().m_bZaehleBezahlte = false;
    }
    CheckTagesMarken();
    ResetZaehler(nullptr);
}

void CTavero::LinkVertretungen()
{
    for (const auto& verlegung : m_apVerlegungen) verlegung->LinkVertretungen();
    // Every free-standing record has a day entry of its own.
    for (const auto& vertretung : m_apVertretungen) {
        if (vertretung->Hat(CVertretung::kFreistehend) && !vertretung->IsGeloescht() && !HatEigenenTag(*vertretung)) {
            EigenerTag(*vertretung);
        }
    }
    // The substitutions keep their lesson and exam by number; the exams'
    // renumbering after loading carries the new numbers into them.
}

void CTavero::AfterRead()
{
    m_Flags2 &= static_cast<std::uint8_t>(~kLaden);
    LinkVertretungen();
    Rebuild();
    CheckAbsenzen();
    CSchuljahrBasis& sj = AktuellesSchuljahr();
    CheckVtr(sj.GetBeginn().GetTag(), sj.GetEnde().GetTag(), 0);
    ResetZaehler(nullptr);
}

void CTavero::OeffneFenster()
{
    VtrStandardGewichte(*this, TheVtrEinstellungen());
    if (IMaskenDienste* masken = GetMaskenDienste()) masken->OeffneVtrFenster(CProgModus::IsLightModus());
}

void CTavero::InitPlanung()
{
    if (IMaskenDienste* masken = GetMaskenDienste()) masken->LeereElementAuswahl();
    m_cListArt = 'L';
    VtrEinstellungenAnwenden(*this, TheVtrEinstellungen());
    ParseStatKzPunkte();
    VtrStandardGewichte(*this, TheVtrEinstellungen());
    CPeriodenVerw& perioden = ThePeriodenVerw();
    const int periode = TheKalender().m_AktTagInfo.m_nPeriode;
    if (periode != perioden.m_nAktivIndex) {
        m_Flags2 |= kPeriodenWechsel;
        if (perioden.m_nPerioden > 1) perioden.Wechseln(perioden.m_pAktivePeriode, perioden.GetPeriode(periode), 0);
        m_Flags2 &= static_cast<std::uint8_t>(~kPeriodenWechsel);
    }
    ResetZaehler(nullptr);
    bool verlegung = false;
    if (const CElListe* raeume = TheDaten().GetListe('R')) {
        for (int i = 0; i < raeume->GetSize() && !verlegung; ++i) {
            const auto* raum = dynamic_cast<const CRaum*>(raeume->GetAt(i));
            verlegung = raum != nullptr && raum->m_cDisloz > '0';
        }
    }
    m_Flags4 = verlegung ? static_cast<std::uint8_t>(m_Flags4 | kRaumVerlegung)
                         : static_cast<std::uint8_t>(m_Flags4 & ~kRaumVerlegung);
}

int CTavero::CheckPerioden()
{
    CPeriodenVerw& verw = ThePeriodenVerw();
    int ergebnis = 0;
    if (verw.m_nNeuSync != 0) {
        CSchuljahrBasis& sj = AktuellesSchuljahr();
        ergebnis = CheckVtr(sj.GetBeginn().GetTag(), sj.GetEnde().GetTag(), -1);
        verw.m_nNeuSync = 0;
    } else {
        for (const auto& periode : verw.m_apPerioden) {
            if ((periode->m_nFlags & CPeriode::kGeaendert) == 0) continue;
            if (CheckVtr(periode->m_Von.GetTag(), periode->m_Bis.GetTag(), periode->m_nIndex) != 0) ergebnis = 1;
        }
    }
    verw.ClearPeriodenMarken();
    return ergebnis;
}

void CTavero::SetVtrModus(bool an)
{
    if (an == m_bVtrModus) return;
    if (an) CheckPerioden();
    VtrModusLeiste(false);
    m_bVtrModus = an;
    TheVtrEinstellungen().m_bVertretungsModus = an;
    VtrModusLeiste(true);
    // The change list stays: a change made before the switch can still be
    // taken back after it.
    TheDaten().SetModus(0);
}

std::vector<CTavero::SMenuePunkt> CTavero::ContextMenu(bool infoModus)
{
    if (infoModus) return {};
    std::vector<SMenuePunkt> menue{
        {befehl::kVtrKalender, LinguaText(16310, 1)},
        {befehl::kVertretungen, LinguaText(16313, 1)},
        {befehl::kAbsenzen, LinguaText(16314, 1)}};
    if (CProgModus::IsLightModus()) {
        menue.push_back({befehl::kAbsenzgruende, LinguaText(16315, 1)});
        return menue;
    }
    menue.insert(menue.end(), {{befehl::kPlanungsdialog, LinguaText(16311, 1)},
                               {befehl::kVeranstaltungen, LinguaText(16321, 1)},
                               {befehl::kPausenaufsicht, LinguaText(16164, 1)},
                               {0, {}},
                               {befehl::kVtrAnsichten, LinguaText(8092, 3)},
                               {befehl::kVtrEinstellungen, LinguaText(6512, 1)}});
    return menue;
}

void CTavero::GetZaehlBereich(int& von, int& bis) const
{
    // The counting periods 0 day, 1 week, 2 month, else school year are the
    // account periods one further on.
    KontoZeitraum(m_nZaehlZeitraum + 1, TheKalender().m_AktDatum.GetTag(), von, bis);
}

void CTavero::SetZaehlBereich(int von, int bis)
{
    if (von == m_nZaehlVon && bis == m_nZaehlBis) return;
    m_nZaehlVon = von;
    m_nZaehlBis = bis;
    ResetZaehler(nullptr);
}

bool CTavero::ZaehlerVeraltet()
{
    const bool veraltet = m_bZaehlerVeraltet;
    m_bZaehlerVeraltet = false;
    return veraltet;
}

void CTavero::CheckZaehlerTag()
{
    const CDatum tag = TheKalender().m_AktDatum;
    if (m_nZaehlTag != 0 && m_nZaehlTag != tag.GetTag()) {
        const CDatum alt = CDatum::FromTag(m_nZaehlTag);
        CDatum altWoche = alt;
        CDatum neuWoche = tag;
        altWoche.ToWochenAnfang();
        neuWoche.ToWochenAnfang();
        const bool zuruecksetzen = m_nZaehlZeitraum == 0 || (m_nZaehlZeitraum == 1 && !(altWoche == neuWoche)) ||
                                   (m_nZaehlZeitraum == 2 && alt.GetYmd() / 100 != tag.GetYmd() / 100);
        if (zuruecksetzen) ResetZaehler(nullptr);
    }
    m_nZaehlTag = tag.GetTag();
    GetZaehlBereich(m_nZaehlVon, m_nZaehlBis);
}
