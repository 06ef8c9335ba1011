#include "grid/spaltenlayout.h"

#include <algorithm>

#include "grid/ansichtseinstellungen_datei.h"

CSpaltenLayout::CSpaltenLayout(std::string abschnitt) : m_strAbschnitt(std::move(abschnitt)) {}

void CSpaltenLayout::SetKeys(std::string_view reihenfolge, std::string_view breiten, std::string_view aktiv)
{
    if (!reihenfolge.empty()) m_strReihenfolge = reihenfolge;
    if (!breiten.empty()) m_strBreiten = breiten;
    if (!aktiv.empty()) m_strAktiv = aktiv;
}

int CSpaltenLayout::Begrenzt(int anzahl, std::size_t a, std::size_t b) const
{
    const std::size_t platz = std::min({a, b, static_cast<std::size_t>(kMaxSpalten)});
    return std::clamp(anzahl, 0, static_cast<int>(platz));
}

void CSpaltenLayout::Load(int anzahl, std::span<int> reihenfolge, std::span<int> breiten, int standardBreite)
{
    m_nAnzahl = Begrenzt(anzahl, reihenfolge.size(), breiten.size());
    const auto n = static_cast<std::size_t>(m_nAnzahl);
    m_abBenutzt.fill(false);
    for (std::size_t i = 0; i < n; ++i) {
        reihenfolge[i] = static_cast<int>(i);
        breiten[i] = standardBreite;
    }

    const std::string text = AnsichtText(m_strAbschnitt, m_strReihenfolge);
    const std::size_t laenge = std::min(text.size(), n);
    for (std::size_t i = 0; i < laenge; ++i) {
        const int index = static_cast<unsigned char>(text[i]) - '0';
        if (index < 0 || index >= m_nAnzahl || m_abBenutzt[static_cast<std::size_t>(index)]) {
            reihenfolge[i] = -1;
        } else {
            m_abBenutzt[static_cast<std::size_t>(index)] = true;
            reihenfolge[i] = index;
        }
    }
    // The columns the text leaves out fill its gaps in increasing order.
    int vorige = -1;
    for (std::size_t j = 0; j < laenge; ++j) {
        if (reihenfolge[j] != -1) continue;
        int frei = vorige + 1;
        while (frei < m_nAnzahl && m_abBenutzt[static_cast<std::size_t>(frei)]) ++frei;
        reihenfolge[j] = frei;
        vorige = frei;
    }

    const std::string breitenText = AnsichtText(m_strAbschnitt, m_strBreiten);
    std::size_t i = 0;
    std::size_t pos = 0;
    while (i < n && pos <= breitenText.size()) {
        const std::size_t komma = std::min(breitenText.find(',', pos), breitenText.size());
        const std::string_view stueck = std::string_view(breitenText).substr(pos, komma - pos);
        if (!stueck.empty()) breiten[i++] = static_cast<int>(AnsichtTextAlsZahl(stueck));
        pos = komma + 1;
    }
}

void CSpaltenLayout::Save(int anzahl, std::span<const int> reihenfolge, std::span<const int> breiten)
{
    m_nAnzahl = Begrenzt(anzahl, reihenfolge.size(), breiten.size());
    const auto n = static_cast<std::size_t>(m_nAnzahl);
    std::string text;
    std::string breitenText;
    for (std::size_t i = 0; i < n; ++i) {
        text += static_cast<char>('0' + reihenfolge[i]);
        breitenText += std::to_string(breiten[i]) + ",";
    }
    AnsichtSchreiben(m_strAbschnitt, m_strReihenfolge, text);
    AnsichtSchreiben(m_strAbschnitt, m_strBreiten, breitenText);
}

void CSpaltenLayout::LoadActive(int anzahl, std::span<int> aktiv, int vorgabe)
{
    m_nAnzahl = Begrenzt(anzahl, aktiv.size(), aktiv.size());
    const auto n = static_cast<std::size_t>(m_nAnzahl);
    std::fill_n(aktiv.begin(), n, vorgabe);
    const std::string text = AnsichtText(m_strAbschnitt, m_strAktiv);
    for (std::size_t i = 0; i < std::min(text.size(), n); ++i) aktiv[i] = static_cast<unsigned char>(text[i]) - '0';
}

void CSpaltenLayout::SaveActive(int anzahl, std::span<const int> aktiv)
{
    m_nAnzahl = Begrenzt(anzahl, aktiv.size(), aktiv.size());
    std::string text;
    for (std::size_t i = 0; i < static_cast<std::size_t>(m_nAnzahl); ++i) text += static_cast<char>('0' + aktiv[i]);
    AnsichtSchreiben(m_strAbschnitt, m_strAktiv, text);
}

void SpalteVerschoben(std::span<int> reihenfolge, int anzahl, int spalte, int position)
{
    const auto n = std::min(static_cast<std::size_t>(std::max(anzahl, 0)), reihenfolge.size());
    for (std::size_t i = 0; i < n; ++i) {
        int& v = reihenfolge[i];
        if (v == spalte) {
            v = position;
        } else if (spalte < v && v <= position) {
            --v;
        } else if (position <= v && v < spalte) {
            ++v;
        }
    }
}
