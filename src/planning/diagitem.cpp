#include "planning/diagitem.h"

#include <algorithm>
#include <charconv>

#include "base/rechtecktext.h"
#include "base/texttabelle.h"
#include "model/element.h"
#include "model/unt.h"

CDiagItem::CDiagItem(int art, int wert, CUnt* unt, CElement* element, CElement* element2)
    : m_nArt(art), m_nWert(wert), m_pUnt(unt), m_pElement(element), m_pElement2(element2)
{
}

CDiagItem::~CDiagItem() = default;

void CDiagItem::Set(int art, int wert, CUnt* unt, CElement* element, CElement* element2)
{
    m_nArt = art;
    m_nWert = wert;
    m_pUnt = unt;
    m_pElement = element;
    m_pElement2 = element2;
}

std::string CDiagItem::GetKindText() const { return std::to_string(m_nArt); }

std::string CDiagItem::GetValueText() const { return std::to_string(m_nWert); }

bool CDiagItem::IsEqual(const CDiagItem& other) const
{
    return m_nArt == other.m_nArt && m_nWert == other.m_nWert && m_pUnt == other.m_pUnt &&
           m_pElement == other.m_pElement && m_pElement2 == other.m_pElement2;
}

CDiagItem* CDiagItemList::At(std::size_t index) const
{
    return index < m_apEintraege.size() ? m_apEintraege[index].get() : nullptr;
}

int CDiagItemList::Add(std::unique_ptr<CDiagItem> eintrag)
{
    m_apEintraege.push_back(std::move(eintrag));
    return static_cast<int>(m_apEintraege.size()) - 1;
}

int CDiagItemList::AddUnique(std::unique_ptr<CDiagItem> eintrag)
{
    if (eintrag == nullptr) return -1;
    const bool doppelt = std::any_of(m_apEintraege.begin(), m_apEintraege.end(),
                                     [&](const auto& e) { return e != nullptr && e->IsEqual(*eintrag); });
    if (doppelt) return -1;
    return Add(std::move(eintrag));
}

CDiagItem* CDiagItemList::EintragZuNummer(std::string_view nummer) const
{
    std::size_t n = 0;
    const char* ende = nummer.data() + nummer.size();
    const auto [rest, fehler] = std::from_chars(nummer.data(), ende, n);
    if (fehler != std::errc() || rest != ende || n == 0) return nullptr;
    return At(n - 1);
}

std::array<std::string, kDiagBasisSpalten> DiagZeilenTexte(const CDiagItem& eintrag, int nummer)
{
    return {std::to_string(nummer), eintrag.GetKindText(), eintrag.GetValueText(),
            eintrag.m_pUnt != nullptr ? eintrag.m_pUnt->GetNrText(0) : std::string(),
            eintrag.m_pElement != nullptr ? eintrag.m_pElement->m_strName : std::string()};
}

std::array<std::string, kDiagBasisSpalten> DiagUeberschriften()
{
    return {LinguaText(40111, 2), LinguaText(40111, 3), LinguaText(40111, 6), LinguaText(6024, 2),
            LinguaText(2912, 1)};
}

std::string DiagStatusText(std::size_t anzahl) { return LinguaText(40111, 4) + ": " + std::to_string(anzahl); }

CDiagSpaltenOrdnung::CDiagSpaltenOrdnung()
{
    for (int i = 0; i < kMax; ++i) m_aSpalte[static_cast<std::size_t>(i)] = i;
}

void CDiagSpaltenOrdnung::Lesen(std::string_view text, int spalten)
{
    CDiagSpaltenOrdnung neu;
    for (std::size_t i = 0; i < text.size() && i < static_cast<std::size_t>(kMax); ++i) {
        const char c = text[i];
        if (c >= '0' && c < '0' + kMax) neu.m_aSpalte[i] = c - '0';
    }
    // A stored order that would show two logical columns in one grid column,
    // or one beyond the grid, is not taken.
    const int n = std::clamp(spalten, 0, kMax);
    std::array<bool, kMax> belegt{};
    for (int i = 0; i < n; ++i) {
        const int s = neu.m_aSpalte[static_cast<std::size_t>(i)];
        if (s >= n || belegt[static_cast<std::size_t>(s)]) return;
        belegt[static_cast<std::size_t>(s)] = true;
    }
    *this = neu;
}

std::string CDiagSpaltenOrdnung::Text() const
{
    std::string text;
    for (const int s : m_aSpalte) text.push_back(static_cast<char>('0' + s));
    return text;
}

int CDiagSpaltenOrdnung::Spalte(int logisch) const
{
    return logisch >= 0 && logisch < kMax ? m_aSpalte[static_cast<std::size_t>(logisch)] : logisch;
}

int CDiagSpaltenOrdnung::Logisch(int spalte) const
{
    const auto it = std::find(m_aSpalte.begin(), m_aSpalte.end(), spalte);
    return it != m_aSpalte.end() ? static_cast<int>(it - m_aSpalte.begin()) : -1;
}

void CDiagSpaltenOrdnung::Verschieben(int von, int nach)
{
    if (von == nach) return;
    for (int& c : m_aSpalte) {
        if (c == von) {
            c = nach;
        } else if (von < c && c <= nach) {
            --c;
        } else if (nach <= c && c < von) {
            ++c;
        }
    }
}

CRect DiagFensterRechteck(std::string_view text)
{
    constexpr CRect kStandard{50, 50, 400, 600};
    constexpr int kGrenze = 32767;
    CRect r = kStandard;
    RectFromText(text, r);
    const bool gueltig = r.left > -kGrenze && r.top > -kGrenze && r.right < kGrenze && r.bottom < kGrenze &&
                         r.right > r.left && r.bottom > r.top;
    return gueltig ? r : kStandard;
}
