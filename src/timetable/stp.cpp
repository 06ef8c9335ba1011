#include "timetable/stp.h"

#include <algorithm>
#include <cstdlib>
#include <utility>

#include "base/meldung.h"
#include "base/schriftkontext.h"
#include "model/minutenstundenplan.h"
#include "model/vertretungsdienste.h"
#include "timetable/stpliste.h"
#include "base/zeichenmittel.h"
#include "timetable/stpdis.h"
#include "timetable/stplayout.h"
#include "timetable/stpoeffnen.h"

CStp::CStp()
{
    m_nTyp = FensterTyp("St");
    m_cArt = 'K';
    SetFlag(kFlag40, true);  // fixed lessons are marked with "*"
}

CStp::CStp(char art, int format) : CStp()
{
    m_cArt = art;
    m_nFormat = format;
}

CStp::~CStp()
{
    for (CStpDis* dis : std::exchange(m_apViews, {})) {
        if (dis->m_fnFormatWeg) dis->m_fnFormatWeg();
    }
    ClearFeldListen();
}

void CStp::ClearFeldListen()
{
    m_apViews.clear();
    for (FeldListe* liste : {&m_aKlaFelder, &m_aLeFelder, &m_aAndereFelder, &m_aTitelFelder}) ClearFeldListe(*liste);
    m_pBild.reset();
    m_pDruckListe.reset();
}

void CStp::CopyFeldListe(FeldListe& ziel, const FeldListe& quelle)
{
    ziel.clear();
    ziel.reserve(quelle.size());
    for (const auto& feld : quelle) {
        auto kopie = std::make_unique<CStpFeld>(feld->m_cArt);
        kopie->CopyFrom(*feld);
        ziel.push_back(std::move(kopie));
    }
}

void CStp::NormalizeFeldListe(FeldListe& liste)
{
    for (const auto& feld : liste) {
        if (feld->m_nIndex >= liste.size() || feld->m_cArt == ')' || feld->m_cArt == 'B' || feld->m_cArt == 'E') {
            feld->m_nIndex = 1;
        }
    }
}

CStp::FeldListe* CStp::GetFeldListe(char buchstabe)
{
    switch (buchstabe) {
    case 'K':
        return &m_aKlaFelder;
    case 'L':
        return &m_aLeFelder;
    case 'R':
        return &m_aAndereFelder;
    case 'U':
        return &m_aTitelFelder;
    default:
        return nullptr;
    }
}

