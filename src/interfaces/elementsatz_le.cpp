// A teacher's fields in the interchange record.

#include <cstdio>
#include <string>
#include <utility>
#include <vector>

#include "base/textrand.h"
#include "interfaces/detail/elementsaetze.h"
#include "model/abt.h"
#include "model/elementimex.h"
#include "model/imexsatzkern.h"
#include "model/le.h"

namespace {

constexpr std::uint8_t kSperreHoechstens = 9;

std::string Formatiert(const char* format, double wert)
{
    char text[32];
    std::snprintf(text, sizeof text, format, wert);
    return text;
}

void SetFeldWennNichtLeer(const CImExSatzKern& satz, CImExFeld n, std::string& text)
{
    if (std::string wert = satz.GetFeld(n); !wert.empty()) text = std::move(wert);
}

}  // namespace

void WriteLeFelder(const CLe& le, CImExSatzKern& satz)
{
    if (satz.GetSatzArt(0) == kImExArtLehrbefaehigung) {
        WriteLbefFelder(le, satz);
        return;
    }
    WriteElFelder(le, satz);
    // A time request carries the slot in the fields of the kind's own.
    if (IstImExZeitwunsch(satz)) return;
    satz.SetFeld(CLeFeld::Vorname, le.m_strVorname);
    satz.SetFeld(CLeFeld::Titel, le.m_strTitel);
    satz.SetFeld(CLeFeld::Status, le.m_strStatus);
    satz.SetFeld(CLeFeld::PersonalNr, le.m_strPersonalNr);
    satz.SetFeld(CLeFeld::Stammschule, le.m_strStammschule);
    satz.SetFeld(CLeFeld::EntfallGrund, le.m_strEntfallGrund);
    if (!le.m_strEmail.empty()) satz.SetFeld(CLeFeld::Email, le.m_strEmail);
    if (!le.m_strTelefon.empty()) satz.SetFeld(CLeFeld::Telefon, le.m_strTelefon);
    if (!le.m_strHandy.empty()) satz.SetFeld(CLeFeld::Handy, le.m_strHandy);
    if (!le.m_strExternId.empty()) satz.SetFeld(CLeFeld::ExternId, le.m_strExternId);
    constexpr std::array<CLeFeld, 3> kEinzeln{CLeFeld::Abteilung1, CLeFeld::Abteilung2, CLeFeld::Abteilung3};
    std::string alle;
    for (std::size_t i = 0; i < le.m_apAbt.size(); ++i) {
        if (i < kEinzeln.size()) satz.SetFeldName(kEinzeln[i], le.m_apAbt[i], kImExArtAbteilung);
        if (le.m_apAbt[i] == nullptr) continue;
        if (!alle.empty()) alle += '~';
        alle += satz.GetSuchModus(kImExArtAbteilung) != 0 ? le.m_apAbt[i]->m_strFremdschluessel : le.m_apAbt[i]->m_strName;
    }
    if (!le.m_apAbt.empty()) satz.SetFeld(CLeFeld::Abteilungen, alle);
    WriteImExAlias(le, satz);
    satz.SetFeldChar(CLeFeld::Geschlecht, (le.m_nLeFlagsA & CLe::kMaennlich) != 0 ? '2' : (le.m_nLeFlagsA & CLe::kWeiblich) != 0 ? '1' : '0');
    WriteImExDatum(satz, CLeFeld::Geburtsdatum, le.m_Geburtsdatum, (le.m_nLeFlagsC & CLe::kGeburtLeer) != 0);
    WriteImExDatum(satz, CLeFeld::Eintritt, le.m_Eintritt, (le.m_nLeFlagsC & CLe::kEintrittLeer) != 0);
    WriteImExDatum(satz, CLeFeld::Austritt, le.m_Austritt, (le.m_nLeFlagsC & CLe::kAustrittLeer) != 0);
    if ((le.m_nGrenzFlags & CLe::kStdMinLeer) == 0) satz.SetFeldInt(CLeFeld::StdProTagMin, le.m_nStdProTagMin);
    if ((le.m_nGrenzFlags & CLe::kStdMaxLeer) == 0) satz.SetFeldInt(CLeFeld::StdProTagMax, le.m_nStdProTagMax);
    if ((le.m_nLeFlagsB & CLe::kHohlMinLeer) == 0) satz.SetFeldInt(CLeFeld::HohlMin, le.m_nHohlMin);
    if ((le.m_nLeFlagsB & CLe::kHohlMaxLeer) == 0) satz.SetFeldInt(CLeFeld::HohlMax, le.m_nHohlMax);
    if ((le.m_nGrenzFlags & CLe::kMittagMinLeer) == 0) satz.SetFeldInt(CLeFeld::MittagMin, le.m_nMittagMin);
    if ((le.m_nGrenzFlags & CLe::kMittagMaxLeer) == 0) satz.SetFeldInt(CLeFeld::MittagMax, le.m_nMittagMax);
    if ((le.m_nLeFlagsB & CLe::kFolgeLeer) == 0) satz.SetFeldInt(CLeFeld::FolgeMax, le.m_nFolgeMax);
    if ((le.m_nLeFlagsB & CLe::kWochenSollLeer) == 0) satz.SetFeld(CLeFeld::WochenSoll, Formatiert("%.3f", le.m_nWochenSoll * 0.001));
    if ((le.m_nLeFlagsB & CLe::kWochenSollMaxLeer) == 0) satz.SetFeld(CLeFeld::WochenSollMax, Formatiert("%.3f", le.m_nWochenSollMax * 0.001));
    if ((le.m_nLeFlagsB & CLe::kJahresSollLeer) == 0) satz.SetFeld(CLeFeld::JahresSoll, Formatiert("%.2f", le.m_nJahresSoll * 0.01));
    if ((le.m_nLeFlagsC & CLe::kStundensatzLeer) == 0) satz.SetFeldInt(CLeFeld::Stundensatz, le.m_nStundensatz);
    satz.SetFeldInt(CLeFeld::VertretungsSperre, le.m_nVertretungsSperre);
    // Fields 32 and 42, the teacher's value total and weekly periods of the
    // element totals, are written by the record's export walk, which
    // reaches the values.
}

