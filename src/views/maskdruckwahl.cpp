#include "views/maskdruckwahl.h"

#include <algorithm>
#include <utility>

#include "base/werteinstellungen.h"
#include "base/progmodus.h"
#include "base/programm.h"
#include "base/texttabelle.h"
#include "model/daten.h"
#include "model/schule.h"
#include "views/mask0.h"
#include "views/maske.h"

namespace {

struct CMaskDruckDialogHaken {
    using Typ = MaskDruckDialogFn;
};

MaskDruckDialogFn& MaskDruckDialogFunktion()
{
    return TheDienste().Wert<CMaskDruckDialogHaken>();
}

bool IstLightVertretung(const CMask0& maske, const CMaskDruckUmfeld& umfeld)
{
    return umfeld.bLight && maske.GetTyp() == masktyp::kVt;
}

}  // namespace

std::string MaskDruckListArtText(int art)
{
    using namespace maskdruckart;
    switch (art) {
    case kDatenfelder: return LinguaText(21007, 1);
    case kStundenwuensche: return LinguaText(21007, 2);
    case kTageswuensche: return LinguaText(21007, 5);
    case kKlassenlehrerWuensche: return LinguaText(21011, 3);
    case kLehrerteams: return LinguaText(21007, 4);
    case kZusatzwuensche: return LinguaText(16504, 1);
    case kWochenSoll: return LinguaText(21007, 8) + " - " + LinguaText(6076, 1);
    case kWochenIst: return LinguaText(21007, 8) + " - " + LinguaText(6076, 2);
    case kStundenplan: return LinguaText(8002, 1);
    case kWertKorrektur: return LinguaText(22160, 1);
    case kMonatsabrechnung: return LinguaText(21007, 6);
    case kWochenwerte: return LinguaText(22158, 1);
    case kLehrbefaehigung: return LinguaText(11002, 2);
    case kKvTov: return "kv-Tov";
    case kSchulbilanz: return LinguaText(21007, 7);
    case kMehrarbeit: return LinguaText(21009, 1);
    case kLehrerDerKlasse: return LinguaText(21011, 2);
    case kJahresarbeit: return LinguaText(21129, 1);
    default: return {};
    }
}

CMaskDruckWerte& TheMaskDruckWerte() { return TheSchule().Teil<CMaskDruckWerte>(); }

CMaskDruckUmfeld AktuellesMaskDruckUmfeld()
{
    CMaskDruckUmfeld umfeld;
    umfeld.bLight = CProgModus::IsLightModus();
    umfeld.strLand = TheDaten().GetLandCode();
    // The school option for annual working time: bit 0x20 of the value
    // settings.
    umfeld.bJahresarbeit = GetWertEinstellungen().Hat(WertEinstellungen::kJahreswerte);
    return umfeld;
}

std::vector<CListArtEintrag> MaskDruckListArten(CMask0& maske, const CMaskDruckUmfeld& umfeld)
{
    using namespace maskdruckart;
    std::vector<int> arten;
    const std::uint16_t typ = maske.GetTyp();
    const char art = typ == masktyp::kLR ? maske.m_cMaskArt : maske.m_cArt;
    if (typ == masktyp::kVt) {
        if (!umfeld.bLight) return {};
        return {{1, LinguaText(6030, 1)}, {2, LinguaText(6031, 1)}};
    }
    if (typ == masktyp::kAb || typ == masktyp::kWv) return {};
    if (typ == masktyp::kUn) {
        arten = {kDatenfelder, kStundenwuensche};
        if (art == 'L' && umfeld.strLand == "LU") arten.push_back(kKvTov);
        if (art != 'F' && !maske.HatOption('A')) {
            arten.push_back(kWochenSoll);
            arten.push_back(kWochenIst);
        }
    } else {
        arten = {kDatenfelder};
        if (art == 'K' || art == 'L' || art == 'F' || art == 'R') arten.push_back(kStundenwuensche);
        if (art == 'K' || art == 'L') arten.push_back(kTageswuensche);
        const bool voll = !umfeld.bLight;
        switch (art) {
        case 'F':
            if (voll) arten.push_back(kLehrbefaehigung);
            arten.push_back(kStundenplan);
            break;
        case 'K':
            arten.insert(arten.end(), {kZusatzwuensche, kKlassenlehrerWuensche, kLehrerDerKlasse});
            break;
        case 'L':
            arten.push_back(kZusatzwuensche);
            if (voll) {
                arten.push_back(umfeld.strLand == "AT" ? kSchulbilanz : kMonatsabrechnung);
                arten.insert(arten.end(), {kLehrerteams, kLehrbefaehigung, kWochenwerte, kMehrarbeit, kWertKorrektur});
            }
            if (umfeld.bJahresarbeit) arten.push_back(kJahresarbeit);
            break;
        default: break;
        }
        // The table's order for teachers: 20 before 5, 16 after 17.
        if (art == 'L' && !umfeld.bLight && umfeld.strLand != "AT") {
            arten.erase(std::find(arten.begin(), arten.end(), kMonatsabrechnung));
            arten.insert(std::find(arten.begin(), arten.end(), kMehrarbeit), kMonatsabrechnung);
        }
    }
    std::vector<CListArtEintrag> eintraege;
    for (const int a : arten) eintraege.push_back({a, MaskDruckListArtText(a)});
    return eintraege;
}

