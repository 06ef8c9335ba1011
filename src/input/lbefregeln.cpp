#include "input/lbefregeln.h"

#include <algorithm>
#include <cstdio>

#include "base/eingabetext.h"
#include "base/int64text.h"
#include "base/land.h"
#include "base/werttext.h"
#include "model/bundesland.h"
#include "model/daten.h"
#include "model/dbaktionsklammer.h"
#include "model/dokumentaenderung.h"
#include "model/elliste.h"
#include "model/fa.h"
#include "model/klammerfeld.h"
#include "model/lbef.h"
#include "model/le.h"
#include "model/untdatenbank.h"

namespace {

constexpr CLbefSpalte kLbefSpalten[] = {
    {481, 11501, 3, 1053, 2, nullptr, false},     {482, 11504, 3, 11207, 2, nullptr, false},
    {483, 11505, 3, 1000, 2, nullptr, true},      {484, 11505, 3, 0, 0, "Lehrfach", false},
    {485, 11505, 3, 0, 0, "Prüfbezug", false},    {486, 11505, 3, 0, 0, "Art", false},
};

// The template of entries the page adds: no grade restriction.
CLbef LbefVorlage(std::string_view name)
{
    CLbef lbef;
    lbef.m_strFach = name;
    lbef.m_nFlags = CLbef::kVonLeer | CLbef::kBisLeer;
    return lbef;
}

bool LbefDarfAendern(const CLe& le)
{
    return CDbTabUser::CheckEdit(&le, kLbefTabelle, kLbefUnterCode, CDb::kModusNeu, 0) != 0;
}

}  // namespace

bool LbefMitStatistik() { return GetLandKz() == "DE" && GetBundeslandKz() == "BAWU"; }

std::span<const CLbefSpalte> LbefSpalten(bool statistik)
{
    return std::span(kLbefSpalten).first(statistik ? 6 : 3);
}

std::string LbefStufenText(const CLbef& lbef)
{
    if ((lbef.m_nFlags & CLbef::kVonLeer) != 0 && (lbef.m_nFlags & CLbef::kBisLeer) != 0) return {};
    char text[16];
    std::snprintf(text, sizeof text, "%d,%d", lbef.m_nVon, lbef.m_nBis);
    return text;
}

void LbefStufenSetzen(CLbef& lbef, std::string_view text)
{
    if (ParseByteRange(text, lbef.m_nVon, lbef.m_nBis, 0, 0) != 0) {
        lbef.m_nFlags |= CLbef::kVonLeer | CLbef::kBisLeer;
    } else {
        lbef.m_nFlags &= static_cast<std::uint8_t>(~(CLbef::kVonLeer | CLbef::kBisLeer));
    }
}

std::string LbefStundenText(const CLe& le, const CLbef& lbef)
{
    return WertText(le.SummeStundenFach(lbef.m_strFach) * 10000, 1);
}

CLbef LbefNeu(const CLe& le, std::string_view name, bool statistik)
{
    CLbef lbef = LbefVorlage(name);
    if (!statistik) return lbef;
    CElListe* faecher = TheDaten().GetListe('F');
    const CElement* fa = faecher != nullptr ? faecher->FindByName(name, 0) : nullptr;
    if (fa != nullptr) SetKlammerFeld(lbef.m_strText, 1, GetKlammerFeld(fa->m_strFremddaten, 1));
    CStatPaarListe paare;
    if (ReadStatPaare(le, paare) == 1) SetKlammerFeld(lbef.m_strText, 3, Int64ToStr(paare.front().zweites));
    return lbef;
}

bool LbefAnhaengen(CLe& le, const CLbef& lbef)
{
    if (!LbefDarfAendern(le)) return false;
    le.m_aLbef.push_back(lbef);
    MarkDokumentGeaendert();
    return true;
}