void CStp::CopyFrom(const CStp& quelle, int flags)
{
    if (&quelle == this) return;
    m_pBild.reset();
    std::vector<CStpDis*> views = std::move(m_apViews);
    FeldListe klaFelder = std::move(m_aKlaFelder);
    FeldListe leFelder = std::move(m_aLeFelder);
    FeldListe andereFelder = std::move(m_aAndereFelder);
    FeldListe titelFelder = std::move(m_aTitelFelder);

    CFenster::CopyFrom(quelle);
    m_strName = quelle.m_strName;
    m_strLangname = quelle.m_strLangname;
    m_SeitenLayout = quelle.m_SeitenLayout;
    m_nFormat = quelle.m_nFormat;
    m_nPlaeneProSeite = quelle.m_nPlaeneProSeite;
    m_nPlaeneUntereinander = quelle.m_nPlaeneUntereinander;
    m_nPlaeneNebeneinander = quelle.m_nPlaeneNebeneinander;
    m_nLegendenLage = quelle.m_nLegendenLage;
    m_nUntListenLage = quelle.m_nUntListenLage;
    m_nKuerzelLage = quelle.m_nKuerzelLage;
    m_nKuerzelArt = quelle.m_nKuerzelArt;
    m_nLegendenSpalten = quelle.m_nLegendenSpalten;
    m_nKuerzelSpalten = quelle.m_nKuerzelSpalten;
    m_nUebFussnotenSpalten = quelle.m_nUebFussnotenSpalten;
    m_strUntAnsicht = quelle.m_strUntAnsicht;
    m_nSpalten11 = quelle.m_nSpalten11;
    m_nZeilen11 = quelle.m_nZeilen11;
    m_nSpaltenUebersicht = quelle.m_nSpaltenUebersicht;
    m_nZeilenUebersicht = quelle.m_nZeilenUebersicht;
    m_nNachZeilen = quelle.m_nNachZeilen;
    m_nNachSpalten = quelle.m_nNachSpalten;
    m_nErsterTag = quelle.m_nErsterTag;
    m_nLetzterTag = quelle.m_nLetzterTag;
    m_nTageProSeite = quelle.m_nTageProSeite;
    m_nGroesseJe50 = quelle.m_nGroesseJe50;
    m_bMinutenZeilen = quelle.m_bMinutenZeilen;
    m_nMinErsteStunde = quelle.m_nMinErsteStunde;
    m_nMinLetzteStunde = quelle.m_nMinLetzteStunde;
    m_nErsteMinute = quelle.m_nErsteMinute;
    m_nLetzteMinute = quelle.m_nLetzteMinute;
    m_nZeilenKopfStil = quelle.m_nZeilenKopfStil;
    m_nListenWert = quelle.m_nListenWert;
    m_nNamenProZeile = quelle.m_nNamenProZeile;
    m_nZeitenProZeile = quelle.m_nZeitenProZeile;
    m_nPlaeneProSeite94 = quelle.m_nPlaeneProSeite94;
    m_aFlags = quelle.m_aFlags;
    m_nZeitOptionen = quelle.m_nZeitOptionen;
    m_nVonTag = quelle.m_nVonTag;
    m_nBisTag = quelle.m_nBisTag;
    m_aKopfFelder = quelle.m_aKopfFelder;
    m_aBereiche = quelle.m_aBereiche;
    m_nZeilenKopfBreite = quelle.m_nZeilenKopfBreite;
    m_nZeilenHoehe = quelle.m_nZeilenHoehe;
    m_nSpaltenBreite = quelle.m_nSpaltenBreite;
    m_nKopfHoehe = quelle.m_nKopfHoehe;
    m_nSichtSpalten = quelle.m_nSichtSpalten;
    m_nSichtZeilen = quelle.m_nSichtZeilen;
    m_nKopfStil = quelle.m_nKopfStil;
    m_nBelegtStil = quelle.m_nBelegtStil;
    m_nFreiStil = quelle.m_nFreiStil;
    m_nProzentA = quelle.m_nProzentA;
    m_nProzentB = quelle.m_nProzentB;
    m_nProzentC = quelle.m_nProzentC;
    m_nProzentD = quelle.m_nProzentD;
    m_nProzentE = quelle.m_nProzentE;
    m_nProzentF = quelle.m_nProzentF;
    m_nProzentG = quelle.m_nProzentG;
    m_nProzentH = quelle.m_nProzentH;
    m_nProzentI = quelle.m_nProzentI;
    m_nZeichenA = quelle.m_nZeichenA;
    m_nZeichenB = quelle.m_nZeichenB;
    m_nZeichenE = quelle.m_nZeichenE;
    m_nProzentLupe = quelle.m_nProzentLupe;
    m_nProzentLegende = quelle.m_nProzentLegende;
    m_nProzentTitel = quelle.m_nProzentTitel;
    m_nZeilenHoeheF = quelle.m_nZeilenHoeheF;
    m_nZeilenHoeheH = quelle.m_nZeilenHoeheH;
    m_nKopfZeilen = quelle.m_nKopfZeilen;
    m_nKopfArt = quelle.m_nKopfArt;
    m_nDruckWert1 = quelle.m_nDruckWert1;
    m_nDruckWert2 = quelle.m_nDruckWert2;
    m_nSelZeile = quelle.m_nSelZeile;
    m_nSelSpalte = quelle.m_nSelSpalte;
    m_nErstePeriode = quelle.m_nErstePeriode;
    m_nLetztePeriode = quelle.m_nLetztePeriode;
    m_nErsteWochenStunde = quelle.m_nErsteWochenStunde;
    m_nLetzteWochenStunde = quelle.m_nLetzteWochenStunde;
    m_nFixierung = quelle.m_nFixierung;
    m_nMenueNummer = quelle.m_nMenueNummer;
    m_nRevision = quelle.m_nRevision;
    m_nOption1 = quelle.m_nOption1;
    m_nOption2 = quelle.m_nOption2;
    m_nOption3 = quelle.m_nOption3;
    m_nOption4 = quelle.m_nOption4;
    m_nGespeichertFlag = quelle.m_nGespeichertFlag;
    m_aGespeichert = quelle.m_aGespeichert;
    m_aZaehler = quelle.m_aZaehler;
    m_nLetzterWert = quelle.m_nLetzterWert;
    m_Html = quelle.m_Html;

    if ((flags & kFelderBehalten) != 0) {
        m_aKlaFelder = std::move(klaFelder);
        m_aLeFelder = std::move(leFelder);
        m_aAndereFelder = std::move(andereFelder);
        m_aTitelFelder = std::move(titelFelder);
    } else {
        CopyFeldListe(m_aKlaFelder, quelle.m_aKlaFelder);
        CopyFeldListe(m_aLeFelder, quelle.m_aLeFelder);
        CopyFeldListe(m_aAndereFelder, quelle.m_aAndereFelder);
        CopyFeldListe(m_aTitelFelder, quelle.m_aTitelFelder);
    }
    if ((flags & kViewsBehalten) != 0) m_apViews = std::move(views);

    // The part fonts as they are; title, legend and magnifier start from
    // the base font (DeriveFonts scales them again).
    for (int i = 0; i < kTitelSchrift; ++i) m_aSchriften[static_cast<std::size_t>(i)] = quelle.m_aSchriften[static_cast<std::size_t>(i)];
    for (const int i : {kTitelSchrift, kLegendenSchrift, kLupenSchrift}) {
        m_aSchriften[static_cast<std::size_t>(i)] = quelle.m_aSchriften[kBasisSchrift];
    }

    // Every area at least one character cell of the default font.
    const CZeichenMittel* mittel = CZeichenMittel::Vorhanden();
    const CSchrift* standard = mittel != nullptr ? &mittel->DefaultFont() : nullptr;
    const int zeichenBreite = std::max(1, standard != nullptr ? standard->m_nZeichenBreite : 0);
    const int zeichenHoehe = std::max(1, standard != nullptr ? standard->m_nZeilenHoehe : 0);
    for (CRect& bereich : m_aBereiche) {
        if (bereich.right - bereich.left < zeichenBreite) bereich.right = bereich.left + zeichenBreite;
        // y grows upwards: the area runs from top down to bottom.
        if (std::abs(bereich.top - bereich.bottom) < zeichenHoehe) bereich.bottom = bereich.top - zeichenHoehe;
    }
    SetFlag(kFlachWeissGrau, m_nBelegtStil != 1 && m_nBelegtStil != 2 && m_nBelegtStil != 4);
    m_nZeilenHoeheH = std::max(m_nZeilenHoeheH, zeichenHoehe);
    m_nZeilenHoeheF = std::max(m_nZeilenHoeheF, zeichenHoehe);

    if (const CBild* bild = quelle.GetBild()) {
        auto kopie = std::make_unique<CBild>();
        kopie->FromText(1, bild->ToText(1));
        kopie->FromText(2, bild->ToText(2));
        m_pBild = std::move(kopie);
    }
}

