#include "values/leadresse.h"

#include <charconv>
#include <memory>

#include "model/adresse.h"
#include "model/bundesland.h"
#include "model/daten.h"
#include "model/dokumentaenderung.h"
#include "model/klale.h"
#include "model/untdatenbank.h"

CAdresse& AdresseVorbereiten(CKlaLe& element)
{
    if (element.m_pAdresse == nullptr) element.m_pAdresse = std::make_unique<CAdresse>();
    CAdresse& adresse = *element.m_pAdresse;
    if (adresse.m_strLand.empty()) adresse.m_strLand = leadresse::kLandVorgabe;
    return adresse;
}

CAdressWerte AdressWerte(const CAdresse& adresse)
{
    return {adresse.m_strStrasse, adresse.m_strHausnummer, adresse.m_strPlz, adresse.m_strOrt, adresse.m_strLand};
}

bool LandWaehlbar() { return TheDaten().GetLandCode() == "DE" && GetBundeslandKz() == "BAWU"; }

std::int64_t LandId(const std::string& text)
{
    std::int64_t id = 0;
    const auto [ende, fehler] = std::from_chars(text.data(), text.data() + text.size(), id);
    return fehler == std::errc() && ende == text.data() + text.size() ? id : 0;
}

bool AdresseUebernehmen(CKlaLe& element, const CAdressWerte& werte, bool idsNullen)
{
    CAdresse& adresse = AdresseVorbereiten(element);
    const CAdresse vorher = adresse;
    adresse.m_strStrasse = werte.strasse;
    adresse.m_strHausnummer = werte.hausnummer;
    adresse.m_strPlz = werte.plz;
    adresse.m_strOrt = werte.ort;
    adresse.m_strLand = werte.land;
    if (idsNullen) adresse.m_nNummer = 0;
    MarkDokumentGeaendert();
    if (adresse == vorher) return false;
    return true;
}
