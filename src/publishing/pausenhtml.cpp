#include "publishing/pausenhtml.h"

#include "base/datum.h"
#include "base/taginfo.h"
#include "base/texttabelle.h"
#include "model/element.h"
#include "model/wochentagtext.h"
#include "model/zeitraster.h"
#include "report/listehtml.h"
#include "substitution/pausenaufsicht.h"

namespace {

std::string PausenDatumText(const CTagInfo& tag)
{
    return std::to_string(tag.m_nMonatsTag) + "." + std::to_string(tag.m_nMonat) + "." + std::to_string(tag.m_nJahr);
}

// The label of break k: before period 1 its start, else the end of the
// period before and the start of period k.
std::string PausenLabel(const CZeitraster& raster, int k)
{
    const CZrStundenDef* davor = raster.GetStundenDef(k - 1);
    const CZrStundenDef* danach = raster.GetStundenDef(k);
    const std::string von = danach != nullptr ? danach->m_strVon : std::string();
    if (k == 1)
        return "&nbsp;&nbsp;&nbsp;&nbsp;- " + HtmlMaskiert(von);
    return HtmlMaskiert(davor != nullptr ? davor->m_strBis : std::string()) + " - " + HtmlMaskiert(von);
}

std::string PausenEintragHtml(CElement* element, int tag, int pause)
{
    const std::optional<CPausenEintrag> eintrag = GetPausenEintrag(element, tag, pause);
    std::string text;
    if (eintrag && eintrag->nArt == CPausenEintrag::kRegulaer)
        text = HtmlMaskiert(ElementName(eintrag->pElement));
    else if (eintrag && eintrag->nArt == CPausenEintrag::kVertretung)
        text = "<font color=\"#C80000\">" + HtmlMaskiert(ElementName(eintrag->pElement)) + "</font>";
    return text.empty() ? "&nbsp;" : text;
}

}  // namespace

bool CPausenHtml::WriteWoche(CElement* element, const std::string& pfad, const CDatum& ersterTag)
{
    if (BeginHtml("", nullptr) == 0)
        return false;
    const std::size_t trenner = pfad.find_last_of("\\/");
    m_pHtml->strOrdner = trenner == std::string::npos ? std::string() : pfad.substr(0, trenner);
    if (!HtmlSeitenDateiOeffnen(*this, trenner == std::string::npos ? pfad : pfad.substr(trenner + 1))) {
        EndListeHtml(*this);
        return false;
    }
    BeginHtmlPage(*this, 1);

    const CZeitraster& raster = TheZeitraster();
    const int tage = raster.GetTage();
    const int erster = ersterTag.GetTag();
    // The range names the first and the last day shown.
    const CTagInfo anfang(erster);
    const CTagInfo ende(erster + std::max(tage, 1) - 1);
    WriteHtml(*this, "<h2>" + HtmlMaskiert(ElementName(element)) + " " + HtmlMaskiert(LinguaText(23500, 2)) + " (" +
                         PausenDatumText(anfang) + " - " + PausenDatumText(ende) + ")</h2><p>");

    std::string aus = "<table border=\"3\" rules=\"all\" bgcolor=\"#F4F4F4\" cellpadding=\"3\" cellspacing=\"3\">\n";
    aus += "<tr><th>&nbsp;</th>";
    for (int i = 0; i < tage; ++i)
        aus += "<th>" + HtmlMaskiert(WochentagText(CTagInfo(erster + i).m_nWochentag, 2)) + "</th>";
    aus += "</tr>\n";
    for (int k = 1; k <= raster.m_nStundenProTag; ++k) {
        aus += "<tr><td>" + PausenLabel(raster, k) + "</td>";
        for (int i = 0; i < tage; ++i)
            aus += "<td>" + PausenEintragHtml(element, erster + i, k) + "</td>";
        aus += "</tr>\n";
    }
    aus += "</table>\n<p>\n";
    WriteHtml(*this, aus);
    EndHtmlPage(*this);
    const bool gespeichert = HtmlSeitenDateiSchliessen(*this);
    EndListeHtml(*this);
    return gespeichert;
}
