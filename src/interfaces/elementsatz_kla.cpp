// A class's fields in the interchange record.

#include "interfaces/detail/elementsaetze.h"
#include "model/abt.h"
#include "model/daten.h"
#include "model/elementimex.h"
#include "model/elliste.h"
#include "model/imexsatzkern.h"
#include "model/kla.h"
#include "model/sttafel.h"

void WriteKlaFelder(const CKla& kla, CImExSatzKern& satz)
{
    WriteElFelder(kla, satz);
    // A time request carries the slot in the fields of the kind's own.
    if (IstImExZeitwunsch(satz)) return;
    if ((kla.m_nKlaFlagsB & CKla::kJahrgangLeer) == 0) satz.SetFeldInt(CKlaFeld::Jahrgang, kla.m_nJahrgang);
    if ((kla.m_nKlaFlagsA & CKla::kMaennlichLeer) == 0) satz.SetFeldInt(CKlaFeld::Maennlich, kla.m_nMaennlich);
    if ((kla.m_nKlaFlagsA & CKla::kWeiblichLeer) == 0) satz.SetFeldInt(CKlaFeld::Weiblich, kla.m_nWeiblich);
    satz.SetFeldName(CKlaFeld::StTafel, kla.m_pStTafel, kImExArtStTafel);
    WriteImExDatum(satz, CKlaFeld::Von, kla.m_DatumVon, (kla.m_nKlaFlagsA & CKla::kVonLeer) != 0);
    WriteImExDatum(satz, CKlaFeld::Bis, kla.m_DatumBis, (kla.m_nKlaFlagsA & CKla::kBisLeer) != 0);
    WriteImExAlias(kla, satz);
    // Field 26, the class's weekly periods of the element totals, is written
    // by the record's export walk, which reaches the values.
    if (!kla.m_strKlassenlehrer.empty()) {
        const CElListe* lehrer = TheDaten().GetListe('L');
        const CElement* le =
            lehrer != nullptr ? const_cast<CElListe*>(lehrer)->FindByName(kla.m_strKlassenlehrer, CElListe::kNameStill) : nullptr;
        if (le != nullptr) {
            satz.SetFeldName(CKlaFeld::Klassenlehrer, le, kImExArtLehrer);
        } else {
            satz.SetFeld(CKlaFeld::Klassenlehrer, kla.m_strKlassenlehrer);
        }
    }
    satz.SetFeld(CKlaFeld::Hauptklasse, kla.m_strHauptklasse);
    satz.SetFeld(CKlaFeld::Stammschule, kla.m_strStammschule);
    satz.SetFeld(CKlaFeld::VorjahrName, kla.m_strVorjahrName);
    satz.SetFeldName(CKlaFeld::Abteilung, kla.m_pAbt, kImExArtAbteilung);
}

void ReadKlaFelder(CKla& kla, CImExSatzKern& satz)
{
    ReadElFelder(kla, satz);
    // A time request carries the slot in the fields of the kind's own.
    if (IstImExZeitwunsch(satz)) return;
    // A number that is refused keeps the value and its mark as they were.
    if (const int gelesen = satz.FeldZahlNehmen(CKlaFeld::Jahrgang, kla.m_nJahrgang); gelesen == 0) {
        kla.m_nKlaFlagsB &= static_cast<std::uint8_t>(~CKla::kJahrgangLeer);
    } else if (gelesen > 0) {
        kla.m_nKlaFlagsB |= CKla::kJahrgangLeer;
    }
    const auto zahl = [&](CImExFeld n, std::int16_t& wert, std::uint8_t leer) {
        const int gelesen = satz.FeldZahlNehmen(n, wert);
        if (gelesen == 0) {
            kla.m_nKlaFlagsA &= static_cast<std::uint8_t>(~leer);
        } else if (gelesen > 0) {
            kla.m_nKlaFlagsA |= leer;
        }
    };
    zahl(CKlaFeld::Maennlich, kla.m_nMaennlich, CKla::kMaennlichLeer);
    zahl(CKlaFeld::Weiblich, kla.m_nWeiblich, CKla::kWeiblichLeer);
    if (CElement* tafel = satz.HilfsElementAus(kImExArtStTafel, CKlaFeld::StTafel, CImExSatzKern::kFindenOderAnlegen);
        tafel != nullptr) {
        kla.m_pStTafel = dynamic_cast<CStTafel*>(tafel);
        kla.m_strStTafelName = tafel->m_strName;
    }
    const auto datum = [&](CImExFeld n, CDatum& wert, std::uint8_t leer) {
        if (ReadImExDatum(satz, n, wert)) {
            kla.m_nKlaFlagsA &= static_cast<std::uint8_t>(~leer);
        } else if (satz.GetAblehnung().empty()) {
            kla.m_nKlaFlagsA |= leer;
        }
    };
    datum(CKlaFeld::Von, kla.m_DatumVon, CKla::kVonLeer);
    datum(CKlaFeld::Bis, kla.m_DatumBis, CKla::kBisLeer);
    ReadImExAlias(kla, satz);
    if (const CElement* le = satz.HilfsElementAus(kImExArtLehrer, CKlaFeld::Klassenlehrer, CImExSatzKern::kAufloesen);
        le != nullptr) {
        kla.m_strKlassenlehrer = le->m_strName;
    }
    satz.ApplyFeld(CKlaFeld::Hauptklasse, kla.m_strHauptklasse);
    satz.ApplyFeld(CKlaFeld::Stammschule, kla.m_strStammschule);
    satz.ApplyFeld(CKlaFeld::VorjahrName, kla.m_strVorjahrName);
    if (CElement* abt = satz.HilfsElementAus(kImExArtAbteilung, CKlaFeld::Abteilung, CImExSatzKern::kFindenOderAnlegen);
        abt != nullptr) {
        kla.SetSPAbteilung(abt->m_strName, dynamic_cast<CAbt*>(abt));
    }
}
