#include "timetable/stpoeffnen.h"

#include <algorithm>
#include <array>

#include "base/progmodus.h"
#include "document/fenster.h"
#include "model/daten.h"
#include "model/elliste.h"
#include "timetable/stp.h"
#include "timetable/stpliste.h"

namespace {

bool& StpMenueNeuMarke()
{
    static bool neu = false;
    return neu;
}

// Copies one standard bit of the format onto another.
void StpStandardBitKopieren(CStp& stp, std::uint32_t von, std::uint32_t nach)
{
    stp.SetFlag(nach, stp.HatFlag(von));
}

}  // namespace

void SetStpMenueNeu(bool neu) { StpMenueNeuMarke() = neu; }

bool IsStpMenueNeu() { return StpMenueNeuMarke(); }

CStp* FindStpByKind(char art, std::string_view name, int nummer)
{
    for (CStp* stp : GetStpListe()) {
        if (art != ' ' && stp->m_cArt != art) continue;
        if (nummer != 0) {
            if (stp->m_nMenueNummer == nummer && (stp->m_nZeitOptionen & CStp::kZeitOptionListe) != 0) return stp;
        } else if (name.empty()) {
            if (stp->HatFlag(CStp::kStandard)) return stp;
        } else if (stp->m_strName == name) {
            return stp;
        }
    }
    return nullptr;
}

void OpenStp(char art, std::string_view name, int nummer)
{
    CDaten& daten = TheDaten();
    if (art == 'T') {
        const CElListe* studenten = daten.GetListe('T');
        if (studenten == nullptr || studenten->GetSize() == 0) return;
    }
    daten.UpdateChangedLists();
    if (art != ' ') {
        const CElListe* liste = daten.GetListe(art);
        if (liste == nullptr || !liste->CheckNichtLeer()) return;
    }
    CStp* stp = FindStpByKind(art, name, nummer);
    if (stp == nullptr) {
        if (art != 'T') return;
        // A student timetable in the class format: its first layout shows
        // the first student.
        stp = FindStpByKind('K', name, nummer);
        if (stp == nullptr) return;
        stp->SetFlag(CStp::kEinmalStudenten, true);
        stp->m_nFixierung = 1;
    } else if (art != ' ') {
        stp->m_nFixierung = 1;
    }
    stp->Open(0);
    stp->SetFlag(CStp::kEinmalStudenten, false);
}

int SetStandardBits(char art, int optionen)
{
    using namespace stpoeffnen;
    const bool light = CProgModus::IsLightModus();
    int anzahl = 0;
    for (CStp* stp : GetStpListe()) {
        StpMenueNeuMarke() = true;
        if (stp->m_cArt != art) continue;
        if ((optionen & kSichereNormal) != 0) StpStandardBitKopieren(*stp, CStp::kStandard, CStp::kStandardNormal);
        if ((optionen & kSichereMinuten) != 0) StpStandardBitKopieren(*stp, CStp::kStandard, CStp::kStandardMinuten);
        if ((optionen & kSichereVertretung) != 0 && !light) {
            StpStandardBitKopieren(*stp, CStp::kStandard, CStp::kStandardVertretung);
        }
        if ((optionen & kHoleNormal) != 0) StpStandardBitKopieren(*stp, CStp::kStandardNormal, CStp::kStandard);
        if ((optionen & kHoleMinuten) != 0) StpStandardBitKopieren(*stp, CStp::kStandardMinuten, CStp::kStandard);
        if ((optionen & kHoleVertretung) != 0 && !light) {
            StpStandardBitKopieren(*stp, CStp::kStandardVertretung, CStp::kStandard);
        }
        const bool gezaehlt = ((optionen & kZaehleStandard) == 0 || stp->HatFlag(CStp::kStandard)) &&
                              ((optionen & kZaehleNormal) == 0 || stp->HatFlag(CStp::kStandardNormal)) &&
                              ((optionen & kZaehleMinuten) == 0 || stp->HatFlag(CStp::kStandardMinuten)) &&
                              ((optionen & kZaehleVertretung) == 0 || stp->HatFlag(CStp::kStandardVertretung));
        if (gezaehlt) ++anzahl;
    }
    return anzahl;
}

void SwitchStandardFormats(int optionen)
{
    using namespace stpoeffnen;
    for (const char art : std::array{'K', 'L', 'R', 'T'}) {
        if ((optionen & kNormalModus) != 0) SetStandardBits(art, kHoleNormal);
        if ((optionen & kMinutenModus) != 0) SetStandardBits(art, kHoleMinuten);
        if ((optionen & kVertretungsModus) != 0) SetStandardBits(art, kHoleVertretung);
        if ((optionen & kNachLesen) != 0) {
            SetStandardBits(art, kZaehleStandard);
            // A saved set no format of the kind has starts as the current
            // standard.
            if (SetStandardBits(art, kZaehleNormal) == 0) SetStandardBits(art, kSichereNormal);
            if (SetStandardBits(art, kZaehleMinuten) == 0) SetStandardBits(art, kSichereMinuten);
            if (SetStandardBits(art, kZaehleVertretung) == 0) SetStandardBits(art, kSichereVertretung);
        }
    }
}

std::string StpNameEindeutig(std::string name, const std::vector<std::string>& vorher)
{
    // Every round makes a name not made before, so a free one is reached.
    while (std::find(vorher.begin(), vorher.end(), name) != vorher.end()) {
        const char letztes = name.empty() ? '\0' : name.back();
        if ((letztes >= 'A' && letztes <= 'Y') || (letztes >= 'a' && letztes <= 'y') || (letztes >= '0' && letztes <= '8')) {
            name.back() = static_cast<char>(letztes + 1);
        } else {
            name += '0';
        }
    }
    return name;
}

std::vector<std::pair<int, std::string>> AppendStpFormats(int von, int bis)
{
    std::vector<std::string> namen;
    std::vector<std::pair<int, std::string>> eintraege;
    int naechste = von;
    for (CStp* stp : GetStpListe()) {
        stp->m_strName = StpNameEindeutig(stp->m_strName, namen);
        namen.push_back(stp->m_strName);
        const bool angeboten = (stp->m_nZeitOptionen & CStp::kZeitOptionListe) != 0 &&
                               (stp->m_nFlags & CFenster::kAusgeschlossen) == 0;
        if (angeboten && naechste <= bis) {
            stp->m_nMenueNummer = naechste++;
            eintraege.emplace_back(stp->m_nMenueNummer, stp->m_strName);
        } else {
            // A stale number would make its command open this format.
            stp->m_nMenueNummer = 0;
        }
    }
    SetStpMenueNeu(false);
    return eintraege;
}
