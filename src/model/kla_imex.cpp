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
    if ((m_nKlaFlagsB & kJahrgangLeer) == 0) satz.SetFeldInt(20, m_nJahrgang);
    if ((m_nKlaFlagsA & kMaennlichLeer) == 0) satz.SetFeldInt(22, m_nMaennlich);
    if ((m_nKlaFlagsA & kWeiblichLeer) == 0) satz.SetFeldInt(23, m_nWeiblich);
    satz.SetFeldName(21, m_pStTafel, kImExArtStTafel);
    WriteImExDatum(satz, 24, m_DatumVon, (m_nKlaFlagsA & kVonLeer) != 0);
    WriteImExDatum(satz, 25, m_DatumBis, (m_nKlaFlagsA & kBisLeer) != 0);
    WriteImExAlias(*this, satz);
    // Field 26, the class's weekly periods of the element totals, is written
    // by the record's export walk, which reaches the values.
    if (!m_strKlassenlehrer.empty()) {
        const CElListe* lehrer = TheDaten().GetListe('L');
        const CElement* le =
            lehrer != nullptr ? const_cast<CElListe*>(lehrer)->FindByName(m_strKlassenlehrer, CElListe::kNameStill) : nullptr;
        if (le != nullptr) {
            satz.SetFeldName(27, le, kImExArtLehrer);
        } else {
            satz.SetFeld(27, m_strKlassenlehrer);
        }
    }
    satz.SetFeld(28, m_strHauptklasse);
    satz.SetFeld(29, m_strStammschule);
    satz.SetFeld(31, m_strVorjahrName);
    satz.SetFeldName(14, m_pAbt, kImExArtAbteilung);
}

void CKla::ReadImEx(CImExSatzKern& satz)
{
    CElement::ReadImEx(satz);
    // A time request carries the slot in the fields of the kind's own.
    if (IstImExZeitwunsch(satz)) return;
    // A number that is refused keeps the value and its mark as they were.
    if (const int gelesen = satz.FeldZahlNehmen(20, m_nJahrgang); gelesen == 0) {
        m_nKlaFlagsB &= static_cast<std::uint8_t>(~kJahrgangLeer);
    } else if (gelesen > 0) {
        m_nKlaFlagsB |= kJahrgangLeer;
    }
    const auto zahl = [&](int n, std::int16_t& wert, std::uint8_t leer) {
        const int gelesen = satz.FeldZahlNehmen(n, wert);
        if (gelesen == 0) {
            m_nKlaFlagsA &= static_cast<std::uint8_t>(~leer);
        } else if (gelesen > 0) {
            m_nKlaFlagsA |= leer;
        }
    };
    zahl(22, m_nMaennlich, kMaennlichLeer);
    zahl(23, m_nWeiblich, kWeiblichLeer);
    if (CElement* tafel = satz.HilfsElement(kImExArtStTafel, satz.GetFeld(21), CImExSatzKern::kFindenOderAnlegen);
        tafel != nullptr) {
        m_pStTafel = dynamic_cast<CStTafel*>(tafel);
        m_strStTafelName = tafel->m_strName;
    }
    const auto datum = [&](int n, CDatum& wert, std::uint8_t leer) {
        if (ReadImExDatum(satz, n, wert)) {
            m_nKlaFlagsA &= static_cast<std::uint8_t>(~leer);
        } else if (satz.GetAblehnung().empty()) {
            m_nKlaFlagsA |= leer;
        }
    };
    datum(24, m_DatumVon, kVonLeer);
    datum(25, m_DatumBis, kBisLeer);
    ReadImExAlias(*this, satz);
    if (const CElement* le = satz.HilfsElement(kImExArtLehrer, satz.GetFeld(27), CImExSatzKern::kAufloesen);
        le != nullptr) {
        m_strKlassenlehrer = le->m_strName;
    }
    satz.ApplyFeld(28, m_strHauptklasse);
    satz.ApplyFeld(29, m_strStammschule);
    satz.ApplyFeld(31, m_strVorjahrName);
    if (CElement* abt = satz.HilfsElement(kImExArtAbteilung, satz.GetFeld(14), CImExSatzKern::kFindenOderAnlegen);
        abt != nullptr) {
        SetSPAbteilung(abt->m_strName, dynamic_cast<CAbt*>(abt));
    }
}