void CStp::DeriveFonts()
{
    const CSchrift& basis = m_aSchriften[kBasisSchrift];
    const std::array<std::int16_t, 9> teile{m_nProzentA, m_nProzentB, m_nProzentC, m_nProzentD, m_nProzentE,
                                            m_nProzentF, m_nProzentG, m_nProzentH, m_nProzentI};
    for (std::size_t i = 0; i < teile.size(); ++i) m_aSchriften[kSchriftA + i].CopyScaled(basis, teile[i]);
    m_aSchriften[kTitelSchrift].CopyScaled(basis, m_nProzentTitel);
    m_aSchriften[kLegendenSchrift].CopyScaled(basis, m_nProzentLegende);
    m_aSchriften[kLupenSchrift].CopyScaled(basis, m_nProzentLupe);
    for (const FeldListe* liste : {&m_aKlaFelder, &m_aLeFelder, &m_aAndereFelder, &m_aTitelFelder}) {
        const bool immer = liste == &m_aKlaFelder || liste == &m_aLeFelder;
        for (const auto& feld : *liste) {
            if (immer || feld->m_nProzent > 0) feld->m_Schrift.CopyScaled(basis, feld->m_nProzent);
        }
    }
}

int CStp::SetStandard()
{
    if (m_nFormat >= 12) {
        ShowMeldung(10082);
        return 0;
    }
    const std::uint32_t zweck = IsMinutenStundenplan() ? kStandardMinuten
                                : IstVertretungAktiv()  ? kStandardVertretung
                                                        : kStandardNormal;
    for (CStp* anderes : GetStpListe()) {
        if (anderes == this || anderes->m_cArt != m_cArt || !anderes->HatFlag(kStandard)) continue;
        anderes->SetFlag(kStandard, false);
        anderes->SetFlag(zweck, false);
        break;
    }
    SetFlag(kStandard, true);
    SetFlag(zweck, true);
    return 1;
}

