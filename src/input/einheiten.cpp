#include "input/einheiten.h"

#include <algorithm>

#include "base/fixfeld.h"
#include "model/daten.h"
#include "model/element.h"
#include "model/schule.h"
#include "model/unt.h"
#include "model/untfolg.h"

namespace {

std::vector<std::string_view> Teile(std::string_view text, std::string_view trenner)
{
    std::vector<std::string_view> teile;
    if (trenner.empty()) return {text};
    std::size_t start = 0;
    while (true) {
        const std::size_t pos = text.find(trenner, start);
        teile.push_back(text.substr(start, pos == std::string_view::npos ? std::string_view::npos : pos - start));
        if (pos == std::string_view::npos) break;
        start = pos + trenner.size();
    }
    return teile;
}

std::string Verbinden(const std::vector<std::string>& teile, std::string_view trenner)
{
    std::string text;
    for (const std::string& teil : teile) {
        if (!text.empty()) text += trenner;
        text += teil;
    }
    return text;
}

template <class T>
void Sammeln(const std::vector<T*>& elemente, std::vector<std::string>& namen)
{
    for (const T* element : elemente) {
        if (element == nullptr || element->IsGeloescht()) continue;
        if (std::ranges::find(namen, element->m_strName) == namen.end()) namen.push_back(element->m_strName);
    }
}

}  // namespace

// ---- CEinheitWert ----

std::string CEinheitWert::NumberText() const { return std::to_string(m_nZahl); }

std::string CEinheitWert::RangeText(std::string_view trenner) const
{
    if (m_nVon == 0 && m_nBis == 0) return {};
    return std::to_string(m_nVon) + std::string(trenner) + std::to_string(m_nBis);
}

std::string CEinheitWert::ListText(std::string_view trenner) const
{
    std::vector<std::string> teile;
    for (const std::uint8_t zahl : m_aZahlen) {
        if (zahl > 2) teile.push_back(std::to_string(zahl));
    }
    return Verbinden(teile, trenner);
}

void CEinheitWert::SetNumberText(std::string_view text)
{
    const int zahl = text.empty() ? 0 : TextToInt(text);
    if (CheckNumber(zahl)) m_nZahl = zahl;
}

void CEinheitWert::SetRangeText(std::string_view text, std::string_view trenner)
{
    const std::size_t pos = trenner.empty() ? std::string_view::npos : text.find(trenner);
    const int von = pos == std::string_view::npos ? 0 : TextToInt(text.substr(0, pos));
    const int bis = TextToInt(pos == std::string_view::npos ? text : text.substr(pos + trenner.size()));
    if (CheckRange(von, bis)) {
        m_nVon = von;
        m_nBis = bis;
    }
}

void CEinheitWert::SetListText(std::string_view text, std::string_view trenner)
{
    std::vector<std::uint8_t> zahlen;
    for (const std::string_view teil : Teile(text, trenner)) {
        if (teil.empty()) continue;
        const int zahl = TextToInt(teil);
        if (zahl > 2) zahlen.push_back(static_cast<std::uint8_t>(std::min(zahl, 255)));
    }
    if (CheckList(zahlen)) m_aZahlen = std::move(zahlen);
}

// ---- CEinheit ----

CUnt* CEinheit::FirstLesson() const
{
    if (m_pFolge == nullptr || m_pFolge->m_apUnterrichte.empty()) return nullptr;
    return m_pFolge->m_apUnterrichte.front();
}

std::string CEinheit::LessonNumbersText(std::string_view trenner) const
{
    std::vector<std::string> teile;
    std::vector<const CUnt*> gesehen;
    if (m_pFolge != nullptr) {
        for (const CUnt* unt : m_pFolge->m_apUnterrichte) {
            if (unt == nullptr || unt->IsGeloescht() || std::ranges::find(gesehen, unt) != gesehen.end()) continue;
            gesehen.push_back(unt);
            teile.push_back(std::to_string(unt->m_nNummer));
        }
    }
    return Verbinden(teile, trenner);
}

std::string CEinheit::ElementText(char art, std::string_view trenner) const
{
    std::vector<std::string> namen;
    if (m_pFolge != nullptr) {
        for (const CUnt* unt : m_pFolge->m_apUnterrichte) {
            if (unt == nullptr) continue;
            if (art == 'F') Sammeln(unt->m_apFa, namen);
            if (art == 'K') Sammeln(unt->m_apKla, namen);
            if (art == 'L') Sammeln(unt->m_apLe, namen);
        }
    }
    return Verbinden(namen, trenner);
}

std::string CEinheit::SubjectsText(std::string_view trenner) const { return ElementText('F', trenner); }
std::string CEinheit::ClassesText(std::string_view trenner) const { return ElementText('K', trenner); }
std::string CEinheit::TeachersText(std::string_view trenner) const { return ElementText('L', trenner); }

// ---- CEinheitenStore ----

CEinheitWert& CEinheitenStore::Neu(const std::string& name)
{
    auto& liste = m_Werte[name];
    liste.push_back(std::make_unique<CEinheitWert>());
    m_pAktuell = nullptr;
    m_nPosition = 0;
    return *liste.back();
}

void CEinheitenStore::Select(const std::string& name)
{
    const auto it = m_Werte.find(name);
    m_pAktuell = it == m_Werte.end() ? nullptr : &it->second;
    m_nPosition = 0;
    if (m_pAktuell != nullptr) std::erase(*m_pAktuell, nullptr);
}

CEinheitWert* CEinheitenStore::Naechster()
{
    if (m_pAktuell == nullptr || m_nPosition >= m_pAktuell->size()) return nullptr;
    return (*m_pAktuell)[m_nPosition++].get();
}

CEinheitenStore& TheEinheitenStore() { return TheSchule().Teil<CEinheitenStore>(); }

// ---- CEinheitenListe ----

void CEinheitenListe::Remove(std::uint32_t maske)
{
    std::erase_if(m_apEinheiten, [maske](const auto& einheit) { return (einheit->GetKind() & maske) != 0; });
}

void CEinheitenListe::Build(std::uint32_t maske)
{
    Remove(maske);
    if ((maske & kFolgen) == 0) return;
    CEinheitenStore& store = TheEinheitenStore();
    for (const auto& folge : TheDaten().m_apUntFolgen) {
        if (folge == nullptr || folge->IsGeloescht()) continue;
        store.Select(folge->m_strName);
        CEinheitWert* wert = store.Naechster();
        if (wert == nullptr) {
            m_apEinheiten.push_back(
                std::make_unique<CEinheit>(kFolgen, folge->m_strName, folge.get(), &store.Neu(folge->m_strName)));
            continue;
        }
        for (; wert != nullptr; wert = store.Naechster()) {
            m_apEinheiten.push_back(std::make_unique<CEinheit>(kFolgen, folge->m_strName, folge.get(), wert));
        }
    }
}
