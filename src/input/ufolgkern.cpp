#include "input/ufolgkern.h"

#include <algorithm>
#include <cstdint>
#include <memory>

#include "base/fixfeld.h"
#include "base/helfertexte.h"
#include "base/meldung.h"
#include "base/nachfrage.h"
#include "base/texttabelle.h"
#include "model/daten.h"
#include "model/dokumentaenderung.h"
#include "model/element.h"
#include "model/unt.h"
#include "model/untdatenbank.h"
#include "model/untfolg.h"
#include "model/untliste.h"
#include "views/editsperre.h"

namespace {

constexpr int kNurBuchstaben = 61300;
constexpr int kNameDoppelt = 61301;
constexpr int kFixMehrfach = 61497;
constexpr int kStundenZuWenig = 61498;
constexpr int kArtTexte = 11503;
constexpr int kStilAusruf = 48;
constexpr int kLetzterNeuerName = 999;
constexpr int kMinUntSpalten = 5;

std::vector<std::unique_ptr<CUntFolg>>& Liste() { return TheDaten().m_apUntFolgen; }

bool Enthaelt(const CUntFolg& folge, const CUnt* unt) { return folge.IndexOf(unt) >= 0; }

void FlagsSetzen(CUnt& unt, CUntFolg& folge, bool erster)
{
    if (erster) {
        unt.m_nZustand4 |= CUnt::kZ4FolgeErster;
    } else {
        unt.m_nZustand5 |= CUnt::kZ5FolgeMitglied;
    }
    unt.m_pFolge = &folge;
}

void FlagsLoeschen(CUnt& unt, bool alle)
{
    unt.m_nZustand4 &= static_cast<std::uint8_t>(~CUnt::kZ4FolgeErster);
    if (alle) unt.m_nZustand4 &= static_cast<std::uint8_t>(~CUFolgKern::kZ4FolgeWeitere);
    unt.m_nZustand5 &= static_cast<std::uint8_t>(~CUnt::kZ5FolgeMitglied);
    unt.m_pFolge = nullptr;
}

// The position of the sequence in the settings object's list, from 0.
int ListenPosition(const CUntFolg& folge)
{
    const auto& liste = Liste();
    for (std::size_t i = 0; i < liste.size(); ++i) {
        if (liste[i].get() == &folge) return static_cast<int>(i);
    }
    return -1;
}

// A name of digits only becomes "G" + list position + 1 (message 61300).
std::string NameOhneZiffern(std::string name, const CUntFolg& folge)
{
    if (!IsDigitsOnly(name)) return name;
    ShowMeldung(kNurBuchstaben);
    return "G" + std::to_string(ListenPosition(folge) + 1);
}

template <class T>
void Verschieben(std::vector<T*>& liste, int von, int nach)
{
    if (von == nach || von < 0 || von >= static_cast<int>(liste.size()) || nach < 0) return;
    T* element = liste[static_cast<std::size_t>(von)];
    liste.erase(liste.begin() + von);
    if (nach >= static_cast<int>(liste.size())) {
        liste.push_back(element);
    } else {
        liste.insert(liste.begin() + nach, element);
    }
}

}  // namespace

CUFolgKern::CUFolgKern(char art) : m_cArt(art) { Rebuild(); }

void CUFolgKern::SetArt(char art)
{
    m_cArt = art;
    m_pUnt = nullptr;
    m_pFolge = nullptr;
    Rebuild();
    if (m_pFolge != nullptr && !m_pFolge->m_apUnterrichte.empty()) m_pUnt = m_pFolge->m_apUnterrichte.front();
}

char CUFolgKern::ArtVonText(std::string_view text)
{
    if (text == LinguaText(kArtTexte, 4)) return '1';
    if (text == LinguaText(kArtTexte, 6)) return '2';
    return '3';
}

std::vector<std::string> CUFolgKern::ArtTexte()
{
    return {LinguaText(kArtTexte, 3), LinguaText(kArtTexte, 4), LinguaText(kArtTexte, 6)};
}

std::string CUFolgKern::ArtText(char art)
{
    return LinguaText(kArtTexte, art == '1' ? 4 : art == '2' ? 6 : 3);
}

bool CUFolgKern::DarfAendern() const { return CDbTabUser::HatRecht(GetRecht(), 0, 130) != 0; }

