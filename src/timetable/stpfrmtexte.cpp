#include "timetable/stpfrmtexte.h"

#include <cstdio>
#include <ctime>
#include <optional>

#include "base/datumformat.h"
#include "base/datumtext.h"
#include "base/periodenzahl.h"
#include "base/schuljahrbasis.h"
#include "base/texttabelle.h"
#include "base/zeitbereich.h"
#include "model/beschreibung.h"
#include "model/daten.h"
#include "model/druckname.h"
#include "model/raum.h"
#include "model/schuljahr.h"
#include "model/stpel.h"
#include "model/vertretungsdienste.h"
#include "model/zeitraster.h"
#include "model/zrstunde.h"
#include "timetable/stp.h"
#include "timetable/stplayout.h"
#include "timetable/stpzelle.h"

namespace {

// "n" or "n.5" of whole hours and a half.
std::string StpFrmStundenZahl(int ganze, bool halb)
{
    return std::to_string(ganze) + (halb ? ".5" : "");
}

std::string StpFrmDatumPunkte(const CDatum& datum)
{
    return datum.IsEmpty() ? std::string() : ConvertDateText(DateText(datum), kYmdZuPunkten);
}

bool StpFrmIstUebersicht(const CStpLayout& layout)
{
    const int code = layout.GetLayoutCode();
    return code >= 12 && code <= 30;
}

}  // namespace

std::string StpFrmElementTitel(const CStpLayout& layout)
{
    const CStpEl* element = layout.m_pElement;
    if (element == nullptr) return {};
    std::string titel;
    if (element->m_cArt == 'K' && !layout.m_bGruppenTextAus && !layout.m_strGruppenText.empty()) {
        titel = layout.m_strGruppenText + " ";
    }
    titel += element->m_strName + " - " + element->m_strLangname;
    if (const std::string zusatz = NamenZusatz(element); !zusatz.empty()) titel += ", " + zusatz;
    return titel;
}

std::string StpFrmFensterTitel(const CStpLayout& layout)
{
    const CStp& stp = layout.GetStp();
    std::string titel = StpFrmElementTitel(layout) + "  " + LinguaText(8002, 1);
    if (stp.m_nFormat > 90) titel += " - " + stp.m_strName + "  " + stp.m_strLangname;
    return titel;
}

std::string StpFrmWochenstunden(const CStpLayout& layout)
{
    const CStpElEintrag& e = layout.m_AktEintrag;
    return StpFrmStundenZahl(e.nGesetzt + e.nOffen + (e.bGesetztHalb && e.bOffenHalb ? 1 : 0),
                             e.bGesetztHalb != e.bOffenHalb) +
           "  " + LinguaText(1000, 1);
}

std::string StpFrmOffeneStunden(const CStpLayout& layout)
{
    if (const auto* raum = dynamic_cast<const CRaum*>(layout.m_pElement);
        raum != nullptr && (raum->m_nRaumFlags & CRaum::kKapazitaetLeer) == 0 && raum->m_nKapazitaet > 0) {
        return LinguaText(11404, 5) + ": " + std::to_string(raum->m_nKapazitaet);
    }
    const CStpElEintrag& e = layout.m_AktEintrag;
    return StpFrmStundenZahl(e.nOffen, e.bOffenHalb) + "  " + LinguaText(6060, 1);
}

std::array<std::string, 3> StpFrmBeschreibung(const CStpEl* element)
{
    std::array<std::string, 3> zeilen;
    if (element == nullptr) return zeilen;
    std::size_t frei = 0;
    const auto setze = [&zeilen, &frei](const std::string& text) {
        if (!text.empty() && frei < zeilen.size()) zeilen[frei++] = text;
    };
    setze(element->m_strText);
    if (element->m_pBeschreibung != nullptr) setze(element->m_pBeschreibung->m_strLangname);
    // Gap: no rule names which of a class's texts is its further text, so
    // the third line stays for the element's own texts.
    return zeilen;
}

int StpFrmKalenderwoche(const CDatum& datum)
{
    const int ymd = datum.GetYmd();
    std::tm zeit{};
    zeit.tm_year = ymd / 10000 - 1900;
    zeit.tm_mon = ymd / 100 % 100 - 1;
    zeit.tm_mday = ymd % 100;
    zeit.tm_hour = 12;
    std::mktime(&zeit);
    char puffer[8] = {};
    std::strftime(puffer, sizeof puffer, "%V", &zeit);
    return std::atoi(puffer);
}

