#include "timetable/stdformate.h"

#include <algorithm>
#include <memory>

#include "base/progmodus.h"
#include "base/schrift.h"
#include "base/texttabelle.h"
#include "model/daten.h"
#include "model/elliste.h"
#include "model/zeitraster.h"
#include "timetable/stp.h"
#include "timetable/stpliste.h"

namespace {

constexpr int kStdFormWeiss = 16;
constexpr int kStdFormFussnotenUnten = 5;

// The kind's text, line 1 ("Klasse").
std::string StdFormatArtText(const CElListe& liste, int zeile = 1) { return LinguaText(liste.m_nTextNr, zeile); }

// The three-character prefix of the kind's names, trailing blanks removed.
std::string StdFormatPraefix(const CElListe& liste)
{
    std::string praefix = StdFormatArtText(liste).substr(0, 3);
    while (!praefix.empty() && praefix.back() == ' ') praefix.pop_back();
    return praefix;
}

bool StdFormatBeginntMit(const std::string& text, std::string_view anfang)
{
    return text.compare(0, anfang.size(), anfang) == 0;
}

// Heading, cells and free cells white with option 's', the format offered
// in the list of formats, footnotes also in overviews in two columns.
void StdFormatUebersicht(CStp& stp)
{
    stp.m_nKopfStil = kStdFormWeiss;
    stp.m_nBelegtStil = kStdFormWeiss;
    stp.m_nFreiStil = kStdFormWeiss;
    stp.SetFlag(CStp::kFlachWeissGrau, true);
    stp.m_nZeitOptionen = static_cast<std::uint8_t>(stp.m_nZeitOptionen | CStp::kZeitOptionListe);
    stp.SetFlag(CStp::kLegendenBlatt, true);
    stp.m_nUebFussnotenSpalten = 2;
}

}  // namespace

void CDaten::CreateStdFormate()
{
    CStdFormatErzeugung erzeugung;
    erzeugung.CreateStdFormate();
}

void CStdFormatErzeugung::CreateStdFormate()
{
    m_Stand.m_nX = CStdFormatStand::kStartX;
    m_Stand.m_nY = CStdFormatStand::kStartY;
    CreateStdFormateVarianten(1);
    for (const int form : {10, 11, 20, 30}) {
        for (int variante = 0; variante <= 3; ++variante) {
            m_Stand.m_nVariante = variante;
            m_Stand.m_nZweck = CStdFormatStand::kNormal;
            for (const char art : {'K', 'L', 'R'}) CreateStdFormat(art, form);
            if ((form == 10 || form == 11) && variante == 1) CreateStdFormat('F', form);
        }
    }
    m_Stand.m_nVariante = 0;
    m_Stand.m_nZweck = CStdFormatStand::kNormal;
    for (const int form : {91, 92}) {
        for (const char art : {'K', 'L', 'R'}) CreateStdFormat(art, form);
    }
    for (const char art : {'K', 'L'}) CreateStdFormat(art, 94);
    StandardFelderAnlegen();
}

void CStdFormatErzeugung::CreateStdFormateVarianten(int form)
{
    for (int variante = 0; variante <= 3; ++variante) {
        m_Stand.m_nVariante = variante;
        m_Stand.m_nZweck = CStdFormatStand::kNormal;
        CreateStdFormateArten(form);
        if (form > 90) break;
        if (form == 1 && variante == 0) {
            m_Stand.m_nZweck = CStdFormatStand::kMinuten;
            CreateStdFormateArten(form);
            m_Stand.m_nZweck = CStdFormatStand::kVertretung;
            CreateStdFormateArten(form);
        }
    }
}

void CStdFormatErzeugung::CreateStdFormateArten(int form)
{
    CreateStdFormat('K', form);
    CreateStdFormat('L', form);
    if (form == 94) return;
    CreateStdFormat('R', form);
    if (form == 1 && m_Stand.m_nVariante == 0) CreateStdFormat('T', form);
    if (form > 11) return;
    if (m_Stand.m_nZweck == CStdFormatStand::kNormal && m_Stand.m_nVariante == 1) CreateStdFormat('F', form);
}

std::string CStdFormatErzeugung::StdFormatName(const CElListe& liste, int form) const
{
    std::string name = StdFormatPraefix(liste);
    if (m_Stand.m_nZweck == CStdFormatStand::kMinuten) name += "-M-";
    else if (m_Stand.m_nZweck == CStdFormatStand::kVertretung) name += "-V";
    name += std::to_string(form);
    if (m_Stand.m_nVariante >= 1 && m_Stand.m_nVariante <= 3) name += static_cast<char>('A' + m_Stand.m_nVariante - 1);
    return name;
}

