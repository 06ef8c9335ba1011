// CStp: the set-up of a new format of a basic form - measures, headings,
// cell fields and title fields by size variant and purpose.

#include <algorithm>
#include <memory>
#include <string>

#include "base/schrift.h"
#include "base/schriftschaetzkontext.h"
#include "base/seitenlayout.h"
#include "base/zeichenmittel.h"
#include "model/daten.h"
#include "model/elliste.h"
#include "model/minutenstundenplan.h"
#include "model/schuljahr.h"
#include "model/zeitraster.h"
#include "timetable/stdformatstand.h"
#include "timetable/stp.h"

namespace {

// Window sizes the fit loop keeps to.
constexpr int kGrundformMaxFenster = 500;
constexpr int kGrundformMaxSicht = 10;
// Styles.
constexpr int kGrundformFlach = 4;
constexpr int kGrundformWeiss = 16;
constexpr int kGrundformGrau = 32;

// Option letters set here that have no name of their own.
constexpr std::uint32_t kGrundformOptK = StpFlagBit(4, 1);  // 'K' heading texts centred
constexpr std::uint32_t kGrundformOptL = StpFlagBit(4, 2);  // 'L'
constexpr std::uint32_t kGrundformOptT = StpFlagBit(4, 3);  // 'T' weekday line over the week hours of form 20
constexpr std::uint32_t kGrundformOptW = StpFlagBit(5, 1);  // 'W' second heading line of form 11

int GrundformProzent(int wert, int prozent) { return wert * prozent / 100; }

}  // namespace

CSchrift StpStandardSchrift()
{
    CSchrift schrift = CZeichenMittel::Get().DefaultFont();
    if (schrift.m_nZeichenBreite <= 0 || schrift.m_nZeilenHoehe <= 0) {
        CSchaetzKontext kontext;
        schrift.GetMetrics(kontext);
    }
    return schrift;
}

int StpGrundeinheit()
{
    const int einheit = CZeichenMittel::Get().W1();
    return einheit > 0 ? einheit : StpStandardSchrift().m_nZeilenHoehe / 30 + 1;
}

bool CStp::AddStundenfeld(char art, std::unique_ptr<CStpFeld> feld, int option)
{
    FeldListe& liste = art == 'K' ? m_aKlaFelder : art == 'L' ? m_aLeFelder : m_aAndereFelder;
    if ((option & 1) != 0 && liste.size() == 1) {
        CStpFeld& einziges = *liste.front();
        if (einziges.m_nBreite == 0) einziges.m_nBreite = m_nSpaltenBreite - 3 * StpGrundeinheit();
        einziges.m_nZeichenFlags = CStpFeld::kZentriert;
        einziges.m_nX = (m_nSpaltenBreite - einziges.m_nBreite) / 2;
        const int y = -(m_nZeilenHoehe - StpStandardSchrift().m_nZeilenHoehe) / 2 - 2;
        einziges.m_nY = y > 0 ? 0 : y;
    }
    if (!feld) return false;
    liste.push_back(std::move(feld));
    return true;
}

