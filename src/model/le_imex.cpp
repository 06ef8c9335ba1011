// A teacher's fields in the interchange record.

#include <cstdio>
#include <string>

#include "base/textrand.h"
#include "model/abt.h"
#include "model/elementimex.h"
#include "model/imexsatzkern.h"
#include "model/le.h"

namespace {

constexpr int kFeldAbteilungen = 43;
constexpr std::uint8_t kSperreHoechstens = 9;

std::string Formatiert(const char* format, double wert)
{
    char text[32];
    std::snprintf(text, sizeof text, format, wert);
    return text;
}

void SetFeldWennNichtLeer(const CImExSatzKern& satz, int n, std::string& text)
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
    satz.SetFeld(20, m_strVorname);
    satz.SetFeld(21, m_strTitel);
    satz.SetFeld(24, m_strStatus);
    satz.SetFeld(25, m_strPersonalNr);
    satz.SetFeld(27, m_strStammschule);
    satz.SetFeld(29, m_strEntfallGrund);
    if (!m_strEmail.empty()) satz.SetFeld(44, m_strEmail);
    if (!m_strTelefon.empty()) satz.SetFeld(47, m_strTelefon);
    if (!m_strHandy.empty()) satz.SetFeld(48, m_strHandy);
    if (!m_strExternId.empty()) satz.SetFeld(49, m_strExternId);
    constexpr std::array<int, 3> kEinzeln{14, 22, 23};
    std::string alle;
    for (std::size_t i = 0; i < m_apAbt.size(); ++i) {
        if (i < kEinzeln.size()) satz.SetFeldName(kEinzeln[i], m_apAbt[i], kImExArtAbteilung);
        if (m_apAbt[i] == nullptr) continue;
        if (!alle.empty()) alle += '~';
        alle += satz.GetSuchModus(kImExArtAbteilung) != 0 ? m_apAbt[i]->m_strFremdschluessel : m_apAbt[i]->m_strName;
    }
    if (!m_apAbt.empty()) satz.SetFeld(kFeldAbteilungen, alle);
    WriteImExAlias(*this, satz);
    satz.SetFeldChar(26, (m_nLeFlagsA & kMaennlich) != 0 ? '2' : (m_nLeFlagsA & kWeiblich) != 0 ? '1' : '0');
    WriteImExDatum(satz, 28, m_Geburtsdatum, (m_nLeFlagsC & kGeburtLeer) != 0);
    WriteImExDatum(satz, 40, m_Eintritt, (m_nLeFlagsC & kEintrittLeer) != 0);
    WriteImExDatum(satz, 41, m_Austritt, (m_nLeFlagsC & kAustrittLeer) != 0);
    if ((m_nGrenzFlags & kStdMinLeer) == 0) satz.SetFeldInt(33, m_nStdProTagMin);
    if ((m_nGrenzFlags & kStdMaxLeer) == 0) satz.SetFeldInt(34, m_nStdProTagMax);
    if ((m_nLeFlagsB & kHohlMinLeer) == 0) satz.SetFeldInt(35, m_nHohlMin);
    if ((m_nLeFlagsB & kHohlMaxLeer) == 0) satz.SetFeldInt(36, m_nHohlMax);
    if ((m_nGrenzFlags & kMittagMinLeer) == 0) satz.SetFeldInt(37, m_nMittagMin);
    if ((m_nGrenzFlags & kMittagMaxLeer) == 0) satz.SetFeldInt(38, m_nMittagMax);
    if ((m_nLeFlagsB & kFolgeLeer) == 0) satz.SetFeldInt(39, m_nFolgeMax);
    if ((m_nLeFlagsB & kWochenSollLeer) == 0) satz.SetFeld(30, Formatiert("%.3f", m_nWochenSoll * 0.001));
    if ((m_nLeFlagsB & kWochenSollMaxLeer) == 0) satz.SetFeld(45, Formatiert("%.3f", m_nWochenSollMax * 0.001));
    if ((m_nLeFlagsB & kJahresSollLeer) == 0) satz.SetFeld(31, Formatiert("%.2f", m_nJahresSoll * 0.01));
    if ((m_nLeFlagsC & kStundensatzLeer) == 0) satz.SetFeldInt(50, m_nStundensatz);
    satz.SetFeldInt(46, m_nVertretungsSperre);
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
    satz.ApplyFeld(20, m_strVorname);
    satz.ApplyFeld(21, m_strTitel);
    satz.ApplyFeld(24, m_strStatus);
    satz.ApplyFeld(25, m_strPersonalNr);
    satz.ApplyFeld(27, m_strStammschule);
    satz.ApplyFeld(29, m_strEntfallGrund);
    SetFeldWennNichtLeer(satz, 44, m_strEmail);
    SetFeldWennNichtLeer(satz, 47, m_strTelefon);
    SetFeldWennNichtLeer(satz, 48, m_strHandy);
    SetFeldWennNichtLeer(satz, 49, m_strExternId);