void ReadLeFelder(CLe& le, CImExSatzKern& satz)
{
    if (satz.GetSatzArt(0) == kImExArtLehrbefaehigung) {
        ReadLbefFelder(le, satz);
        return;
    }
    ReadElFelder(le, satz);
    // A time request carries the slot in the fields of the kind's own.
    if (IstImExZeitwunsch(satz)) return;
    satz.ApplyFeld(CLeFeld::Vorname, le.m_strVorname);
    satz.ApplyFeld(CLeFeld::Titel, le.m_strTitel);
    satz.ApplyFeld(CLeFeld::Status, le.m_strStatus);
    satz.ApplyFeld(CLeFeld::PersonalNr, le.m_strPersonalNr);
    satz.ApplyFeld(CLeFeld::Stammschule, le.m_strStammschule);
    satz.ApplyFeld(CLeFeld::EntfallGrund, le.m_strEntfallGrund);
    SetFeldWennNichtLeer(satz, CLeFeld::Email, le.m_strEmail);
    SetFeldWennNichtLeer(satz, CLeFeld::Telefon, le.m_strTelefon);
    SetFeldWennNichtLeer(satz, CLeFeld::Handy, le.m_strHandy);
    SetFeldWennNichtLeer(satz, CLeFeld::ExternId, le.m_strExternId);

    // The record replaces the whole department list; a department named
    // in more than one field is entered once.
    std::vector<std::pair<CLeFeld, std::string>> namen;
    for (const CLeFeld n : {CLeFeld::Abteilung1, CLeFeld::Abteilung2, CLeFeld::Abteilung3}) namen.emplace_back(n, satz.GetFeld(n));
    const std::string liste = satz.GetFeld(CLeFeld::Abteilungen);
    for (int k = 1;; ++k) {
        std::string name = ImExListenEintrag(liste, k);
        if (name.empty()) break;
        namen.emplace_back(CLeFeld::Abteilungen, std::move(name));
    }
    le.m_apAbt.clear();
    le.m_aAbtNamen.clear();
    for (const auto& [feld, name] : namen) {
        auto* abt = dynamic_cast<CAbt*>(
            satz.HilfsElementAus(kImExArtAbteilung, feld, Getrimmt(name), CImExSatzKern::kFindenOderAnlegen));
        if (abt == nullptr || std::ranges::find(le.m_apAbt, abt) != le.m_apAbt.end()) continue;
        le.m_apAbt.push_back(abt);
        le.m_aAbtNamen.push_back(abt->m_strName);
    }

    ReadImExAlias(le, satz);
    switch (ReadImExGeschlecht(satz, CLeFeld::Geschlecht)) {
    case 'w':
        le.m_nLeFlagsA = static_cast<std::uint8_t>((le.m_nLeFlagsA | CLe::kWeiblich) & ~CLe::kMaennlich);
        break;
    case 'm':
        le.m_nLeFlagsA = static_cast<std::uint8_t>((le.m_nLeFlagsA | CLe::kMaennlich) & ~CLe::kWeiblich);
        break;
    default: break;
    }
    const auto datum = [&](CImExFeld n, CDatum& wert, std::uint8_t leer) {
        if (ReadImExDatum(satz, n, wert)) {
            le.m_nLeFlagsC &= static_cast<std::uint8_t>(~leer);
        } else if (satz.GetFeldRaw(n).size() == 1) {
            le.m_nLeFlagsC |= leer;
        }
    };
    datum(CLeFeld::Geburtsdatum, le.m_Geburtsdatum, CLe::kGeburtLeer);
    datum(CLeFeld::Eintritt, le.m_Eintritt, CLe::kEintrittLeer);
    datum(CLeFeld::Austritt, le.m_Austritt, CLe::kAustrittLeer);
    ReadImExZahl(satz, CLeFeld::StdProTagMin, le.m_nStdProTagMin, le.m_nGrenzFlags, CLe::kStdMinLeer);
    ReadImExZahl(satz, CLeFeld::StdProTagMax, le.m_nStdProTagMax, le.m_nGrenzFlags, CLe::kStdMaxLeer);
    ReadImExZahl(satz, CLeFeld::HohlMin, le.m_nHohlMin, le.m_nLeFlagsB, CLe::kHohlMinLeer);
    ReadImExZahl(satz, CLeFeld::HohlMax, le.m_nHohlMax, le.m_nLeFlagsB, CLe::kHohlMaxLeer);
    ReadImExZahl(satz, CLeFeld::MittagMin, le.m_nMittagMin, le.m_nGrenzFlags, CLe::kMittagMinLeer);
    ReadImExZahl(satz, CLeFeld::MittagMax, le.m_nMittagMax, le.m_nGrenzFlags, CLe::kMittagMaxLeer);
    ReadImExZahl(satz, CLeFeld::FolgeMax, le.m_nFolgeMax, le.m_nLeFlagsB, CLe::kFolgeLeer);
    const auto wert = [&](CImExFeld n, std::int32_t& ziel, double faktor, std::uint8_t& flags, std::uint8_t leer) {
        if (satz.FeldZahlNehmen(n, ziel, faktor) == 0) {
            flags &= static_cast<std::uint8_t>(~leer);
        }
    };
    wert(CLeFeld::WochenSoll, le.m_nWochenSoll, 1000.0, le.m_nLeFlagsB, CLe::kWochenSollLeer);
    wert(CLeFeld::WochenSollMax, le.m_nWochenSollMax, 1000.0, le.m_nLeFlagsB, CLe::kWochenSollMaxLeer);
    wert(CLeFeld::JahresSoll, le.m_nJahresSoll, 100.0, le.m_nLeFlagsB, CLe::kJahresSollLeer);
    wert(CLeFeld::Stundensatz, le.m_nStundensatz, 1.0, le.m_nLeFlagsC, CLe::kStundensatzLeer);
    std::uint8_t sperre = 0;
    if (satz.FeldZahlNehmen(CLeFeld::VertretungsSperre, sperre) == 0) {
        le.m_nVertretungsSperre = std::min(sperre, kSperreHoechstens);
    }
}