bool CUFolgKern::Sperre() const
{
    return CheckEditLock(kSperreBefehle | kSperreVertretung, 10005, kSperreVerarbeitung, 0) != 0 ||
           CDbTabUser::CheckRecht(GetRecht(), 0) == 0;
}

void CUFolgKern::Geaendert() const
{
    MarkDokumentGeaendert();
}

// ---- rows ----

void CUFolgKern::Rebuild()
{
    m_apFolgen.clear();
    for (const auto& folge : Liste()) {
        if (folge != nullptr && !folge->IsGeloescht() && folge->m_cArt == m_cArt) m_apFolgen.push_back(folge.get());
    }
    if (std::find(m_apFolgen.begin(), m_apFolgen.end(), m_pFolge) == m_apFolgen.end()) {
        m_pFolge = m_apFolgen.empty() ? nullptr : m_apFolgen.front();
        m_pUnt = nullptr;
    }
}

CUntFolg* CUFolgKern::ZeilenFolge(int zeile) const
{
    if (zeile < 1 || zeile > static_cast<int>(m_apFolgen.size())) return nullptr;
    return m_apFolgen[static_cast<std::size_t>(zeile - 1)];
}

int CUFolgKern::ZeileVon(const CUntFolg* folge) const
{
    const auto it = std::find(m_apFolgen.begin(), m_apFolgen.end(), folge);
    return it == m_apFolgen.end() ? -1 : static_cast<int>(it - m_apFolgen.begin()) + 1;
}

int CUFolgKern::SpaltenZahl() const
{
    int n = kMinUntSpalten;
    for (const CUntFolg* folge : m_apFolgen) n = std::max(n, folge->GetCount());
    return n + ErsteUntSpalte() + 1;
}

std::string CUFolgKern::KopfText(int spalte) const
{
    if (spalte == 0) return LinguaText(1001, 2);
    if (spalte == 1 && m_cArt == '2') return LinguaText(1000, 2);
    if (spalte == 1 && m_cArt == '3') return LinguaText(11050, 2);
    if (m_nAnzeige == kAnzeigeFach) return LinguaText(1053, 2);
    if (m_nAnzeige == kAnzeigeBeides) return LinguaText(19054, 2) + "/" + LinguaText(1053, 2);
    return LinguaText(19054, 2);
}

std::string CUFolgKern::UntText(const CUnt& unt) const
{
    const CElement* fa = unt.GetErstesElement('F');
    const std::string fach = fa != nullptr ? fa->m_strName : std::string();
    if (m_nAnzeige == kAnzeigeFach) return fach;
    if (m_nAnzeige == kAnzeigeBeides) return std::to_string(unt.m_nNummer) + "/" + fach;
    return std::to_string(unt.m_nNummer);
}

std::string CUFolgKern::ZellText(int zeile, int spalte) const
{
    if (zeile == 0) return KopfText(spalte);
    const CUntFolg* folge = ZeilenFolge(zeile);
    if (folge == nullptr) return {};
    if (spalte == 0) return folge->m_strName;
    if (spalte == 1 && m_cArt == '2') return std::to_string(folge->m_nGleichzeitig);
    if (spalte == 1 && m_cArt == '3') {
        int summe = 0;
        for (const CUnt* unt : folge->m_apUnterrichte) summe += unt != nullptr ? unt->m_nStunden : 0;
        return std::to_string(summe);
    }
    const CUnt* unt = ZellUnt(zeile, spalte);
    return unt != nullptr ? UntText(*unt) : std::string();
}

CUnt* CUFolgKern::ZellUnt(int zeile, int spalte) const
{
    const CUntFolg* folge = ZeilenFolge(zeile);
    const int index = spalte - ErsteUntSpalte();
    if (folge == nullptr || index < 0 || index >= folge->GetCount()) return nullptr;
    return folge->m_apUnterrichte[static_cast<std::size_t>(index)];
}

int CUFolgKern::SpalteVon(const CUnt* unt) const
{
    if (m_pFolge == nullptr) return -1;
    const int index = m_pFolge->IndexOf(unt);
    return index < 0 ? -1 : ErsteUntSpalte() + index;
}

bool CUFolgKern::SelectCell(int zeile, int spalte)
{
    if (zeile < 1) return true;
    if (CUntFolg* folge = ZeilenFolge(zeile)) {
        m_pFolge = folge;
    } else if (NeueUFolg() == nullptr) {
        return false;
    }
    m_pUnt = ZellUnt(ZeileVon(m_pFolge), spalte);
    if (m_pUnt != nullptr) TheDaten().m_pAktUnt = m_pUnt;
    return true;
}