bool LbefEinfuegen(CLe& le, std::size_t index, std::span<const std::string> namen)
{
    if (namen.empty()) return true;
    if (!LbefDarfAendern(le)) return false;
    index = std::min(index, le.m_aLbef.size());
    for (const std::string& name : namen) {
        le.m_aLbef.insert(le.m_aLbef.begin() + static_cast<std::ptrdiff_t>(index++), LbefVorlage(name));
    }
    MarkDokumentGeaendert();
    return true;
}

int LbefEntfernen(CLe& le, std::size_t index, std::size_t anzahl)
{
    if (index >= le.m_aLbef.size() || anzahl == 0) return 0;
    if (!LbefDarfAendern(le)) return 0;
    anzahl = std::min(anzahl, le.m_aLbef.size() - index);
    const auto anfang = le.m_aLbef.begin() + static_cast<std::ptrdiff_t>(index);
    le.m_aLbef.erase(anfang, anfang + static_cast<std::ptrdiff_t>(anzahl));
    MarkDokumentGeaendert();
    return static_cast<int>(anzahl);
}

void LbefGeaendert(CLe& /*le*/)
{
    MarkDokumentGeaendert();
}

int AlleLbefLoeschen()
{
    CElListe* lehrer = TheDaten().GetListe('L');
    if (lehrer == nullptr) return 0;
    int entfernt = 0;
    const CDbAktionsKlammer aktion(kLbefRecht);
    for (const auto& element : lehrer->Elemente()) {
        auto* le = dynamic_cast<CLe*>(element.get());
        if (le == nullptr || le->IsGeloescht() || le->m_aLbef.empty()) continue;
        entfernt += LbefEntfernen(*le, 0, le->m_aLbef.size());
    }
    return entfernt;
}

std::vector<CEStatEintrag> LbefEStatListe(LbefListe liste)
{
    // The qualification kinds, teaching subjects and exam references of the
    // E-Stat value tables, with their whole keys.
    switch (liste) {
    case LbefListe::Art: return EStatListe64(0x4000);
    case LbefListe::Lehrfach: return EStatListe64(0x8000);
    case LbefListe::Pruefbezug: return EStatListe64(0x10000);
    }
    return {};
}

std::string LbefComboText(std::span<const CEStatEintrag> liste)
{
    std::string text;
    for (const CEStatEintrag& eintrag : liste) {
        if (!text.empty()) text += '|';
        text += '#';
        text += Int64ToStr(eintrag.id);
        text += ';';
        text += eintrag.text;
    }
    return text;
}

std::string LbefArtCombo(std::span<const CEStatEintrag> arten)
{
    std::string text = LbefComboText(arten);
    return text.empty() ? std::string("#0; ") : text;
}

CStatPaarListe LbefArtPaare(std::span<const CLbefArtZeile> zeilen)
{
    CStatPaarListe paare;
    for (const CLbefArtZeile& zeile : zeilen) {
        if (zeile.schluessel.empty()) continue;
        const std::int64_t schluessel = StrToInt64(zeile.schluessel);
        const bool schonDa =
            std::any_of(paare.begin(), paare.end(), [schluessel](const CStatPaar& p) { return p.zweites == schluessel; });
        if (!schonDa) paare.push_back({zeile.erstes, schluessel});
    }
    return paare;
}

bool LbefArtVergeben(std::span<const CLbefArtZeile> zeilen, std::size_t zeile, std::string_view schluessel)
{
    for (std::size_t i = 0; i < zeilen.size(); ++i) {
        if (i != zeile && !zeilen[i].schluessel.empty() && zeilen[i].schluessel == schluessel) return true;
    }
    return false;
}

void LbefArtenSpeichern(CLe& le, std::span<const CLbefArtZeile> zeilen, bool melden)
{
    WriteStatPaare(le, LbefArtPaare(zeilen));
    if (!melden) return;
    le.m_nFlags1 |= CElement::kGeaendert;
    MarkDokumentGeaendert();
}
