// A teacher's fields in the interchange record.

#include <cstdio>
#include <string>

#include "base/textrand.h"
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

void CLe::WriteImEx(CImExSatzKern& satz) const
{
    if (satz.GetSatzArt(0) == kImExArtLehrbefaehigung) {
        WriteImExLbef(satz);
        return;
    }
    CElement::WriteImEx(satz);
    // A time request carries the slot in the fields of the kind's own.
    if (IstImExZeitwunsch(satz)) return;
    satz.SetFeld(CLeFeld::Vorname, m_strVorname);
    satz.SetFeld(CLeFeld::Titel, m_strTitel);
    satz.SetFeld(CLeFeld::Status, m_strStatus);
    satz.SetFeld(CLeFeld::PersonalNr, m_strPersonalNr);
    satz.SetFeld(CLeFeld::Stammschule, m_strStammschule);
    satz.SetFeld(CLeFeld::EntfallGrund, m_strEntfallGrund);
    if (!m_strEmail.empty()) satz.SetFeld(CLeFeld::Email, m_strEmail);
    if (!m_strTelefon.empty()) satz.SetFeld(CLeFeld::Telefon, m_strTelefon);
    if (!m_strHandy.empty()) satz.SetFeld(CLeFeld::Handy, m_strHandy);
    if (!m_strExternId.empty()) satz.SetFeld(CLeFeld::ExternId, m_strExternId);
    constexpr std::array<CLeFeld, 3> kEinzeln{CLeFeld::Abteilung1, CLeFeld::Abteilung2, CLeFeld::Abteilung3};
    std::string alle;
    for (std::size_t i = 0; i < m_apAbt.size(); ++i) {
        if (i < kEinzeln.size()) satz.SetFeldName(kEinzeln[i], m_apAbt[i], kImExArtAbteilung);
        if (m_apAbt[i] == nullptr) continue;
        if (!alle.empty()) alle += '~';
        alle += satz.GetSuchModus(kImExArtAbteilung) != 0 ? m_apAbt[i]->m_strFremdschluessel : m_apAbt[i]->m_strName;
    }
    if (!m_apAbt.empty()) satz.SetFeld(CLeFeld::Abteilungen, alle);
    WriteImExAlias(*this, satz);
    satz.SetFeldChar(CLeFeld::Geschlecht, (m_nLeFlagsA & kMaennlich) != 0 ? '2' : (m_nLeFlagsA & kWeiblich) != 0 ? '1' : '0');
    WriteImExDatum(satz, CLeFeld::Geburtsdatum, m_Geburtsdatum, (m_nLeFlagsC & kGeburtLeer) != 0);
    WriteImExDatum(satz, CLeFeld::Eintritt, m_Eintritt, (m_nLeFlagsC & kEintrittLeer) != 0);
    WriteImExDatum(satz, CLeFeld::Austritt, m_Austritt, (m_nLeFlagsC & kAustrittLeer) != 0);
    if ((m_nGrenzFlags & kStdMinLeer) == 0) satz.SetFeldInt(CLeFeld::StdProTagMin, m_nStdProTagMin);
    if ((m_nGrenzFlags & kStdMaxLeer) == 0) satz.SetFeldInt(CLeFeld::StdProTagMax, m_nStdProTagMax);
    if ((m_nLeFlagsB & kHohlMinLeer) == 0) satz.SetFeldInt(CLeFeld::HohlMin, m_nHohlMin);
    if ((m_nLeFlagsB & kHohlMaxLeer) == 0) satz.SetFeldInt(CLeFeld::HohlMax, m_nHohlMax);
    if ((m_nGrenzFlags & kMittagMinLeer) == 0) satz.SetFeldInt(CLeFeld::MittagMin, m_nMittagMin);
    if ((m_nGrenzFlags & kMittagMaxLeer) == 0) satz.SetFeldInt(CLeFeld::MittagMax, m_nMittagMax);
    if ((m_nLeFlagsB & kFolgeLeer) == 0) satz.SetFeldInt(CLeFeld::FolgeMax, m_nFolgeMax);
    if ((m_nLeFlagsB & kWochenSollLeer) == 0) satz.SetFeld(CLeFeld::WochenSoll, Formatiert("%.3f", m_nWochenSoll * 0.001));
    if ((m_nLeFlagsB & kWochenSollMaxLeer) == 0) satz.SetFeld(CLeFeld::WochenSollMax, Formatiert("%.3f", m_nWochenSollMax * 0.001));
    if ((m_nLeFlagsB & kJahresSollLeer) == 0) satz.SetFeld(CLeFeld::JahresSoll, Formatiert("%.2f", m_nJahresSoll * 0.01));
    if ((m_nLeFlagsC & kStundensatzLeer) == 0) satz.SetFeldInt(CLeFeld::Stundensatz, m_nStundensatz);
    satz.SetFeldInt(CLeFeld::VertretungsSperre, m_nVertretungsSperre);
    // Fields 32 and 42, the teacher's value total and weekly periods of the
    // element totals, are written by the record's export walk, which
    // reaches the values.
}