// ---- names ----

bool CUFolgKern::UFolgNameExists(std::string_view name)
{
    return std::any_of(Liste().begin(), Liste().end(),
                       [name](const auto& folge) { return folge != nullptr && folge->m_strName == name; });
}

std::string CUFolgKern::UFolgNeuerName()
{
    std::string name;
    for (int i = 1; i <= kLetzterNeuerName; ++i) {
        name = "G" + std::to_string(i);
        if (!UFolgNameExists(name)) break;
    }
    return name;
}

CUntFolg* CUFolgKern::NeueUFolg()
{
    if (CDbTabUser::HatRecht(GetRecht(), 0, 2) == 0 || CDbTabUser::CheckRecht(GetRecht(), 0) == 0) return nullptr;
    auto neu = std::make_unique<CUntFolg>(m_cArt);
    neu->m_strName = UFolgNeuerName();
    CUntFolg* folge = neu.get();
    Liste().push_back(std::move(neu));
    m_apFolgen.push_back(folge);
    m_pFolge = folge;
    m_pUnt = nullptr;
    Geaendert();
    return folge;
}

bool CUFolgKern::Umbenennen(std::string name)
{
    if (m_pFolge == nullptr) return false;
    if (name == m_pFolge->m_strName) return true;
    if (CDbTabUser::CheckRecht(GetRecht(), 0) == 0) return false;
    if (IsDigitsOnly(name)) {
        ShowMeldung(kNurBuchstaben);
        name = UFolgNeuerName();
    } else if (UFolgNameExists(name)) {
        ShowMeldung(kNameDoppelt);
        return false;
    }
    m_pFolge->m_strName = std::move(name);
    Geaendert();
    return true;
}

// ---- lessons ----

bool CUFolgKern::CheckAddUnt(CUnt& unt)
{
    if (m_pFolge == nullptr) return false;
    if (m_cArt == '3') {
        CUntFolgIter iter('3');
        while (CUntFolg* andere = iter.Next(0)) {
            if (andere == m_pFolge || !Enthaelt(*andere, &unt)) continue;
            CNachfrage frage(0, kStilAusruf);
            frage.Ask(kFixMehrfach);
            return false;
        }
        return true;
    }
    if (m_cArt == '2') {
        // The check takes conflicting lessons out itself; a refusal puts the
        // sequence back as it was, so no refused lesson stays appended.
        const std::vector<CUnt*> vorher = m_pFolge->m_apUnterrichte;
        m_pFolge->AddUnt(&unt);
        const int ergebnis = m_pFolge->CheckGleichzeitig(CUntFolg::kStudentenFragen);
        if (ergebnis == CUntFolg::kGleicherStudent) return true;
        m_pFolge->m_apUnterrichte = vorher;
        return ergebnis == 0;
    }
    return true;
}

void CUFolgKern::Aufnehmen(CUnt& unt)
{
    m_pUnt = &unt;
    m_pFolge->AddUnt(&unt);
    if (m_pFolge->m_nGleichzeitig == 0 || m_pFolge->m_nGleichzeitig > unt.m_nStunden) {
        m_pFolge->m_nGleichzeitig = unt.m_nStunden;
    }
    FlagsSetzen(unt, *m_pFolge, m_pFolge->IndexOf(&unt) == 0);
    Geaendert();
}

bool CUFolgKern::Dazu(int nummer)
{
    if (m_pFolge == nullptr || Sperre()) return false;
    CUnt* unt = TheUntListe().FindByNr(nummer, 0);
    if (unt == nullptr) return false;
    if (!Enthaelt(*m_pFolge, unt) && !CheckAddUnt(*unt)) return false;
    Aufnehmen(*unt);
    return true;
}

bool CUFolgKern::Wegnehmen()
{
    if (m_pFolge == nullptr || m_pUnt == nullptr || Sperre()) return false;
    const int index = m_pFolge->IndexOf(m_pUnt);
    if (index < 0) return false;
    m_pFolge->m_apUnterrichte.erase(m_pFolge->m_apUnterrichte.begin() + index);
    FlagsLoeschen(*m_pUnt, false);
    m_pUnt = index < m_pFolge->GetCount() ? m_pFolge->m_apUnterrichte[static_cast<std::size_t>(index)] : nullptr;
    Geaendert();
    return true;
}

