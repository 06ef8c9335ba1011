#include "document/toolbarbase.h"

#include <algorithm>
#include <charconv>

#include "document/befehle.h"
#include "document/toolbarressourcen.h"
#include "document/toolbartexte.h"
#include "base/inidatei.h"
#include "base/texttabelle.h"
#include "document/bildschirmsatz.h"

namespace {

constexpr std::string_view kButtonIds = "ButtonIds";
constexpr std::string_view kDeletedIds = "DeletedIds";

bool Enthaelt(const std::vector<int>& liste, int wert) { return std::ranges::find(liste, wert) != liste.end(); }

int ZahlAusText(std::string_view text)
{
    while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) text.remove_prefix(1);
    if (!text.empty() && text.front() == '+') text.remove_prefix(1);
    int wert = 0;
    std::from_chars(text.data(), text.data() + text.size(), wert);
    return wert;
}

}  // namespace

std::vector<int> GespeicherteIds(std::string_view text, std::size_t max)
{
    std::vector<int> ids;
    while (ids.size() < max) {
        const std::size_t komma = text.find(',');
        if (komma == std::string_view::npos) break;
        ids.push_back(ZahlAusText(text.substr(0, komma)));
        text.remove_prefix(komma + 1);
    }
    return ids;
}

std::string IdsText(const std::vector<int>& ids)
{
    std::string text;
    for (const int id : ids) text += std::to_string(id) + ',';
    return text;
}

CToolBarBase::CToolBarBase() { m_Gespeichert.fill(-1); }

bool CToolBarBase::LoadToolBar(int ressource, bool buttonListe)
{
    const auto layout = ToolbarRessource(ressource);
    if (!layout) return false;
    m_nRessource = ressource;
    m_Buttons.assign(layout->begin(), layout->end());
    if (buttonListe) BuildButtonList();
    return true;
}

bool CToolBarBase::ReloadToolBar() { return LoadToolBar(m_nRessource, false); }

void CToolBarBase::BuildButtonList() { m_ButtonListe = m_Buttons; }

std::string FensterSatzName(int knopf)
{
    const CScreenSet* set = TheFensterFenGru().FindSetByButton(knopf, CFensterFenGru::kNurModus);
    if (set == nullptr || (set->m_nFlags & CScreenSet::kNichtSpeichern) != 0) return {};
    return set->m_strName;
}

std::string CToolBarBase::GetButtonText(int befehl)
{
    if (befehl >= befehl::kFensterSatzErster && befehl <= befehl::kFensterSatzLetzter) {
        const std::string name = FensterSatzName(befehl - befehl::kFensterSatzErster + 1);
        return name.empty() ? LinguaText(61775, 1) : name;
    }
    if (const auto nummer = ButtonTextNummer(befehl)) return LinguaText(nummer->nr, nummer->zeile);
    return std::string(ButtonTipp(befehl));
}

void CToolBarBase::SetIdentity(int barId, std::string_view key, std::string_view name)
{
    m_nBarId = barId;
    m_StateKey = key;
    m_DisplayName = name;
}

bool CToolBarBase::IsAllowed(const CToolbarModi& modi) const
{
    const auto gesetzt = [this](std::uint32_t bit) { return (m_nSichtbarkeit & bit) != 0; };
    if (gesetzt(kNichtLight) && modi.light) return false;
    if (gesetzt(kNurVertretung) && !modi.vertretung) return false;
    if (gesetzt(kOhneVertretung) && modi.vertretung) return false;
    if (gesetzt(kNurInfo) && !modi.info) return false;
    if (gesetzt(kOhneInfo) && modi.info) return false;
    return true;
}

bool CToolBarBase::LoadState(const CIniDatei& datei)
{
    m_Gespeichert.fill(-1);
    const std::string ids = datei.GetString(m_StateKey, kButtonIds);
    if (ids.empty()) return false;
    const std::vector<int> reihe = GespeicherteIds(ids, kMaxGespeichert);
    std::ranges::copy(reihe, m_Gespeichert.begin());
    // A state restored again (after the layout was loaded anew) names the
    // same commands; each stays in the list once.
    for (const int id : GespeicherteIds(datei.GetString(m_StateKey, kDeletedIds), kMaxGespeichert)) {
        if (m_Geloescht.size() < kMaxGespeichert && !Enthaelt(m_Geloescht, id)) m_Geloescht.push_back(id);
    }
    return true;
}