void CLe::ReadImEx(CImExSatzKern& satz)
{
    if (satz.GetSatzArt(0) == kImExArtLehrbefaehigung) {
        ReadImExLbef(satz);
        return;
    }
    CElement::ReadImEx(satz);
    // A time request carries the slot in the fields of the kind's own.
    if (IstImExZeitwunsch(satz)) return;
    satz.ApplyFeld(CLeFeld::Vorname, m_strVorname);
    satz.ApplyFeld(CLeFeld::Titel, m_strTitel);
    satz.ApplyFeld(CLeFeld::Status, m_strStatus);
    satz.ApplyFeld(CLeFeld::PersonalNr, m_strPersonalNr);
    satz.ApplyFeld(CLeFeld::Stammschule, m_strStammschule);
    satz.ApplyFeld(CLeFeld::EntfallGrund, m_strEntfallGrund);
    SetFeldWennNichtLeer(satz, CLeFeld::Email, m_strEmail);
    SetFeldWennNichtLeer(satz, CLeFeld::Telefon, m_strTelefon);
    SetFeldWennNichtLeer(satz, CLeFeld::Handy, m_strHandy);
    SetFeldWennNichtLeer(satz, CLeFeld::ExternId, m_strExternId);

    // The record replaces the whole department list; a department named
    // in more than one field is entered once.
    std::vector<std::string> namen{satz.GetFeld(CLeFeld::Abteilung1), satz.GetFeld(CLeFeld::Abteilung2), satz.GetFeld(CLeFeld::Abteilung3)};
    const std::string liste = satz.GetFeld(CLeFeld::Abteilungen);
    for (int k = 1;; ++k) {
        std::string name = ImExListenEintrag(liste, k);
        if (name.empty()) break;
        namen.push_back(std::move(name));
    }
    m_apAbt.clear();
    m_aAbtNamen.clear();
    for (const std::string& name : namen) {
        auto* abt = dynamic_cast<CAbt*>(
            satz.HilfsElement(kImExArtAbteilung, Getrimmt(name), CImExSatzKern::kFindenOderAnlegen));
        if (abt == nullptr || std::ranges::find(m_apAbt, abt) != m_apAbt.end()) continue;
        m_apAbt.push_back(abt);
        m_aAbtNamen.push_back(abt->m_strName);
    }

    ReadImExAlias(*this, satz);
    switch (ReadImExGeschlecht(satz, CLeFeld::Geschlecht)) {
    case 'w':
        m_nLeFlagsA = static_cast<std::uint8_t>((m_nLeFlagsA | kWeiblich) & ~kMaennlich);
        break;
    case 'm':
        m_nLeFlagsA = static_cast<std::uint8_t>((m_nLeFlagsA | kMaennlich) & ~kWeiblich);
        break;
    default: break;
    }
    const auto datum = [&](CImExFeld n, CDatum& wert, std::uint8_t leer) {
        if (ReadImExDatum(satz, n, wert)) {
            m_nLeFlagsC &= static_cast<std::uint8_t>(~leer);
        } else if (satz.GetFeldRaw(n).size() == 1) {
            m_nLeFlagsC |= leer;
        }
    };
    datum(CLeFeld::Geburtsdatum, m_Geburtsdatum, kGeburtLeer);
    datum(CLeFeld::Eintritt, m_Eintritt, kEintrittLeer);
    datum(CLeFeld::Austritt, m_Austritt, kAustrittLeer);
    ReadImExZahl(satz, CLeFeld::StdProTagMin, m_nStdProTagMin, m_nGrenzFlags, kStdMinLeer);
    ReadImExZahl(satz, CLeFeld::StdProTagMax, m_nStdProTagMax, m_nGrenzFlags, kStdMaxLeer);
    ReadImExZahl(satz, CLeFeld::HohlMin, m_nHohlMin, m_nLeFlagsB, kHohlMinLeer);
    ReadImExZahl(satz, CLeFeld::HohlMax, m_nHohlMax, m_nLeFlagsB, kHohlMaxLeer);
    ReadImExZahl(satz, CLeFeld::MittagMin, m_nMittagMin, m_nGrenzFlags, kMittagMinLeer);
    ReadImExZahl(satz, CLeFeld::MittagMax, m_nMittagMax, m_nGrenzFlags, kMittagMaxLeer);
    ReadImExZahl(satz, CLeFeld::FolgeMax, m_nFolgeMax, m_nLeFlagsB, kFolgeLeer);
    const auto wert = [&](CImExFeld n, std::int32_t& ziel, double faktor, std::uint8_t& flags, std::uint8_t leer) {
        if (satz.FeldZahlNehmen(n, ziel, faktor) == 0) {
            flags &= static_cast<std::uint8_t>(~leer);
        }
    };
    wert(CLeFeld::WochenSoll, m_nWochenSoll, 1000.0, m_nLeFlagsB, kWochenSollLeer);
    wert(CLeFeld::WochenSollMax, m_nWochenSollMax, 1000.0, m_nLeFlagsB, kWochenSollMaxLeer);
    wert(CLeFeld::JahresSoll, m_nJahresSoll, 100.0, m_nLeFlagsB, kJahresSollLeer);
    wert(CLeFeld::Stundensatz, m_nStundensatz, 1.0, m_nLeFlagsC, kStundensatzLeer);
    std::uint8_t sperre = 0;
    if (satz.FeldZahlNehmen(CLeFeld::VertretungsSperre, sperre) == 0) {
        m_nVertretungsSperre = std::min(sperre, kSperreHoechstens);
    }
}