int MaskDruckVorwahl(CMask0& maske, const std::vector<CListArtEintrag>& arten, const CMaskDruckUmfeld& umfeld)
{
    if (arten.empty()) return -1;
    int gesucht = maskdruckart::kDatenfelder;
    if (IstLightVertretung(maske, umfeld)) gesucht = TheMaskDruckWerte().cVtrArt == 'L' ? 2 : 1;
    else if (maske.GetTyp() == masktyp::kUn && maske.m_cArt == 'L' && umfeld.strLand == "LU")
        gesucht = maskdruckart::kKvTov;
    // A teacher in the master-data form: the list kind of the sheet's
    // active page.
    const CMaske* lauf = maske.GetMaske();
    if (maske.GetTyp() == masktyp::kSd && maske.m_cArt == 'L' && lauf != nullptr && lauf->m_nFormListArt != 0)
        gesucht = lauf->m_nFormListArt;
    for (std::size_t i = 0; i < arten.size(); ++i)
        if (arten[i].nArt == gesucht) return static_cast<int>(i);
    return 0;
}

bool ListArtMitFesterAuswahl(int art)
{
    switch (art) {
    case 7: case 8: case 15: case 16: case 17: case 18: case 19: case 21: case 23: return true;
    default: return false;
    }
}

char MaskDruckArt(CMask0& maske, const CMaskDruckUmfeld& umfeld)
{
    if (IstLightVertretung(maske, umfeld)) return TheMaskDruckWerte().cVtrArt;
    if (maske.GetTyp() == masktyp::kLR) return maske.m_cMaskArt;
    return maske.m_cArt == 'A' ? 'L' : maske.m_cArt;
}

CMaskDruckSicht MaskDruckSichtFuer(CMask0& maske, int art, bool gridModus, const CMaskDruckUmfeld& umfeld)
{
    CMaskDruckSicht sicht;
    const bool untLehrer = maske.GetTyp() == masktyp::kUn && maske.m_cArt == 'L';
    sicht.bUeberschrift = untLehrer;
    if (!IstLightVertretung(maske, umfeld)) {
        switch (art) {
        case 16: sicht.bVon = true; break;
        case 21: case 7: case 8: case 17:
            sicht.bVon = sicht.bBis = true;
            sicht.bUeberschrift = true;
            break;
        case 23:
            sicht.bUeberschrift = true;
            sicht.bDatumUnveraendert = true;
            break;
        case 9:
            sicht.bAuswahl = false;
            sicht.bNurEinElement = maske.GetMaske() != nullptr && maske.GetMaske()->m_pAktElement != nullptr;
            sicht.bDatumUnveraendert = true;
            break;
        default: break;
        }
    }
    if (gridModus) {
        sicht.bAuswahl = false;
        sicht.bListArt = false;
    }
    if (art == 5) sicht.bAuswahl = false;
    sicht.bDetails = !(maske.GetTyp() == masktyp::kSd && (art == 1 || art == 2 || art == 4));
    return sicht;
}

CMaskDruckOptionen MaskDruckOptionenLesen(const CMask0& maske)
{
    CMaskDruckOptionen o;
    o.bSeiteJeElement = maske.HatOption('V');
    o.bKopfJeElement = maske.HatOption('U') && !maske.HatOption('u');
    o.bNurNeue = maske.HatOption('m');
    o.bSummeKopplung = maske.HatOption('d');
    return o;
}