void CStp::InitGrundform(int form, std::string_view name, std::string_view artText, CStdFormatStand& stand)
{
    stand.m_nX += 50;
    if (stand.m_nX > kGrundformMaxFenster) stand.m_nX -= kGrundformMaxFenster;
    stand.m_nY += 15;
    if (stand.m_nY > 300) stand.m_nY -= 300;

    m_nFormat = form;
    m_strName = std::string(name);
    m_strLangname = std::string(artText) + " " + std::to_string(form);
    m_nX = stand.m_nX;
    m_nY = stand.m_nY;

    m_aSchriften[kBasisSchrift] = StpStandardSchrift();
    stand.w = m_aSchriften[kBasisSchrift].m_nZeichenBreite;
    stand.h = m_aSchriften[kBasisSchrift].m_nZeilenHoehe;
    m_SeitenLayout = CSeitenLayout{};
    const int w = stand.w;
    const int h = stand.h;

    m_nZeilenKopfBreite = GrundformProzent(w, form == 11 || form == 30 ? 1500 : form == 20 ? 1200 : 900);
    m_nZeilenHoehe = w + GrundformProzent(h, 225);
    m_nSpaltenBreite = GrundformProzent(w, 1450);
    m_nKopfHoehe = GrundformProzent(h, 250);
    if (stand.m_nVariante == 0) {
        m_nZeilenKopfBreite = GrundformProzent(w, form == 11 || form == 30 ? 1000 : form == 20 ? 900 : 750);
        m_nZeilenHoehe = GrundformProzent(h, 150);
        m_nSpaltenBreite = GrundformProzent(w, 800);
        m_nKopfHoehe = GrundformProzent(h, 200);
        if (stand.m_nZweck == CStdFormatStand::kVertretung) {
            m_nZeilenKopfBreite = GrundformProzent(w, 550);
            m_nZeilenHoehe = GrundformProzent(h, 120);
            m_nSpaltenBreite = GrundformProzent(w, 500);
            m_nKopfHoehe = GrundformProzent(h, 120);
        }
    } else if (stand.m_nVariante == 2) {
        struct Masse { int kopfBreite, zeilenHoehe, spaltenBreite, kopfHoehe; };
        Masse masse{1400, 200, 900, 150};
        if (form == 10) masse = {1000, 120, 1300, 225};
        else if (form == 11) masse = {1000, 220, 700, 150};
        else if (form == 20 || form == 30) masse = {1000, 200, 750, 150};
        m_nZeilenKopfBreite = GrundformProzent(w, masse.kopfBreite);
        m_nZeilenHoehe = w + GrundformProzent(h, masse.zeilenHoehe);
        m_nSpaltenBreite = GrundformProzent(w, masse.spaltenBreite);
        m_nKopfHoehe = w + GrundformProzent(h, masse.kopfHoehe);
    }
    if (m_cArt == 'F') m_nZeilenHoehe = w + GrundformProzent(h, 525);

    const CZeitraster& raster = TheZeitraster();
    const int elemente = stand.m_pListe != nullptr ? stand.m_pListe->GetSize() : 0;
    switch (form) {
    case 1: InitFormatFlags(stand); break;
    case 10:
        stand.m_nSichtSpalten = raster.m_nStundenProTag;
        stand.m_nSichtZeilen = raster.GetTage();
        break;
    case 11:
    case 20:
        stand.m_nSichtSpalten = raster.GetStunden();
        stand.m_nSichtZeilen = elemente;
        break;
    case 30:
        stand.m_nSichtSpalten = elemente;
        stand.m_nSichtZeilen = raster.GetStunden();
        break;
    default:
        InitFormatFlags(stand);
        if (form > 10) SetFlag(kStandard, false);
        break;
    }

    SetGrundformMasse(stand);

    if (stand.m_nZweck == CStdFormatStand::kVertretung) {
        const int index = m_cArt == 'L' ? 1 : m_cArt == 'R' ? 2 : m_cArt == 'T' ? 3 : 0;
        m_nX = 400 + index * m_nBreite;
        m_nY = 0;
        m_nKopfStil = kGrundformGrau;
        m_nBelegtStil = kGrundformGrau;
        m_nFreiStil = kGrundformWeiss;
        SetFlag(kFlachWeissGrau, true);
        m_nProzentE = 100;
        m_nProzentC = 100;
        m_aSchriften[kSchriftA + 4].m_nGewicht = 400;
        m_aSchriften[kSchriftA + 2].m_nGewicht = 400;
    }

    m_nPlaeneUntereinander = stand.m_nVariante == 0 ? 3 : 2;
    m_nPlaeneNebeneinander = stand.m_nVariante == 0 ? 2 : 1;
    m_nPlaeneProSeite = m_nPlaeneUntereinander * m_nPlaeneNebeneinander;
}

