#include "interfaces/imextextdatei.h"

#include <cstdio>

#include "model/alias.h"
#include "model/element.h"
#include "model/fa.h"
#include "model/le.h"
#include "model/stpel.h"
#include "model/stundeneintrag.h"
#include "model/zeitraster.h"
#include "substitution/klausur_vtrdienste.h"

namespace {

// hhmm of a count of five-minute steps; a start counts from 3:00.
std::string FuenfMinutenText(int schritte, bool start)
{
    char puffer[16];
    std::snprintf(puffer, sizeof puffer, "%02d%02d", schritte / 12 + (start ? 3 : 0), (schritte % 12) * 5);
    return puffer;
}

std::string FachGruppe(const CStundenEintrag& eintrag)
{
    return eintrag.pFach != nullptr ? eintrag.pFach->m_strFachgruppe : std::string();
}

}  // namespace

std::string CImExTextFile::GetElementName(const CElement* element) const
{
    if (element == nullptr) return {};
    if (m_bAlias != 0) {
        std::string alias = GetAliasName(element, CAliasIter::kAktuellePeriode, 0);
        if (!alias.empty()) return alias;
    }
    return element->m_strName;
}

std::string CImExTextFile::Kopf(const CElement& lehrer, const CDatum& tag, int periode,
                                const CStundenEintrag& eintrag) const
{
    const int ymd = tag.GetYmd();
    std::string kopf;
    AppendFeld(kopf, GetElementName(&lehrer), 0, 0);
    AppendFeld(kopf, std::to_string(ymd / 10000), 0, 0);
    AppendFeld(kopf, std::to_string(ymd / 100 % 100), 0, 0);
    AppendFeld(kopf, std::to_string(ymd % 100), 0, 0);
    AppendFeld(kopf, std::to_string(periode), 0, 0);
    AppendFeld(kopf, GetElementName(eintrag.pFach), 0, 0);
    return kopf;
}

std::string CImExTextFile::Schwanz(const CStundenEintrag& eintrag, std::string_view zaehlt, std::string_view beginn,
                                   std::string_view laenge) const
{
    std::string schwanz;
    AppendFeld(schwanz, eintrag.pRaum != nullptr ? eintrag.pRaum->m_strName : std::string(), 0, 0);
    AppendFeld(schwanz, zaehlt, 0, 0);
    AppendFeld(schwanz, {}, 0, 0);
    AppendFeld(schwanz, std::to_string(eintrag.nUntNr), 0, 0);
    AppendFeld(schwanz, beginn, 0, 0);
    AppendFeld(schwanz, laenge, 0, 0);
    AppendFeld(schwanz, FachGruppe(eintrag), 0, 1);
    return schwanz;
}

void CImExTextFile::SchreibeEintrag(const std::string& kopf, const std::string& schwanz,
                                    const CStundenEintrag& eintrag)
{
    // The class and room names take the separator's replacement like the
    // other fields, so that a name never splits a line's fields.
    const auto name = [this](const CElement* klasse) {
        std::string feld;
        AppendFeld(feld, GetElementName(klasse), 0, 1);
        return feld;
    };
    if (eintrag.apKlassen.empty()) {
        WriteLine(kopf + "," + schwanz);
        return;
    }
    if (m_bKlasseJeZeile != 0) {
        for (const CElement* klasse : eintrag.apKlassen) {
            if (klasse != nullptr) WriteLine(kopf + name(klasse) + "," + schwanz);
        }
        return;
    }
    std::string klassen;
    for (std::size_t i = 0; i < eintrag.apKlassen.size(); ++i) {
        if (eintrag.apKlassen[i] == nullptr) continue;
        klassen += name(eintrag.apKlassen[i]);
        if (i + 1 < eintrag.apKlassen.size()) klassen += '~';
    }
    WriteLine(kopf + klassen + "," + schwanz);
}

void CImExTextFile::ExportStunden(const CDatum& von, const CDatum& bis, std::span<CElement* const> lehrer)
{
    SetTrennzeichen(',', GetBegrenzer());
    const int perioden = TheZeitraster().m_nStundenProTag;
    std::vector<CStundenEintrag> eintraege;
    for (CElement* element : lehrer) {
        auto* le = dynamic_cast<CLe*>(element);
        if (le == nullptr) continue;
        for (int tag = von.GetTag(); tag <= bis.GetTag(); ++tag) {
            const CDatum datum = CDatum::FromTag(tag);
            for (int periode = 1; periode <= perioden; ++periode) {
                eintraege.clear();
                SammleLehrerEintraege(*le, tag, periode, eintraege);
                for (const CStundenEintrag& eintrag : eintraege) {
                    if (eintrag.IsSonderfall()) continue;
                    const std::string zaehlt = eintrag.nWert2 != 0 ? "1" : "0";
                    SchreibeEintrag(Kopf(*le, datum, periode, eintrag), Schwanz(eintrag, zaehlt, {}, {}), eintrag);
                }
            }
            StepProgress();
        }
    }
}

void CImExTextFile::ExportMinuten(const CDatum& von, const CDatum& bis, std::span<CElement* const> lehrer)
{
    SetTrennzeichen(',', GetBegrenzer());
    std::vector<CStundenEintrag> eintraege;
    for (CElement* element : lehrer) {
        auto* stpel = dynamic_cast<CStpEl*>(element);
        if (stpel == nullptr) continue;
        for (int tag = von.GetTag(); tag <= bis.GetTag(); ++tag) {
            const CDatum datum = CDatum::FromTag(tag);
            stpel->GetStundenAmDatum(datum, eintraege);
            for (const CStundenEintrag& eintrag : eintraege) {
                if (eintrag.IsSonderfall()) continue;
                const std::string schwanz = Schwanz(eintrag, {}, FuenfMinutenText(eintrag.nStart, true),
                                                    FuenfMinutenText(eintrag.nLaenge, false));
                SchreibeEintrag(Kopf(*stpel, datum, 0, eintrag), schwanz, eintrag);
            }
            StepProgress();
        }
    }
}
