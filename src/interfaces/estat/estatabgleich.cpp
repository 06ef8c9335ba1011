#include "interfaces/estat/estatabgleich.h"

#include <cstdlib>
#include <memory>
#include <string>

#include "base/datum.h"
#include "base/int64text.h"
#include "model/adresse.h"
#include "model/daten.h"
#include "model/elliste.h"
#include "model/kla.h"
#include "model/le.h"
#include "model/student.h"

namespace estatabgleich {
namespace {

constexpr int kDatumStill = 4;

// A date field: its value when the field is not empty; the missing flag
// follows the field's emptiness.
template <class Flags>
void DatumUebernehmen(const std::string& feld, CDatum& datum, Flags& flags, Flags leer)
{
    if (feld.empty()) {
        flags = static_cast<Flags>(flags | leer);
        return;
    }
    datum = DatumFromText(feld, kDatumStill);
    flags = static_cast<Flags>(flags & ~leer);
}

void KlasseUebernehmen(const CEStatAbgleichEintrag& eintrag, CKla& kla)
{
    if (const std::string jahrgang = eintrag.Feld(20); !jahrgang.empty()) {
        kla.m_nJahrgang = static_cast<std::uint8_t>(std::atoi(jahrgang.c_str()));
        kla.m_nKlaFlagsB = static_cast<std::uint8_t>(kla.m_nKlaFlagsB & ~CKla::kJahrgangLeer);
    }
    DatumUebernehmen(eintrag.Feld(24), kla.m_DatumVon, kla.m_nKlaFlagsA, CKla::kVonLeer);
    DatumUebernehmen(eintrag.Feld(25), kla.m_DatumBis, kla.m_nKlaFlagsA, CKla::kBisLeer);
    if (const std::string statistik = eintrag.Feld(10); !statistik.empty()) kla.m_strFremddaten = statistik;
}

void LehrerUebernehmen(const CEStatAbgleichEintrag& eintrag, CLe& le)
{
    if (const std::string nummer = eintrag.Feld(25); !nummer.empty()) le.m_strPersonalNr = nummer;
    DatumUebernehmen(eintrag.Feld(28), le.m_Geburtsdatum, le.m_nLeFlagsC, CLe::kGeburtLeer);
    if (const std::string adresse = eintrag.Feld(7); !adresse.empty()) {
        if (le.m_pAdresse == nullptr) le.m_pAdresse = std::make_unique<CAdresse>();
        le.m_pAdresse->m_nNummer = StrToInt64(adresse);
    }
}

void StudentUebernehmen(const CEStatAbgleichEintrag& eintrag, CStudent& student)
{
    if (const std::string name = eintrag.Feld(5); !name.empty()) student.m_strLangname = name;
    if (const std::string vorname = eintrag.Feld(20); !vorname.empty()) student.m_strVorname = vorname;
    DatumUebernehmen(eintrag.Feld(26), student.m_Geburtsdatum, student.m_nStudentFlags, CStudent::kGeburtLeer);
    if (const std::string klasse = eintrag.Feld(22); !klasse.empty()) {
        CElListe* liste = TheDaten().GetListe('K');
        CElement* gefunden = liste != nullptr ? liste->FindByName(klasse, CElListe::kNameStill) : nullptr;
        student.SetKlasse(dynamic_cast<CKla*>(gefunden));
    }
    if (const std::string geschlecht = eintrag.Feld(23); !geschlecht.empty()) {
        const bool weiblich = geschlecht == "1";
        student.m_nStudentFlags = static_cast<std::uint8_t>(
            (student.m_nStudentFlags & ~(CStudent::kMaennlich | CStudent::kWeiblich)) |
            (weiblich ? CStudent::kWeiblich : CStudent::kMaennlich));
    }
}

}  // namespace
}  // namespace estatabgleich

void CEStatAbgleichEintrag::Uebernehmen()
{
    if (m_pElement == nullptr) return;
    switch (m_cArt) {
    case 'K':
        if (auto* kla = dynamic_cast<CKla*>(m_pElement)) estatabgleich::KlasseUebernehmen(*this, *kla);
        break;
    case 'L':
        if (auto* le = dynamic_cast<CLe*>(m_pElement)) estatabgleich::LehrerUebernehmen(*this, *le);
        break;
    case 'T':
        if (auto* student = dynamic_cast<CStudent*>(m_pElement)) estatabgleich::StudentUebernehmen(*this, *student);
        break;
    default:
        break;
    }
}