CStp* CStdFormatErzeugung::CreateStdFormat(char art, int form)
{
    const CElListe* liste = TheDaten().GetListe(art);
    if (liste == nullptr) return nullptr;
    m_Stand.m_pListe = liste;
    const std::string name = StdFormatName(*liste, form);
    const std::string text = StdFormatArtText(*liste);
    CStp* stp = FindStp(name);
    if (stp != nullptr) {
        if (stp->m_nFormat == 0) stp->m_nFormat = form;
        if (form > 10) stp->SetFlag(CStp::kStandard, false);
    } else {
        auto neu = std::make_unique<CStp>();
        neu->m_cArt = art;
        neu->InitGrundform(form, name, text, m_Stand);
        stp = &AddStp(std::move(neu));
    }

    const std::string praefix = StdFormatPraefix(*liste);
    std::string& lang = stp->m_strLangname;
    bool uebersicht = false;
    if (name == praefix + "11" && lang == text + " 1") {
        lang = text;
        const int stunden = TheZeitraster().m_nStundenProTag;
        if (stunden > 14) stp->m_nPlaeneUntereinander = 1;
        else if (stunden > 8) stp->m_nPlaeneUntereinander = 2;
    } else if (name == praefix + "1A" && (lang == text + " 1" || StdFormatBeginntMit(lang, "602"))) {
        lang = StdFormatArtText(*liste, 3);
        stp->m_nLegendenLage = kStdFormFussnotenUnten;
        stp->m_nLegendenSpalten = 3;
        stp->m_nPlaeneUntereinander = 1;
        stp->m_nPlaeneNebeneinander = 1;
        uebersicht = art != 'F';
    } else if (CProgModus::IsLightModus() && name == praefix + "30A") {
        lang = StdFormatArtText(*liste, 4) + "-1";
        uebersicht = true;
    } else if (name == praefix + "20A" && (lang == text + " 20" || StdFormatBeginntMit(lang, "602"))) {
        lang = StdFormatArtText(*liste, 4);
        uebersicht = true;
    }
    if (uebersicht) StdFormatUebersicht(*stp);
    stp->m_nPlaeneProSeite = stp->m_nPlaeneUntereinander * stp->m_nPlaeneNebeneinander;
    return stp;
}

void CStdFormatErzeugung::StandardFelderAnlegen()
{
    const CSchrift schrift = StpStandardSchrift();
    const int w = schrift.m_nZeichenBreite;
    const int einheit = StpGrundeinheit();
    for (CStp* stp : GetStpListe()) {
        if (stp->m_nRevision != 0) continue;
        stp->m_nRevision = 1;
        stp->m_nZeitOptionen = static_cast<std::uint8_t>(stp->m_nZeitOptionen | CStp::kZeitOption5);
        for (const char art : {'K', 'L', 'R'}) {
            auto beginn = std::make_unique<CStpFeld>('B');
            beginn->m_nX = 12 * einheit / 10;
            beginn->m_nY = -5 * einheit / 10;
            beginn->m_nBreite = std::min(8 * w, stp->m_nSpaltenBreite / 2);
            beginn->m_nMaxZeichen = 5;
            beginn->m_nProzent = 60;
            auto ende = std::make_unique<CStpFeld>(*beginn);
            ende->m_cArt = 'E';
            ende->m_nOptionen = static_cast<std::uint8_t>(ende->m_nOptionen | CStpFeld::kRechtsUnten);
            ende->m_nZeichenFlags = CStpFeld::kRechts;
            ende->m_nX = einheit;
            stp->AddStundenfeld(art, std::move(beginn), 1);
            stp->AddStundenfeld(art, std::move(ende), 0);
        }
    }
}

void FormatNutzungenSetzen()
{
    const std::vector<CStp*> formate = GetStpListe();
    for (const char art : {'K', 'L', 'R', 'T'}) {
        for (const std::uint32_t zweck : {CStp::kStandardNormal, CStp::kStandardMinuten, CStp::kStandardVertretung}) {
            if (zweck == CStp::kStandardVertretung && CProgModus::IsLightModus()) continue;
            const auto vonArt = [art](const CStp* stp) { return stp->m_cArt == art; };
            const bool vorhanden = std::any_of(formate.begin(), formate.end(), [&](const CStp* stp) {
                return vonArt(stp) && stp->HatFlag(zweck);
            });
            if (vorhanden) continue;
            for (CStp* stp : formate) {
                if (vonArt(stp) && stp->HatFlag(CStp::kStandard)) stp->SetFlag(zweck, true);
            }
        }
    }
}