void CToolBarBase::RestoreState(const CIniDatei& datei)
{
    if (!LoadState(datei)) return;
    // A 0 in the deleted list would name the separators; it deletes nothing.
    std::erase_if(m_Buttons, [this](int befehl) { return befehl != 0 && Enthaelt(m_Geloescht, befehl); });
    for (std::size_t j = 0; j < m_Gespeichert.size() && m_Gespeichert[j] != -1; ++j) {
        const int soll = m_Gespeichert[j];
        const std::size_t anzahl = std::min<std::size_t>(m_Buttons.size(), kMaxGespeichert);
        if (j < anzahl && m_Buttons[j] == soll) continue;
        if (soll == 0) {
            m_Buttons.insert(m_Buttons.begin() + static_cast<std::ptrdiff_t>(std::min(j, m_Buttons.size())), 0);
            continue;
        }
        for (std::size_t k = j + 1; k < anzahl; ++k) {
            if (m_Buttons[k] == soll) {
                MoveButton(static_cast<int>(k), static_cast<int>(j));
                break;
            }
        }
    }
}

bool CToolBarBase::SaveState(const CIniDatei& datei) const
{
    const bool ok = datei.WriteString(m_StateKey, kButtonIds, IdsText(m_Buttons));
    return datei.WriteString(m_StateKey, kDeletedIds, IdsText(m_Geloescht)) && ok;
}

void CToolBarBase::MakeEmpty(const CIniDatei& datei)
{
    m_Geloescht.clear();
    for (std::size_t i = 1; i < m_Buttons.size(); ++i) {
        if (m_Buttons[i] != 0) m_Geloescht.push_back(m_Buttons[i]);
    }
    SaveState(datei);
    RestoreState(datei);
}

int CToolBarBase::CommandToIndex(int befehl) const
{
    const auto it = std::ranges::find(m_Buttons, befehl);
    return it == m_Buttons.end() ? -1 : static_cast<int>(it - m_Buttons.begin());
}

bool CToolBarBase::DeleteButton(int befehlOderIndex)
{
    const int index = befehlOderIndex > 0 ? CommandToIndex(befehlOderIndex) : -befehlOderIndex;
    if (index < 0 || index >= static_cast<int>(m_Buttons.size())) return false;
    const int befehl = m_Buttons[static_cast<std::size_t>(index)];
    m_Buttons.erase(m_Buttons.begin() + index);
    // The list entry of that command goes: its index in the list differs
    // from the button's once the saved order moved the buttons.
    if (befehl != 0) {
        if (const auto it = std::ranges::find(m_ButtonListe, befehl); it != m_ButtonListe.end()) m_ButtonListe.erase(it);
    }
    return true;
}

bool CToolBarBase::InsertButton(int vor, int befehl, int verschiebung)
{
    if (befehl > 0 && CommandToIndex(befehl) >= 0) return false;
    int stelle = vor == -1 ? static_cast<int>(m_Buttons.size()) : CommandToIndex(vor);
    if (stelle < 0) stelle = static_cast<int>(m_Buttons.size());
    if (befehl <= 0) stelle = std::clamp(stelle + verschiebung, 0, static_cast<int>(m_Buttons.size()));
    m_Buttons.insert(m_Buttons.begin() + stelle, std::max(befehl, 0));
    BuildButtonList();
    return true;
}

void CToolBarBase::MoveButton(int von, int nach)
{
    const int anzahl = static_cast<int>(m_Buttons.size());
    if (von < 0 || von >= anzahl || nach < 0 || nach >= anzahl || von == nach) return;
    const auto a = m_Buttons.begin() + von;
    const auto b = m_Buttons.begin() + nach;
    if (von > nach) std::rotate(b, a, a + 1);
    else std::rotate(a, a + 1, b + 1);
}

bool CToolBarBase::QueryDelete(int befehl) const { return !Enthaelt(m_Unloeschbar, befehl); }

bool CToolBarBase::RemoveByUser(int index)
{
    if (index < 0 || index >= static_cast<int>(m_Buttons.size())) return false;
    if (!QueryDelete(m_Buttons[static_cast<std::size_t>(index)])) return false;
    m_Buttons.erase(m_Buttons.begin() + index);
    return true;
}

bool CToolBarBase::InsertByUser(int index, int befehl)
{
    // The file keeps the order of 50 buttons; a longer toolbar would not
    // come back as the user left it.
    if (!CanInsertByUser()) return false;
    if (befehl != 0 && (!Enthaelt(m_ButtonListe, befehl) || Enthaelt(m_Buttons, befehl))) return false;
    const int stelle = std::clamp(index, 0, static_cast<int>(m_Buttons.size()));
    m_Buttons.insert(m_Buttons.begin() + stelle, befehl);
    return true;
}

std::vector<int> CToolBarBase::AvailableButtons() const
{
    std::vector<int> frei;
    for (const int befehl : m_ButtonListe) {
        if (befehl != 0 && !Enthaelt(m_Buttons, befehl) && !Enthaelt(frei, befehl)) frei.push_back(befehl);
    }
    return frei;
}

void CToolBarBase::ToolbarChanged() { m_Geloescht = AvailableButtons(); }

void CToolBarBase::Reset()
{
    if (m_nRessource == 0) return;
    ReloadToolBar();
    std::erase_if(m_Buttons, [this](int befehl) { return befehl != 0 && !Enthaelt(m_ButtonListe, befehl); });
    m_Geloescht.clear();
}