void MaskDruckOk(CMask0& maske, const CMaskDruckOptionen& optionen, int listArt, int von, int bis)
{
    maske.SetOption('V', optionen.bSeiteJeElement);
    maske.SetOption('U', optionen.bKopfJeElement);
    if (optionen.bSeiteJeElement) maske.SetOption('u', false);
    if (maske.GetTyp() == masktyp::kVt) {
        if (listArt == 1) maske.m_cMaskArt = 'K';
        if (listArt == 2) maske.m_cMaskArt = 'L';
    }
    TheMaskDruckWerte().nVon = von;
    TheMaskDruckWerte().nBis = bis;
}

CMaskDruckDetails MaskDruckDetailsLesen(CMask0& maske, const CMaskDruckOptionen& optionen, int listArt)
{
    CMaskDruckDetails d;
    d.bSeiteJeElement = optionen.bSeiteJeElement;
    d.bKopfJeElement = optionen.bKopfJeElement;
    d.bNurNeue = optionen.bNurNeue;
    d.bSummeKopplung = optionen.bSummeKopplung;
    d.nBreite = maske.m_nSpaltenBreite;
    const std::uint16_t typ = maske.GetTyp();
    if (typ == masktyp::kVt) d.bLangnamen = maske.HatOption('L');
    if (typ == masktyp::kUn) d.bLangnamen = maske.m_nDruckL != 0;
    d.strKopfJeElement = LinguaText(9012, 2);
    d.strNurNeue = LinguaText(22161, 1);
    if (listArt == maskdruckart::kJahresarbeit) {
        d.strKopfJeElement = LinguaText(9067, 1);
        d.strNurNeue = LinguaText(6024, 1);
    }
    d.bBreiteSichtbar = listArt == maskdruckart::kWochenSoll || listArt == maskdruckart::kWochenIst;
    const char art = maske.m_cArt;
    if (typ == masktyp::kAb || typ == masktyp::kWv) {
        d.strNurNeue.clear();
    } else if (typ == masktyp::kUn) {
        d.strNurNeue = maske.HatOption('A') ? LinguaText(9012, 3) : LinguaText(61632, 1);
        d.strKopfJeElement = art == 'K' || art == 'L' ? LinguaText(11306, 6) : std::string();
        d.strLangnamen = LinguaText(23400, 2);
    } else if (typ == masktyp::kSd) {
        if (listArt != maskdruckart::kJahresarbeit) d.strNurNeue.clear();
    } else if (typ == masktyp::kLR) {
        d.strNurNeue.clear();
    }
    return d;
}

void MaskDruckDetailsOk(CMask0& maske, const CMaskDruckDetails& details, CMaskDruckOptionen& optionen)
{
    const std::uint16_t typ = maske.GetTyp();
    optionen.bSeiteJeElement = details.bSeiteJeElement;
    optionen.bKopfJeElement = details.bKopfJeElement;
    if (details.bSeiteJeElement && typ != masktyp::kUn) optionen.bKopfJeElement = true;
    optionen.bNurNeue = details.bNurNeue;
    optionen.bSummeKopplung = details.bSummeKopplung;
    maske.SetOption('m', optionen.bNurNeue);
    maske.SetOption('U', optionen.bKopfJeElement);
    maske.SetOption('V', optionen.bSeiteJeElement);
    if (details.bBreiteSichtbar) maske.m_nSpaltenBreite = static_cast<std::int16_t>(details.nBreite);
    if (typ == masktyp::kVt) maske.SetOption('L', details.bLangnamen);
    maske.SetOption('d', optionen.bSummeKopplung);
    // Long names are this dialog's only for lesson masks; elsewhere 'l' is
    // the class-teacher list's option and stays.
    if (typ == masktyp::kUn) maske.m_nDruckL = details.bLangnamen ? 1 : 0;
}

void SetMaskDruckDialog(MaskDruckDialogFn fn) { MaskDruckDialogFunktion() = std::move(fn); }

bool MaskDruckDialogZeigen(CMaskDruckAnfrage& anfrage)
{
    const MaskDruckDialogFn& fn = MaskDruckDialogFunktion();
    return fn ? fn(anfrage) : false;
}