bool CStp::ToggleListenOption()
{
    m_nZeitOptionen ^= kZeitOptionListe;
    // The formats menu is built again.
    SetStpMenueNeu(true);
    return (m_nZeitOptionen & kZeitOptionListe) != 0;
}

int CStp::GetLegendenSpalten()
{
    m_nKuerzelSpalten = std::clamp(m_nKuerzelSpalten, 1, 10);
    return m_nFormat <= 30 ? m_nKuerzelSpalten : 0;
}

int CStp::GetFussnotenArt() const
{
    if (m_nFormat <= 10) return m_nLegendenLage;
    if (m_nFormat <= 30 && HatFlag(kLegendenBlatt)) return kLageEigeneSeite;
    return 0;
}

int CStp::GetFussnotenSpalten() const
{
    if (m_nFormat <= 10) return m_nLegendenSpalten;
    if (m_nFormat <= 30) return m_nUebFussnotenSpalten == 0 ? 2 : m_nUebFussnotenSpalten;
    return 0;
}

int CStp::GetLegendenLage() const
{
    if (m_nFormat <= 10) return m_nLegendenLage;
    return HatFlag(kLegendenBlatt) ? kLageEigeneSeite : kLageKeine;
}

namespace {

CSchrift StpKopfFeldSchrift(const CSchrift& basis, const CStpKopfFeld& feld)
{
    CSchrift schrift;
    schrift.CopyScaled(basis, feld.prozent);
    return schrift;
}

}  // namespace

int CStp::GetKopfFelderHoehe(CSchriftKontext& kontext) const
{
    if (GetLayoutCode() >= 20) return 0;
    int hoehe = 0;
    for (const CStpKopfFeld& feld : m_aKopfFelder) {
        CSchrift schrift = StpKopfFeldSchrift(m_aSchriften[kBasisSchrift], feld);
        schrift.Select(kontext, 0);
        hoehe = std::max(hoehe, schrift.m_nZeilenHoehe);
    }
    return hoehe;
}

void CStp::DrawKopfFelder(CSchriftKontext& kontext, const CStpLayout& layout) const
{
    for (const CStpKopfFeld& feld : m_aKopfFelder) {
        CSchrift schrift = StpKopfFeldSchrift(m_aSchriften[kBasisSchrift], feld);
        schrift.Select(kontext, 0);
        const std::string text = layout.KopfFeldText(feld.text);
        if (text.empty()) continue;
        // The field's bottom stands at its place.
        const int breite = kontext.TextBreite(schrift, text);
        const int oben = feld.position.y + schrift.m_nZeilenHoehe;
        const CRect rechteck{feld.position.x, oben, feld.position.x + breite, feld.position.y};
        kontext.Text(schrift, {feld.position.x, oben}, false, rechteck, schrift.m_TextFarbe, text);
    }
}
