// A class's fields in the interchange record.

#include "model/abt.h"
#include "model/daten.h"
#include "model/elementimex.h"
#include "model/elliste.h"
#include "model/imexsatzkern.h"
#include "model/kla.h"
#include "model/sttafel.h"

void CKla::WriteImEx(CImExSatzKern& satz) const
{
    CElement::WriteImEx(satz);
    // A time request carries the slot in the fields of the kind's own.
    if (IstImExZeitwunsch(satz)) return;
    if ((m_nKlaFlagsB & kJahrgangLeer) == 0) satz.SetFeldInt(CKlaFeld::Jahrgang, m_nJahrgang);
    if ((m_nKlaFlagsA & kMaennlichLeer) == 0) satz.SetFeldInt(CKlaFeld::Maennlich, m_nMaennlich);
    if ((m_nKlaFlagsA & kWeiblichLeer) == 0) satz.SetFeldInt(CKlaFeld::Weiblich, m_nWeiblich);
    satz.SetFeldName(CKlaFeld::StTafel, m_pStTafel, kImExArtStTafel);
    WriteImExDatum(satz, CKlaFeld::Von, m_DatumVon, (m_nKlaFlagsA & kVonLeer) != 0);
    WriteImExDatum(satz, CKlaFeld::Bis, m_DatumBis, (m_nKlaFlagsA & kBisLeer) != 0);
    WriteImExAlias(*this, satz);
    // Field 26, the class's weekly periods of the element totals, is written
    // by the record's export walk, which reaches the values.
    if (!m_strKlassenlehrer.empty()) {
        const CElListe* lehrer = TheDaten().GetListe('L');
        const CElement* le =
            lehrer != nullptr ? const_cast<CElListe*>(lehrer)->FindByName(m_strKlassenlehrer, CElListe::kNameStill) : nullptr;
        if (le != nullptr) {
            satz.SetFeldName(CKlaFeld::Klassenlehrer, le, kImExArtLehrer);
        } else {
            satz.SetFeld(CKlaFeld::Klassenlehrer, m_strKlassenlehrer);
        }
    }
    satz.SetFeld(CKlaFeld::Hauptklasse, m_strHauptklasse);
    satz.SetFeld(CKlaFeld::Stammschule, m_strStammschule);
    satz.SetFeld(CKlaFeld::VorjahrName, m_strVorjahrName);
    satz.SetFeldName(CKlaFeld::Abteilung, m_pAbt, kImExArtAbteilung);
}

void CKla::ReadImEx(CImExSatzKern& satz)
{
    CElement::ReadImEx(satz);
    // A time request carries the slot in the fields of the kind's own.
    if (IstImExZeitwunsch(satz)) return;
    // A number that is refused keeps the value and its mark as they were.
    if (const int gelesen = satz.FeldZahlNehmen(CKlaFeld::Jahrgang, m_nJahrgang); gelesen == 0) {
        m_nKlaFlagsB &= static_cast<std::uint8_t>(~kJahrgangLeer);
    } else if (gelesen > 0) {
        m_nKlaFlagsB |= kJahrgangLeer;
    }
    const auto zahl = [&](CImExFeld n, std::int16_t& wert, std::uint8_t leer) {
        const int gelesen = satz.FeldZahlNehmen(n, wert);
        if (gelesen == 0) {
            m_nKlaFlagsA &= static_cast<std::uint8_t>(~leer);
        } else if (gelesen > 0) {
            m_nKlaFlagsA |= leer;
        }
    };
    zahl(CKlaFeld::Maennlich, m_nMaennlich, kMaennlichLeer);
    zahl(CKlaFeld::Weiblich, m_nWeiblich, kWeiblichLeer);
    if (CElement* tafel = satz.HilfsElement(kImExArtStTafel, satz.GetFeld(CKlaFeld::StTafel), CImExSatzKern::kFindenOderAnlegen);
        tafel != nullptr) {
        m_pStTafel = dynamic_cast<CStTafel*>(tafel);
        m_strStTafelName = tafel->m_strName;
    }
    const auto datum = [&](CImExFeld n, CDatum& wert, std::uint8_t leer) {
        if (ReadImExDatum(satz, n, wert)) {
            m_nKlaFlagsA &= static_cast<std::uint8_t>(~leer);
        } else if (satz.GetAblehnung().empty()) {
            m_nKlaFlagsA |= leer;
        }
    };
    datum(CKlaFeld::Von, m_DatumVon, kVonLeer);
    datum(CKlaFeld::Bis, m_DatumBis, kBisLeer);
    ReadImExAlias(*this, satz);
    if (const CElement* le = satz.HilfsElement(kImExArtLehrer, satz.GetFeld(CKlaFeld::Klassenlehrer), CImExSatzKern::kAufloesen);
        le != nullptr) {
        m_strKlassenlehrer = le->m_strName;
    }
    satz.ApplyFeld(CKlaFeld::Hauptklasse, m_strHauptklasse);
    satz.ApplyFeld(CKlaFeld::Stammschule, m_strStammschule);
    satz.ApplyFeld(CKlaFeld::VorjahrName, m_strVorjahrName);
    if (CElement* abt = satz.HilfsElement(kImExArtAbteilung, satz.GetFeld(CKlaFeld::Abteilung), CImExSatzKern::kFindenOderAnlegen);
        abt != nullptr) {
        SetSPAbteilung(abt->m_strName, dynamic_cast<CAbt*>(abt));
    }
}