void CStp::InitFormatFlags(CStdFormatStand& stand)
{
    const bool setzen = stand.m_nVariante == 0 || (m_cArt == 'F' && stand.m_nVariante == 1);
    if (setzen) {
        switch (stand.m_nZweck) {
        case CStdFormatStand::kMinuten:
            SetFlag(kStandardMinuten, true);
            SetFlag(kStandard, IsMinutenStundenplan());
            break;
        case CStdFormatStand::kVertretung:
            SetFlag(kStandardVertretung, true);
            SetFlag(kStandard, (TheDaten().GetModus() & CDaten::kModusVertretung) != 0);
            break;
        default:
            SetFlag(kStandard, true);
            SetFlag(kStandardNormal, true);
            break;
        }
    }
    const CZeitraster& raster = TheZeitraster();
    stand.m_nSichtSpalten = raster.GetTage();
    stand.m_nSichtZeilen = raster.m_nStundenProTag;
}

void CStp::SetGrundformMasse(const CStdFormatStand& stand)
{
    const int w = stand.w;
    const int h = stand.h;
    const CSchuljahr& sj = TheSchuljahr();
    m_nVonTag = sj.m_Beginn.GetTag();
    m_nBisTag = sj.m_Ende.GetTag();
    m_DatumVon = sj.m_Beginn;
    m_DatumBis = sj.m_Ende;

    const bool variante2 = stand.m_nVariante == 2;
    const int stil = variante2 ? kGrundformGrau : kGrundformFlach;
    m_nKopfStil = stil;
    m_nBelegtStil = stil;
    m_nFreiStil = stil;
    SetFlag(kFlachWeissGrau, variante2);
    m_nSelZeile = 3;
    m_nSelSpalte = 3;
    if (!variante2) m_nFixierung = 1;

    m_nSichtSpalten = std::min(stand.m_nSichtSpalten, kGrundformMaxSicht);
    m_nSichtZeilen = std::min(stand.m_nSichtZeilen, kGrundformMaxSicht);

    const bool vertretung = stand.m_nZweck == CStdFormatStand::kVertretung;
    m_aPane[0] = vertretung ? 0 : 4 * h;
    m_aPane[2] = vertretung ? 5 * h : 6 * h;

    m_strElement.clear();
    if (stand.m_pListe != nullptr && stand.m_pListe->GetSize() > 0) {
        if (const CElement* erstes = stand.m_pListe->GetAt(0)) m_strElement = erstes->m_strName;
    }

    // Fit loop: the window at most 500 wide, then at most 500 high; at
    // least one column and one row stay visible. The screen's character
    // measures are those of the default font the measures come from.
    const CSchrift bildschirm = StpStandardSchrift();
    const int sw = bildschirm.m_nZeichenBreite;
    const int sh = bildschirm.m_nZeilenHoehe;
    const auto skaliert = [](int wert, int ziel, int quelle) { return quelle > 0 ? wert * ziel / quelle : wert; };
    for (;;) {
        m_nBreite = skaliert(m_nZeilenKopfBreite + m_nSpaltenBreite * m_nSichtSpalten + 2, sw, w);
        m_aPane[1] = m_nKopfHoehe + m_nZeilenHoehe * m_nSichtZeilen;
        m_nHoehe = skaliert(m_aPane[1] + 5 * h + m_aPane[0] + m_aPane[2] + 2, sh, h);
        if (m_nBreite > kGrundformMaxFenster && m_nSichtSpalten > 1) --m_nSichtSpalten;
        else if (m_nHoehe > kGrundformMaxFenster && m_nSichtZeilen > 1) --m_nSichtZeilen;
        else break;
    }

    InitUeberschriftMasse(stand);
    InitStundenfelder('K', stand);
    InitStundenfelder('L', stand);
    InitStundenfelder(m_cArt == 'F' ? 'F' : 'R', stand);

    SetFlag(kGrundformOptW, true);
    m_nProzentH = 100;
    m_nZeilenHoeheH = GrundformProzent(h, 150);
    const bool kleineBlaetter = stand.m_nVariante == 1 || stand.m_nVariante == 3;
    m_nSpalten11 = kleineBlaetter ? 8 : 15;
    const int grenze = stand.m_nVariante == 0 ? 36 : 20;
    const CZeitraster& raster = TheZeitraster();
    int stunden = 0;
    for (int tag = 1; tag <= raster.GetTage() && tag < static_cast<int>(raster.m_aTage.size()); ++tag) {
        stunden += raster.m_aTage[static_cast<std::size_t>(tag)].m_nStunden;
        if (stunden + raster.m_nStundenProTag > grenze) break;
    }
    m_nZeilen11 = stunden;
    m_nSpaltenUebersicht = m_nSpalten11;
    m_nZeilenUebersicht = m_nZeilen11;
    SetFlag(kGrundformOptT, true);
    m_nProzentF = 100;
    m_nZeilenHoeheF = GrundformProzent(h, 150);
    m_nUebFussnotenSpalten = 1;

    auto titel = std::make_unique<CStpFeld>('t');
    titel->m_nBreite = 12 * w;
    titel->m_nMaxZeichen = 5;
    titel->m_nProzent = 200;
    m_aTitelFelder.push_back(std::move(titel));
    auto name = std::make_unique<CStpFeld>('t');
    name->m_nX = 14 * w;
    name->m_nBreite = 50 * w;
    name->m_nOptionen = CStpFeld::kLangname;
    name->m_nMaxZeichen = 20;
    name->m_nProzent = 150;
    m_aTitelFelder.push_back(std::move(name));
    SetFlag(kJahr91, true);  // 'M'
    m_nNamenProZeile = 10;
    m_nZeitenProZeile = 10;
    m_nPlaeneProSeite94 = 99;
}