CStpFrmDatum StpFrmDatumTexte(const CStpLayout& layout)
{
    CStpFrmDatum d;
    const CStp& stp = layout.GetStp();
    int von = layout.m_nVonTag;
    int bis = layout.m_nBisTag;
    // With several periods a format over the whole period shows the current
    // period's first and last day.
    const std::optional<CPeriodenSpanne> periode =
        ::GetPeriodenZahl() > 1 ? AktuellePeriodenSpanne() : std::optional<CPeriodenSpanne>();
    if (stp.m_nOption1 != 0 && periode) {
        von = periode->m_Von.GetTag();
        bis = periode->m_Bis.GetTag();
    }
    d.erster = CDatum::FromTag(von);
    d.letzter = CDatum::FromTag(bis);
    if (stp.m_nOption2 != 0) {
        CDatum tag = d.erster;
        tag.Clamp(1);
        d.erster = d.letzter = tag;
    }
    if (layout.GetLayoutCode() == 11 && !d.erster.IsEmpty()) {
        d.erster.AddTage((layout.m_nSelSpalte + layout.m_nErsteSpalte - 2) * 7);
        d.letzter = d.erster;
        d.letzter.AddTage(6);
    }
    d.strBereich = StpFrmDatumPunkte(d.erster) + " - " + StpFrmDatumPunkte(d.letzter);
    d.strWoche = LinguaText(6058, 5);
    // The whole range is the school year's (a date move takes the format's
    // own dates along, so they cannot tell), or the current period's.
    const CSchuljahr& jahr = TheSchuljahr();
    bool ganz = von <= jahr.m_Beginn.GetTag() + 3 && bis + 3 >= jahr.m_Ende.GetTag();
    if (periode) ganz = ganz || (von <= periode->m_Von.GetTag() && bis >= periode->m_Bis.GetTag());
    ganz = ganz && layout.GetLayoutCode() != 11;
    d.bWahlZeigen = !ganz && !d.erster.IsEmpty();
    if (d.bWahlZeigen && (d.letzter.GetTag() - d.erster.GetTag() < 6 || layout.GetLayoutCode() == 11)) {
        d.strWoche = TheZeitraster().GetWochentagText(d.erster.GetWochentag(), 2) + " " +
                     std::to_string(StpFrmKalenderwoche(d.erster)) + ". " + LinguaText(6048, 3);
        d.strBereich = std::to_string(d.erster.GetSchulwoche()) + ". " + LinguaText(6048, 2) + " " +
                       DateRangeText(d.erster, d.letzter, 0);
    }
    return d;
}

std::string StpFrmFilterText(const CStpLayout& layout, bool vergleich, bool& vertretung)
{
    const char art = layout.m_cUebersichtArt;
    vertretung = !vergleich && StpFrmIstUebersicht(layout) && (art == 'K' || art == 'L') && StpFrmVertretung();
    return vertretung ? LinguaText(10511, 3) : LinguaText(10511, 2);
}

CDatum StpFrmSchritt(const CStpLayout& layout, int schritte)
{
    CSchuljahrBasis& jahr = AktuellesSchuljahr();
    const int beginn = jahr.GetBeginn().GetTag();
    const int ende = jahr.GetEnde().GetTag();
    CDatum tag = CDatum::FromTag(layout.m_nVonTag);
    if (layout.GetStp().m_nOption2 != 0) {
        tag.AddTage(schritte);
        // A free day is stepped over in the direction of a single step.
        if (schritte == 1 || schritte == -1) {
            while (tag.GetTag() >= beginn && tag.GetTag() <= ende && !tag.IstSchultag()) tag.AddTage(schritte);
        } else if (!tag.IstSchultag()) {
            return {};
        }
        return tag.GetTag() >= beginn && tag.GetTag() <= ende ? tag : CDatum();
    }
    tag.AddTage(7 * schritte);
    CDatum ersteWoche = CDatum::FromTag(beginn);
    ersteWoche.ToWochenAnfang();
    CDatum letzteWoche = CDatum::FromTag(ende);
    letzteWoche.ToWochenEnde();
    if (tag.GetTag() < ersteWoche.GetTag() || tag.GetTag() > letzteWoche.GetTag()) return {};
    return tag;
}

int StpFrmHilfeThema(int control)
{
    struct Eintrag {
        int control;
        int thema;
    };
    static constexpr Eintrag kTabelle[] = {{10007, 0x22717}, {10184, 0x227c8}, {10010, 0x2271a}, {10008, 0x2271a}};
    int thema = 0x1000c;
    for (const Eintrag& e : kTabelle) {
        if (e.control == control) thema = e.thema;
    }
    return thema;
}

bool StpFrmVertretung()
{
    return IstVertretungAktiv() || (TheDaten().GetModus() & CDaten::kModusVertretung) != 0;
}