    // The record replaces the whole department list; a department named
    // in more than one field is entered once.
    std::vector<std::string> namen{satz.GetFeld(14), satz.GetFeld(22), satz.GetFeld(23)};
    const std::string liste = satz.GetFeld(kFeldAbteilungen);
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
    switch (ReadImExGeschlecht(satz, 26)) {
    case 'w':
        m_nLeFlagsA = static_cast<std::uint8_t>((m_nLeFlagsA | kWeiblich) & ~kMaennlich);
        break;
    case 'm':
        m_nLeFlagsA = static_cast<std::uint8_t>((m_nLeFlagsA | kMaennlich) & ~kWeiblich);
        break;
    default: break;
    }
    const auto datum = [&](int n, CDatum& wert, std::uint8_t leer) {
        if (ReadImExDatum(satz, n, wert)) {
            m_nLeFlagsC &= static_cast<std::uint8_t>(~leer);
        } else if (satz.GetFeldRaw(n).size() == 1) {
            m_nLeFlagsC |= leer;
        }
    };
    datum(28, m_Geburtsdatum, kGeburtLeer);
    datum(40, m_Eintritt, kEintrittLeer);
    datum(41, m_Austritt, kAustrittLeer);
    ReadImExZahl(satz, 33, m_nStdProTagMin, m_nGrenzFlags, kStdMinLeer);
    ReadImExZahl(satz, 34, m_nStdProTagMax, m_nGrenzFlags, kStdMaxLeer);
    ReadImExZahl(satz, 35, m_nHohlMin, m_nLeFlagsB, kHohlMinLeer);
    ReadImExZahl(satz, 36, m_nHohlMax, m_nLeFlagsB, kHohlMaxLeer);
    ReadImExZahl(satz, 37, m_nMittagMin, m_nGrenzFlags, kMittagMinLeer);
    ReadImExZahl(satz, 38, m_nMittagMax, m_nGrenzFlags, kMittagMaxLeer);
    ReadImExZahl(satz, 39, m_nFolgeMax, m_nLeFlagsB, kFolgeLeer);
    const auto wert = [&](int n, std::int32_t& ziel, double faktor, std::uint8_t& flags, std::uint8_t leer) {
        if (satz.FeldZahlNehmen(n, ziel, faktor) == 0) {
            flags &= static_cast<std::uint8_t>(~leer);
        }
    };
    wert(30, m_nWochenSoll, 1000.0, m_nLeFlagsB, kWochenSollLeer);
    wert(45, m_nWochenSollMax, 1000.0, m_nLeFlagsB, kWochenSollMaxLeer);
    wert(31, m_nJahresSoll, 100.0, m_nLeFlagsB, kJahresSollLeer);
    wert(50, m_nStundensatz, 1.0, m_nLeFlagsC, kStundensatzLeer);
    std::uint8_t sperre = 0;
    if (satz.FeldZahlNehmen(46, sperre) == 0) {
        m_nVertretungsSperre = std::min(sperre, kSperreHoechstens);
    }
}