void CStp::InitUeberschriftMasse(const CStdFormatStand& stand)
{
    const int w = stand.w;
    const int h = stand.h;
    CRect& kurz = m_aBereiche[0];
    CRect& lang = m_aBereiche[1];
    CRect& nummer = m_aBereiche[2];
    CRect& zeit = m_aBereiche[3];
    nummer = {w / 2, 0, 5 * w, m_nZeilenHoehe};
    zeit = {42 * w / 10, 0, m_nZeilenKopfBreite - w / 2, m_nZeilenHoehe - w / 2};
    kurz = {w / 2, 0, m_nZeilenKopfBreite / 2 - w, 15 * h / 10};
    lang = {m_nZeilenKopfBreite / 2 + w / 2, 0, m_nZeilenKopfBreite, 15 * h / 10};

    m_nProzentE = 180;
    m_nZeichenE = 10;
    m_nProzentC = 220;
    m_aSchriften[kSchriftA + 2].m_nGewicht = 700;
    m_nProzentD = 100;
    m_nKopfZeilen = 2;
    m_nProzentA = 120;
    m_nProzentB = 120;
    m_nZeichenA = 5;
    m_nZeichenB = 15;
    m_nProzentI = 180;
    SetFlag(kGrundformOptK, true);
    SetFlag(kGrundformOptL, false);

    if (GetLayoutCode() == 10) {
        nummer = {w / 2, 0, 3 * w, m_nKopfHoehe};
        zeit = {4 * w, 0, m_nSpaltenBreite - w / 2, m_nKopfHoehe - h / 2};
        m_nProzentE = 120;
        m_nZeichenE = 10;
        m_nProzentC = 150;
        m_nProzentA = 100;
        m_nProzentB = 100;
        m_nProzentI = 100;
        m_nProzentG = 100;
    }

    switch (stand.m_nVariante) {
    case 0:
        m_nProzentE = 130;
        m_nProzentC = 130;
        m_nProzentI = 100;
        m_nProzentG = 100;
        m_nKopfArt = 1;
        break;
    case 1: m_nKopfArt = 1; break;
    case 2:
        m_nProzentE = 130;
        if (GetLayoutCode() == 11 || GetLayoutCode() == 30) m_nProzentI = 120;
        break;
    default: m_nKopfArt = 2; break;
    }
}

