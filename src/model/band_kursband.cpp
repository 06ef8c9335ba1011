// Working bands, band lists and the course-pair table.

#include "model/band_kursband.h"

#include <algorithm>
#include <cassert>
#include <utility>

#include "model/kurs.h"
#include "model/unt.h"

CKursBand::CKursBand(const CUntFolg& modell) : CUntFolg(kKursband)
{
    CopyFrom(modell);
    m_aStunden = modell.m_aStunden;
    m_aKlassen = modell.m_aKlassen;
    m_cArt = kKursband;
    m_pModell = &modell;
}

void CKursBand::CopyWorkFields(const CKursBand& anderer)
{
    CopyFrom(anderer);
    m_nBandFlags = static_cast<std::uint8_t>((m_nBandFlags & ~kUebernommen) | (anderer.m_nBandFlags & kUebernommen));
    m_aArbeit = anderer.m_aArbeit;
    m_nOffeneKurse = anderer.m_nOffeneKurse;
    m_nStudentenSumme = anderer.m_nStudentenSumme;
    m_pModell = nullptr;
    m_nBandFlags2 = static_cast<std::uint8_t>(m_nBandFlags2 & ~0x01);
}

bool CKursBand::AddKurs(CKurs* kurs)
{
    if (kurs == nullptr || IndexOfKurs(kurs) >= 0) return false;
    m_apKurse.push_back(kurs);
    return true;
}

int CKursBand::IndexOfKurs(const CKurs* kurs) const
{
    const auto it = std::find(m_apKurse.begin(), m_apKurse.end(), kurs);
    return it == m_apKurse.end() || kurs == nullptr ? -1 : static_cast<int>(it - m_apKurse.begin());
}

int CKursBand::CountKurse() const
{
    return static_cast<int>(std::count_if(m_apKurse.begin(), m_apKurse.end(), [](const CKurs* k) { return k != nullptr; }));
}

int CKursBand::Compact()
{
    if (m_apKurse.empty()) return -1;
    std::erase(m_apKurse, nullptr);
    return static_cast<int>(m_apKurse.size());
}

CKursBand& AddBandKopie(CKursBandListe& liste, const CUntFolg& modell)
{
    auto band = std::make_unique<CKursBand>(modell);
    band->m_apKurse.reserve(10);
    band->m_nIndex = static_cast<std::int32_t>(liste.size());
    return *liste.emplace_back(std::move(band));
}

CKursBand& AddNeuesBand(CKursBandListe& liste, int stunden)
{
    auto band = std::make_unique<CKursBand>();
    band->SetStunden(stunden);
    band->m_nIndex = static_cast<std::int32_t>(liste.size());
    band->m_strName = "C" + std::to_string(liste.size() + 1);
    return *liste.emplace_back(std::move(band));
}

void RemoveGeloeschteBaender(CKursBandListe& liste, CKursBandListe& verworfen)
{
    CKursBandListe bleiben;
    for (auto& band : liste) {
        if (band == nullptr) continue;
        if (band->IsGeloescht()) {
            verworfen.push_back(std::move(band));
        } else {
            band->m_nIndex = static_cast<std::int32_t>(bleiben.size());
            bleiben.push_back(std::move(band));
        }
    }
    liste = std::move(bleiben);
}

CKursBand* FindBandMitUnt(const CKursBandListe& liste, const CUnt* unt)
{
    for (const auto& band : liste) {
        if (band == nullptr || band->IsGeloescht()) continue;
        for (const CKurs* kurs : band->m_apKurse) {
            if (kurs != nullptr && kurs->m_pUnt == unt) return band.get();
        }
    }
    return nullptr;
}

void SortBaender(CKursBandListe& liste, int flags)
{
    if ((flags & (kBaenderStundenAuf | kBaenderStundenAb | kBaenderName)) == 0) return;
    const auto vorher = [flags](const CKursBand& a, const CKursBand& b) {
        if ((flags & kBaenderStundenAb) != 0) return a.GetStunden() > b.GetStunden();
        if ((flags & kBaenderStundenAuf) != 0) return a.GetStunden() < b.GetStunden();
        return a.m_strName < b.m_strName;  // byte-wise
    };
    std::stable_sort(liste.begin(), liste.end(),
                     [&vorher](const auto& a, const auto& b) { return vorher(*a, *b); });
    for (std::size_t i = 0; i < liste.size(); ++i) liste[i]->m_nIndex = static_cast<std::int32_t>(i);
}

std::string KurseText(const std::vector<CKurs*>& kurse, bool mitNummern)
{
    std::string text;
    for (const CKurs* kurs : kurse) {
        if (kurs == nullptr) continue;
        if (!text.empty()) text += ", ";
        text += kurs->GetFachName();
        if (mitNummern && kurs->m_pUnt != nullptr) text += "/" + std::to_string(kurs->m_pUnt->m_nNummer);
    }
    return text;
}

CKursKollMatrix::CKursKollMatrix(int anzahl)
    : m_nAnzahl(std::max(anzahl, 0)),
      m_aZellen(static_cast<std::size_t>(m_nAnzahl) * static_cast<std::size_t>(m_nAnzahl), 0)
{
}

void CKursKollMatrix::Fill(std::int32_t wert) { std::fill(m_aZellen.begin(), m_aZellen.end(), wert); }

std::size_t CKursKollMatrix::Zelle(int a, int b) const
{
    assert(a >= 0 && b >= 0 && a < m_nAnzahl && b < m_nAnzahl);
    const auto zeile = static_cast<std::size_t>(std::max(a, b));
    const auto spalte = static_cast<std::size_t>(std::min(a, b));
    return zeile * static_cast<std::size_t>(m_nAnzahl) + spalte;
}

std::int32_t CKursKollMatrix::Set(int a, int b, std::int32_t wert)
{
    return std::exchange(m_aZellen[Zelle(a, b)], wert);
}

std::int32_t CKursKollMatrix::Add(int a, int b, std::int32_t betrag)
{
    std::int32_t& zelle = m_aZellen[Zelle(a, b)];
    if (zelle < 16000 || betrag <= 3000) zelle += betrag;
    return zelle;
}