bool CUFolgKern::WegnehmenMitStunden()
{
    const int stunden = m_pFolge->m_nGleichzeitig;
    const bool weg = Wegnehmen();
    if (m_cArt == '2') {
        UpdateStunden();
        if (stunden != m_pFolge->m_nGleichzeitig) CheckAlleStunden();
    }
    return weg;
}

bool CUFolgKern::EntfTaste()
{
    if (m_pFolge == nullptr || m_pUnt == nullptr) return false;
    if (CDbTabUser::CheckEdit(m_pFolge, CDb::kAktionUntGruppe, 0, 2) == 0) return false;
    return WegnehmenMitStunden();
}

bool CUFolgKern::Loeschen()
{
    if (m_pFolge == nullptr || CDbTabUser::CheckRecht(GetRecht(), 0) == 0) return false;
    CUntFolg& folge = *m_pFolge;
    folge.m_nFlags1 |= CUntFolg::kGeloescht;
    for (CUnt* unt : folge.m_apUnterrichte) {
        if (unt != nullptr) FlagsLoeschen(*unt, true);
    }
    MarkDokumentGeaendert();
    const int zeile = ZeileVon(&folge);
    m_pFolge = nullptr;
    m_pUnt = nullptr;
    Rebuild();
    m_pFolge = ZeilenFolge(std::min(zeile, static_cast<int>(m_apFolgen.size())));
    return true;
}

bool CUFolgKern::ZelleGeaendert(int zeile, int spalte, const std::string& text, const std::string& vorher)
{
    if (CheckEditLock(kSperreBefehle | kSperreVertretung, 10005, kSperreFeld, 0) != 0) return false;
    if (CUntFolg* folge = ZeilenFolge(zeile)) m_pFolge = folge;
    if (ZeilenFolge(zeile) == nullptr && spalte != 0) return false;
    if (text.empty()) {
        if (spalte < ErsteUntSpalte()) return false;
        m_pUnt = ZellUnt(zeile, spalte);
        return WegnehmenMitStunden();
    }
    if (spalte == 0) {
        if (ZeilenFolge(zeile) == nullptr && NeueUFolg() == nullptr) return false;
        if (CDbTabUser::CheckEdit(m_pFolge, CDb::kAktionUntGruppe, 0, 2) == 0) return false;
        if (text != m_pFolge->m_strName && !IsDigitsOnly(text) && UFolgNameExists(text)) {
            ShowMeldung(kNameDoppelt);
            return false;
        }
        m_pFolge->m_strName = NameOhneZiffern(text, *m_pFolge);
        Geaendert();
        return true;
    }
    if (spalte == 1 && m_cArt == '2') {
        if (CDbTabUser::CheckEdit(m_pFolge, CDb::kAktionUntGruppe, 0, 2) == 0) return false;
        m_pFolge->m_nGleichzeitig = static_cast<std::uint8_t>(std::clamp(TextToInt(text), 0, 255));
        Geaendert();
        return true;
    }
    if (spalte < ErsteUntSpalte()) return false;
    if (text == vorher) return true;
    if (CDbTabUser::CheckEdit(m_pFolge, CDb::kAktionUntGruppe, 0, 2) == 0) return false;
    CUnt* neu = TheUntListe().FindByNr(TextToInt(text), 0);
    if (neu == nullptr) {
        ShowMeldung(10018);
        return false;
    }
    CUnt* alt = vorher.empty() ? nullptr : TheUntListe().FindByNr(TextToInt(vorher), 0);
    const int altIndex = alt != nullptr ? m_pFolge->IndexOf(alt) : -1;
    auto& lessons = m_pFolge->m_apUnterrichte;
    if (altIndex >= 0) {
        lessons.erase(lessons.begin() + altIndex);
        if (!CheckAddUnt(*neu)) {
            lessons.insert(lessons.begin() + altIndex, alt);
            return false;
        }
        FlagsLoeschen(*alt, false);
        const auto pos = std::find(lessons.begin(), lessons.end(), neu);
        if (pos != lessons.end()) lessons.erase(pos);
        if (altIndex >= static_cast<int>(lessons.size())) {
            lessons.push_back(neu);
        } else {
            lessons.insert(lessons.begin() + altIndex, neu);
        }
    } else if (!Enthaelt(*m_pFolge, neu) && !CheckAddUnt(*neu)) {
        return false;
    }
    Aufnehmen(*neu);
    if (m_cArt == '2') {
        UpdateStunden();
        CheckAlleStunden();
    }
    return true;
}