void CStp::InitStundenfelder(char art, const CStdFormatStand& stand)
{
    const int w = stand.w;
    const int h = stand.h;
    const bool mitWeiteren = stand.m_nVariante == 1 || stand.m_nVariante == 3;
    std::vector<std::unique_ptr<CStpFeld>> felder;
    // A field shows the element of its kind with its index: the first one,
    // in subject formats the first to fourth lesson's class and teacher.
    const auto neu = [&felder](char feldArt, int index = 1) {
        auto feld = std::make_unique<CStpFeld>(feldArt);
        feld->m_nIndex = static_cast<std::uint8_t>(index);
        felder.push_back(std::move(feld));
    };
    switch (art) {
    case 'K':
        neu('F');
        if (mitWeiteren) { neu('L'); neu('R'); }
        break;
    case 'L':
        neu('K');
        if (mitWeiteren) { neu('F'); neu('R'); }
        break;
    case 'F':
        for (int zeile = 1; zeile <= 4; ++zeile) { neu('K', zeile); neu('L', zeile); }
        break;
    default:
        neu('L');
        if (mitWeiteren) { neu('K'); neu('F'); }
        break;
    }

    CStpFeld& erstes = *felder.front();
    const bool vertretung = stand.m_nZweck == CStdFormatStand::kVertretung;
    erstes.m_nProzent = static_cast<std::int16_t>(vertretung || h <= 0 ? 100 : m_nZeilenHoehe * 200 / (3 * h));
    erstes.m_nMaxZeichen = static_cast<std::uint16_t>(vertretung ? 4 : 8);

    if (mitWeiteren) {
        neu(')');
        int y = -w / 2;
        for (std::size_t i = 0; i < felder.size(); ++i) {
            CStpFeld& feld = *felder[i];
            feld.m_nProzent = 100;
            feld.m_nMaxZeichen = 6;
            feld.m_nBreite = 6 * w;
            feld.m_nY = y;
            if (i % 2 == 0) {
                feld.m_nX = w;
                feld.m_nZeichenFlags = CStpFeld::kLinks;
            } else {
                feld.m_nX = 7 * w;
                feld.m_nZeichenFlags = CStpFeld::kRechts;
                y -= h;
            }
        }
        if (m_nFormat == 1) m_nLegendenLage = 6;
        if (m_nFormat == 10) {
            m_nLegendenLage = 5;
            m_nLegendenSpalten = 3;
        }
    } else if (stand.m_nVariante == 2) {
        neu(')');
        CStpFeld& fussnote = *felder.back();
        const int zeichen = m_nFormat == 1 ? 6 : 5;
        for (CStpFeld* feld : {felder.front().get(), &fussnote}) {
            feld->m_nProzent = 100;
            feld->m_nMaxZeichen = static_cast<std::uint16_t>(zeichen);
            feld->m_nBreite = zeichen * w;
            feld->m_nX = w;
        }
        felder.front()->m_nY = -w / 2;
        felder.front()->m_nZeichenFlags = CStpFeld::kLinks;
        fussnote.m_nY = -w / 2 - h;
        fussnote.m_nZeichenFlags = CStpFeld::kRechts;
        if (m_nFormat <= 10) {
            m_nLegendenLage = 5;
            m_nLegendenSpalten = 2;
            m_nPlaeneUntereinander = 1;
            m_nPlaeneNebeneinander = 2;
            m_SeitenLayout.SetOrientierung(CSeitenLayout::kQuerformat);
        }
        if (m_nFormat == 10) {
            fussnote.m_nX = w + zeichen * w;
            fussnote.m_nY = -w / 2;
        }
    }
    for (auto& feld : felder) AddStundenfeld(art, std::move(feld), 0);
}
