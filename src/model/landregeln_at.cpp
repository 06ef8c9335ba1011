#include <string>

#include "base/datum.h"
#include "base/schuljahrbasis.h"
#include "model/bundesland.h"
#include "model/daten.h"
#include "model/elliste.h"
#include "model/landregeln_intern.h"
#include "model/landregeln_pruefziffern.h"
#include "model/landregeln_regionen.h"
#include "model/le.h"

namespace {

constexpr int kFeldPersonalNr = 12042;
constexpr int kFeldEintritt = 12585;
constexpr int kFeldAustritt = 12586;

// The staff number check of the school type and region; true when the
// school type asks for none.
bool PersNrGueltigAT(std::string_view text)
{
    const std::string& region = GetBundeslandKz();
    switch (TheDaten().GetSchulart()) {
    case 1:
        return CheckPersNrSV11(text);
    case 2:
        if (region == "B") return CheckPersNrSV11(text);
        if (region == "N" || region == "O") return CheckPersNrNO(text, region);
        return true;
    case 3:
        return CheckPersNrBS(text);
    default:
        return true;
    }
}

// A date that parses must lie in the school year.
bool DatumImSchuljahr(std::string_view text)
{
    CDatum datum;
    if (datum.ParseInput(text, 1 | 2) == 0) return true;
    CSchuljahrBasis& sj = AktuellesSchuljahr();
    return datum.GetTag() >= sj.GetBeginn().GetTag() && datum.GetTag() <= sj.GetEnde().GetTag();
}

}  // namespace

bool IsPersNrEindeutig(std::string_view text, const CElement* objekt)
{
    if (text.empty()) return true;
    const CElListe* lehrer = TheDaten().GetListe('L');
    if (lehrer == nullptr) return true;
    for (const auto& element : lehrer->Elemente()) {
        if (element.get() == objekt || element->IsGeloescht()) continue;
        if (static_cast<const CLe&>(*element).m_strPersonalNr == text) return false;
    }
    return true;
}

int CLandRegelnAT::CheckFeld(int feldId, std::string_view text, CRegelObjekt objekt)
{
    if (text.empty()) return 1;
    switch (feldId) {
    case kFeldPersonalNr: {
        if (!PersNrGueltigAT(text)) return landregeln::Ablehnen(40117, 5);
        const auto* element = std::get_if<CElement*>(&objekt);
        if (!IsPersNrEindeutig(text, element != nullptr ? *element : nullptr)) return landregeln::Ablehnen(40117, 7);
        return 1;
    }
    case kFeldEintritt:
    case kFeldAustritt:
        return DatumImSchuljahr(text) ? 1 : landregeln::Ablehnen(40168, 1);
    default:
        return 1;
    }
}