// ---- hours ----

void CUFolgKern::UpdateStunden()
{
    if (m_pFolge == nullptr) return;
    if (m_pFolge->m_apUnterrichte.empty()) {
        m_pFolge->m_nGleichzeitig = 0;
        return;
    }
    for (const CUnt* unt : m_pFolge->m_apUnterrichte) {
        if (unt != nullptr && unt->m_nStunden < m_pFolge->m_nGleichzeitig) m_pFolge->m_nGleichzeitig = unt->m_nStunden;
    }
}

bool CUFolgKern::CheckStunden(const CUnt& unt)
{
    if (m_pFolge == nullptr) return true;
    bool gut = true;
    CUntFolgIter iter('2');
    while (CUntFolg* andere = iter.Next(0)) {
        if (andere == m_pFolge || !Enthaelt(*andere, &unt)) continue;
        if (unt.m_nStunden >= m_pFolge->m_nGleichzeitig + andere->m_nGleichzeitig) continue;
        const std::string stunden = " " + LinguaText(9043, 3) + "\n";
        const std::string extra = "\n" + m_pFolge->m_strName + ": " + std::to_string(m_pFolge->m_nGleichzeitig) +
                                  stunden + andere->m_strName + ": " + std::to_string(andere->m_nGleichzeitig) +
                                  stunden + LinguaText(6024, 1) + " " + std::to_string(unt.m_nNummer) + ": " +
                                  std::to_string(unt.m_nStunden) + " " + LinguaText(1000, 1) + "\n";
        CNachfrage frage(0, kStilAusruf);
        frage.Ask(kStundenZuWenig, extra);
        gut = false;
    }
    return gut;
}

void CUFolgKern::CheckAlleStunden()
{
    if (m_pFolge == nullptr) return;
    const std::vector<CUnt*> lessons = m_pFolge->m_apUnterrichte;
    for (const CUnt* unt : lessons) {
        if (unt != nullptr) CheckStunden(*unt);
    }
}

// ---- order ----

void CUFolgKern::SyncDatenOrder()
{
    auto& liste = Liste();
    std::vector<std::unique_ptr<CUntFolg>> gezeigt;
    for (CUntFolg* folge : m_apFolgen) {
        const auto it = std::find_if(liste.begin(), liste.end(), [folge](const auto& p) { return p.get() == folge; });
        if (it == liste.end()) continue;
        gezeigt.push_back(std::move(*it));
        liste.erase(it);
    }
    for (auto& folge : gezeigt) liste.push_back(std::move(folge));
    MarkDokumentGeaendert();
}

void CUFolgKern::VerschiebeFolge(int von, int nach)
{
    if (von == nach) return;
    Verschieben(m_apFolgen, von, nach);
    SyncDatenOrder();
}

void CUFolgKern::SortiereFolgen(bool aufsteigend)
{
    std::stable_sort(m_apFolgen.begin(), m_apFolgen.end(), [aufsteigend](const CUntFolg* a, const CUntFolg* b) {
        return aufsteigend ? a->m_strName < b->m_strName : b->m_strName < a->m_strName;
    });
    SyncDatenOrder();
}

void CUFolgKern::VerschiebeUnt(int von, int nach)
{
    if (m_pFolge == nullptr || von == nach) return;
    Verschieben(m_pFolge->m_apUnterrichte, von, nach);
    Geaendert();
}

void CUFolgKern::SortiereUnt(bool aufsteigend)
{
    if (m_pFolge == nullptr) return;
    auto& lessons = m_pFolge->m_apUnterrichte;
    std::stable_sort(lessons.begin(), lessons.end(), [aufsteigend](const CUnt* a, const CUnt* b) {
        return aufsteigend ? a->m_nNummer < b->m_nNummer : b->m_nNummer < a->m_nNummer;
    });
    Geaendert();
}

std::string CUFolgKern::KopiereUFolgen() const
{
    std::string text;
    const int spalten = SpaltenZahl() - 1;  // without the spare column
    for (int zeile = 0; zeile <= static_cast<int>(m_apFolgen.size()); ++zeile) {
        for (int spalte = 0; spalte < spalten; ++spalte) {
            if (spalte > 0) text += '\t';
            text += ZellText(zeile, spalte);
        }
        text += "\r\n";
    }
    return text;
}
