// The views manager: its lists, finding and naming masks, the standard
// masks and the default masks of the planning modes.

#include "views/ansichtenverw.h"

#include <algorithm>
#include <cctype>
#include <utility>

#include "base/meldung.h"
#include "base/progmodus.h"
#include "base/texttabelle.h"
#include "base/utf8.h"
#include "document/stpdatei.h"
#include "model/daten.h"
#include "model/element.h"
#include "model/elliste.h"
#include "model/minutenstundenplan.h"
#include "model/luxwerte.h"
#include "model/periode.h"
#include "model/periodenverw.h"
#include "model/schule.h"
#include "model/untdatenbank.h"
#include "model/unt.h"
#include "model/untliste.h"
#include "views/ansicht.h"
#include "views/mask0.h"
#include "views/maske.h"
#include "views/viewsbefehle.h"
#include "views/wertzeilenlu.h"

using namespace masktyp;

namespace {

// The first `anzahl` characters of the text.
std::string VerwAnfang(std::string_view text, std::size_t anzahl) { return std::string(Utf8Anfang(text, anzahl)); }

std::string VerwOhneBlanks(std::string text)
{
    while (!text.empty() && text.back() == ' ') text.pop_back();
    return text;
}

// The default bit of option byte 1 for the planning mode.
std::uint8_t VerwModusBit()
{
    if ((TheDaten().GetModus() & CDaten::kModusVertretung) != 0) return CMask0::kStandardVertretung;
    if (IsMinutenStundenplan()) return CMask0::kStandardMinuten;
    return CMask0::kStandardNormal;
}

}  // namespace

CAnsichtenVerw::CAnsichtenVerw() = default;

CAnsichtenVerw::~CAnsichtenVerw() = default;

void CAnsichtenVerw::DeleteAll()
{
    m_pAktAnsicht = nullptr;
    m_pAktMaske = nullptr;
    m_apMasken.clear();
    m_apAnsichten.clear();
    m_apGeloescht.clear();
    m_cArtFilter = 0;
}

void CAnsichtenVerw::ResetAntworten()
{
    m_bSerie = false;
    m_nAntwortAlle = 0;
    m_nAntwortPeriode = 0;
    m_bPeriodenFrage = true;
    m_bIgnoreFrage = true;
}

// ---- Views -----------------------------------------------------------------------

CAnsicht& CAnsichtenVerw::GetAnsicht(std::uint16_t typ)
{
    for (const auto& ansicht : m_apAnsichten) {
        if (ansicht->m_nTyp == typ && (typ != kLR || ansicht->m_cArt == 'C')) return *ansicht;
    }
    auto neu = std::make_unique<CAnsicht>();
    neu->SetDefaults(typ);
    neu->m_nTyp = typ;
    if (typ == kLR) neu->m_cArt = 'C';
    m_apAnsichten.push_back(std::move(neu));
    return *m_apAnsichten.back();
}

// ---- Masks ------------------------------------------------------------------------

CMask0* CAnsichtenVerw::FindMask0(std::string_view name, std::uint16_t typ, char art) const
{
    const char gesucht = art == 'A' ? 'L' : art;
    for (const auto& maske : m_apMasken) {
        if (maske->m_nTyp != typ) continue;
        const char eigene = maske->m_cArt == 'A' ? 'L' : maske->m_cArt;
        if (typ != kWv && art != 0 && eigene != gesucht) continue;
        if (!name.empty() && maske->m_strName != name) continue;
        return maske.get();
    }
    return nullptr;
}

CMask0* CAnsichtenVerw::GetMask0(char art, std::uint16_t typ)
{
    CMask0* gefunden = nullptr;
    for (const auto& maske : m_apMasken) {
        if (maske->m_nTyp != typ) continue;
        if (typ == kUf) {
            m_pAktMaske = maske.get();
            return maske.get();
        }
        if (maske->m_cArt != art) continue;
        m_pAktMaske = maske.get();
        if (typ == kZw || typ == kVr) return maske.get();
        if (gefunden == nullptr) gefunden = maske.get();
        if ((maske->GetOptionByte(1) & CMask0::kStandard) != 0) return maske.get();
    }
    if (gefunden != nullptr) m_pAktMaske = gefunden;
    return gefunden;
}

CMask0& CAnsichtenVerw::GetGridDruck()
{
    CMask0* gefunden = nullptr;
    for (const auto& maske : m_apMasken) {
        if (maske->m_nTyp != kSd || maske->m_cArt != 'S') continue;
        if ((maske->GetOptionByte(1) & CMask0::kStandard) != 0) return *maske;
        if (gefunden == nullptr) gefunden = maske.get();
    }
    if (gefunden != nullptr) return *gefunden;
    CMask0* aktuell = m_pAktMaske;
    CMask0* neu = GetOrCreateMask0('S', kSd, 0);
    if (neu == nullptr) neu = &AppendMask0(CreateMask0('S', kSd));
    m_pAktMaske = aktuell;
    return *neu;
}

CMask0* CAnsichtenVerw::FindMask0ById(int id) const
{
    if (id == 0) return nullptr;
    for (const auto& maske : m_apMasken) {
        if (maske->m_nId == id) return maske.get();
    }
    return nullptr;
}

std::unique_ptr<CMask0> CAnsichtenVerw::CreateMask0(char art, std::uint16_t typ)
{
    std::unique_ptr<CMask0> maske;
    if (art == ' ' || typ == kUf || typ == kMa || typ == kMu || typ == kKa || typ == kMs) {
        maske = std::make_unique<CMask0>(art, typ);
    } else {
        const char listenArt = art == 'A' ? 'L' : art;
        CElListe* liste = TheDaten().GetListe(listenArt);
        std::string artName = "?????";
        if (art == 'A') {
            artName = LinguaText(6029, 1);
        } else if (liste != nullptr) {
            artName = LinguaText(liste->m_nTextNr, 1);
        }
        std::string basis = VerwAnfang(artName, 3);
        if (typ == kUn) basis = VerwAnfang(LinguaText(6034, 1), 1) + "-" + basis;
        maske = std::make_unique<CMask0>(listenArt, typ);
        maske->m_pListe = liste;
        const std::string nummer = std::to_string(m_apMasken.size() + 1);
        maske->m_strName = basis + "-" + nummer;
        maske->m_strLangName = artName + "-" + nummer;
        if (art == 'A') maske->SetOption('A', true);
    }
    maske->m_Layout.SetRaender(20, 20, 20, 20);
    const std::uint8_t byte1 = maske->GetOptionByte(1);
    maske->SetOptionBits(1, static_cast<std::uint8_t>(byte1 & 0xF0), false);
    m_pAktMaske = maske.get();
    return maske;
}

CMask0& CAnsichtenVerw::AppendMask0(std::unique_ptr<CMask0> maske)
{
    m_apMasken.push_back(std::move(maske));
    CMask0& neu = *m_apMasken.back();
    return neu;
}

CMask0* CAnsichtenVerw::GetOrCreateMask0(char art, std::uint16_t typ, int variante)
{
    std::string artName;
    if (art == ' ') {
        artName = LinguaText(18109, 1);
    } else if (art == 'A') {
        artName = LinguaText(6029, 1);
    } else if (art == '?') {
        artName = typ == kMs ? LinguaText(26010, 1)
                  : typ == kMu ? LinguaText(6034, 1)
                  : typ == kMv ? LinguaText(22103, 1)
                               : LinguaText(8090, 1);
    } else {
        const CElListe* liste = TheDaten().GetListe(art);
        if (liste == nullptr) return nullptr;
        artName = LinguaText(liste->m_nTextNr, 1);
    }
    if (typ == kUn && variante == 2 && art != 'L') return nullptr;
    std::string name;
    if (typ == kAb) {
        name = VerwAnfang(LinguaText(16314, 1), 10);
    } else if (typ == kKa) {
        name = VerwAnfang(LinguaText(16310, 1), 10);
    } else if (typ == kLR) {
        name = VerwAnfang(LinguaText(23400, 1), 10);
    } else if (typ == kUf) {
        name.clear();
    } else if (typ == kUn) {
        name = "U-" + VerwAnfang(artName, 3);
        if (variante == 2) name += "-" + LinguaText(21063, 2);
    } else if (typ == kVt) {
        name = VerwAnfang(LinguaText(22103, 1), 3) + "-" + VerwAnfang(artName, 3);
    } else if (typ == kWv) {
        name = VerwAnfang(LinguaText(22164, 2), 10);
    } else if (art == '?') {
        name = artName;
    } else {
        name = VerwAnfang(artName, 3);
    }
    name = VerwOhneBlanks(name);
    bool jedeArt = false;
    if (variante > 0 && !(typ == kUn && variante == 2)) {
        if (typ == kVt && variante == 2) {
            const std::string druck = LinguaText(8087, 1);
            name = druck.substr(0, druck.find(' ')) + "-" + VerwAnfang(artName, 3);
            jedeArt = true;
        } else {
            name += "-";
            name += static_cast<char>('A' + variante - 1);
        }
    }
    if (CMask0* vorhanden = FindMask0(name, typ, jedeArt ? 0 : art)) {
        if (typ == kUn && variante == 0 && (art == 'F' || art == 'A')) vorhanden->SetOptionBits(2, CMask0::kMenueEintrag, true);
        if (typ == kLR) vorhanden->m_cArt = 'C';
        if (typ == kVt) vorhanden->m_cArt = art;
        return vorhanden;
    }
    CMask0& neu = AppendMask0(CreateMask0(art, typ));
    if (variante == 0) neu.SetOptionBits(1, 0xF0, true);
    neu.m_strName = name;
    neu.m_strLangName = artName;
    if (!CProgModus::IsLightModus() && variante > 0) {
        if (typ == kUn && variante == 2) {
            neu.m_strLangName = "Lehrer / " + LinguaText(11059, 3);
        } else if (typ == kVt && variante == 2) {
            neu.m_strLangName = LinguaText(8087, 1) + " / " + artName;
        } else {
            neu.m_strLangName = artName + "-" + static_cast<char>('A' + variante - 1);
        }
    }
    neu.SetVariante(variante);
    return &neu;
}

int CAnsichtenVerw::RemoveDuplicates()
{
    const int gesehen = static_cast<int>(m_apMasken.size());
    for (std::size_t i = 0; i < m_apMasken.size(); ++i) {
        const CMask0& erste = *m_apMasken[i];
        const auto ende = std::remove_if(m_apMasken.begin() + static_cast<std::ptrdiff_t>(i) + 1, m_apMasken.end(),
                                         [&erste](const std::unique_ptr<CMask0>& andere) {
                                             return andere->m_strName == erste.m_strName && andere->m_cArt == erste.m_cArt;
                                         });
        for (auto it = ende; it != m_apMasken.end(); ++it) {
            if (m_pAktMaske == it->get()) m_pAktMaske = nullptr;
        }
        m_apMasken.erase(ende, m_apMasken.end());
    }
    return gesehen;
}

void CAnsichtenVerw::CreateStandardMasks()
{
    RemoveDuplicates();
    for (int variante = 0; variante <= 2; ++variante) {
        for (const char art : {'K', 'L', 'F', 'R'}) GetOrCreateMask0(art, kSd, variante);
        for (const char art : {'K', 'L', 'F'}) GetOrCreateMask0(art, kUn, variante);
        if (variante == 0) GetOrCreateMask0('A', kUn, 0);
    }
    GetOrCreateMask0(' ', kUf, 0);
    for (const std::uint16_t typ : {kMa, kMu, kMs}) GetOrCreateMask0('?', typ, 0);
    for (const char art : {'H', 'S', 'G', 'M', 'T', '='}) GetOrCreateMask0(art, kSd, 0);
    GetOrCreateMask0('?', kMv, 0);
    GetOrCreateMask0(' ', kKa, 0);
    GetOrCreateMask0('C', kLR, 0);
    RecalcFaktoren();
    for (const char art : {'K', 'L', 'R'}) EnsureDefaultFormat(art);
}

void CAnsichtenVerw::EnsureDefaultFormat(char art)
{
    if (IStpDatei* formate = GetStpDatei()) formate->EnsureDefaultFormat(art);
}

void CAnsichtenVerw::OnModusWechsel()
{
    // The timetable formats take their default bit for the new mode in the
    // interface's mode switch (SwitchStandardFormats).
    const std::uint8_t bit = VerwModusBit();
    for (const auto& maske : m_apMasken) {
        maske->SetOptionBits(1, CMask0::kStandard, (maske->GetOptionByte(1) & bit) != 0);
    }
    for (const char art : {'K', 'L', 'F', 'R', 'H', 'S', 'G', 'M'}) {
        CMask0* erste = nullptr;
        bool standard = false;
        for (const auto& maske : m_apMasken) {
            if (maske->m_nTyp != kSd || maske->m_cArt != art) continue;
            if (erste == nullptr) erste = maske.get();
            standard = standard || (maske->GetOptionByte(1) & CMask0::kStandard) != 0;
        }
        if (erste == nullptr) continue;
        m_pAktMaske = erste;
        if (!standard) erste->SetStandardFlag(1);
    }
}

void CAnsichtenVerw::CloseZwMasks()
{
    // The open time-request windows close: their panes and column fields
    // were built for the old time grid; opened again, the mask builds its
    // columns from the new one.
    for (const auto& maske : m_apMasken) {
        if (maske->m_nTyp != kZw || maske->GetMaske() == nullptr) continue;
        if (maske->GetMaske()->m_fnFensterSchliessen) maske->GetMaske()->m_fnFensterSchliessen();
    }
}

void CAnsichtenVerw::SetLightFelder()
{
    for (const auto& maske : m_apMasken) maske->SetLightFelder();
}

int CAnsichtenVerw::IndexOfMask(const CMask0* maske) const
{
    for (std::size_t i = 0; i < m_apMasken.size(); ++i) {
        if (m_apMasken[i].get() == maske) return static_cast<int>(i);
    }
    return -1;
}

void CAnsichtenVerw::MoveMask(const CMask0* maske, const CMask0* vor)
{
    const int von = IndexOfMask(maske);
    if (von < 0 || maske == vor) return;
    std::unique_ptr<CMask0> eintrag = std::move(m_apMasken[static_cast<std::size_t>(von)]);
    m_apMasken.erase(m_apMasken.begin() + von);
    const int nach = vor != nullptr ? IndexOfMask(vor) : -1;
    m_apMasken.insert(nach >= 0 ? m_apMasken.begin() + nach : m_apMasken.end(), std::move(eintrag));
}

void CAnsichtenVerw::SetReihenfolge(const std::vector<CMask0*>& reihenfolge)
{
    std::vector<std::size_t> plaetze;
    for (std::size_t i = 0; i < m_apMasken.size(); ++i) {
        if (std::find(reihenfolge.begin(), reihenfolge.end(), m_apMasken[i].get()) != reihenfolge.end()) plaetze.push_back(i);
    }
    if (plaetze.size() != reihenfolge.size()) return;
    std::vector<std::unique_ptr<CMask0>> genommen;
    for (CMask0* maske : reihenfolge) {
        const auto it = std::find_if(m_apMasken.begin(), m_apMasken.end(), [maske](const auto& m) { return m.get() == maske; });
        genommen.push_back(std::move(*it));
    }
    for (std::size_t i = 0; i < plaetze.size(); ++i) m_apMasken[plaetze[i]] = std::move(genommen[i]);
}

CMask0& CAnsichtenVerw::InsertMask0(std::unique_ptr<CMask0> maske, const CMask0* vor)
{
    const int nach = vor != nullptr ? IndexOfMask(vor) : -1;
    const auto it = m_apMasken.insert(nach >= 0 ? m_apMasken.begin() + nach : m_apMasken.end(), std::move(maske));
    return **it;
}

void CAnsichtenVerw::DeleteMask0(const CMask0* maske)
{
    const int position = IndexOfMask(maske);
    if (position < 0) return;
    m_apGeloescht.push_back(std::move(m_apMasken[static_cast<std::size_t>(position)]));
    m_apMasken.erase(m_apMasken.begin() + position);
    if (m_apMasken.empty()) {
        m_pAktMaske = nullptr;
    } else {
        m_pAktMaske = m_apMasken[std::min(static_cast<std::size_t>(position), m_apMasken.size() - 1)].get();
    }
}

// ---- The data file ------------------------------------------------------------------

void CAnsichtenVerw::ReadMaskenRecord(std::string_view line)
{
    const std::string_view tag = line.substr(0, std::min<std::size_t>(2, line.size()));
    if (tag == "0T") {
        auto maske = std::make_unique<CMask0>(' ', 0);
        maske->ReadKopfRecord(line);
        m_pAktMaske = &AppendMask0(std::move(maske));
        m_pAktAnsicht = nullptr;
        return;
    }
    if (tag == "Ft" && m_pAktMaske == nullptr) {
        if (m_pAktAnsicht != nullptr) m_pAktAnsicht->m_Schrift.ReadRecord(line);
        return;
    }
    // Sub-records with no mask read before them reach no definition.
    if (m_pAktMaske == nullptr) return;
    if (tag == "ST") {
        m_pAktMaske->ReadStatusRecord(line);
    } else if (tag == "St") {
        m_pAktMaske->ReadFensterRecord(line);
    } else if (tag == "Ft") {
        m_pAktMaske->ReadSchriftRecord(line);
    } else if (tag == "DR") {
        m_pAktMaske->m_Layout.ReadRecord(line);
    } else if (tag == "Fd") {
        m_pAktMaske->ReadFeldRecord(line);
    }
}

void CAnsichtenVerw::ReadAnsichtRecord(std::string_view line)
{
    auto ansicht = std::make_unique<CAnsicht>();
    ansicht->ReadRecord(line);
    m_apAnsichten.push_back(std::move(ansicht));
    m_pAktMaske = nullptr;
    m_pAktAnsicht = m_apAnsichten.back().get();
}

int CAnsichtenVerw::GetDefinitionen() const { return static_cast<int>(m_apMasken.size() + m_apAnsichten.size()); }

void CAnsichtenVerw::WriteDefinition(int index, CAsciZeilen& zeilen)
{
    if (index < 0) return;
    const auto position = static_cast<std::size_t>(index);
    if (position < m_apMasken.size()) {
        m_apMasken[position]->WriteRecords(zeilen);
    } else if (position - m_apMasken.size() < m_apAnsichten.size()) {
        m_apAnsichten[position - m_apMasken.size()]->WriteRecord(zeilen);
    }
}

const std::vector<CFenster*>& CAnsichtenVerw::FensterListe(bool masken)
{
    // The list is replaced only when it changed, so that a caller walking
    // it while it asks again keeps a valid list.
    std::vector<CFenster*> neu;
    if (masken) {
        for (const auto& maske : m_apMasken) neu.push_back(maske.get());
    } else {
        for (const auto& ansicht : m_apAnsichten) neu.push_back(ansicht.get());
    }
    std::vector<CFenster*>& liste = masken ? m_apMaskenFenster : m_apAnsichtenFenster;
    if (neu != liste) liste = std::move(neu);
    return liste;
}

CAnsichtenVerw& TheAnsichtenVerw() { return TheSchule().Teil<CAnsichtenVerw>(); }

CWertZeilenLU& CAnsichtenVerw::GetWertZeilenLU()
{
    if (m_pWertZeilenLU == nullptr) m_pWertZeilenLU = std::make_unique<CWertZeilenLU>();
    return *m_pWertZeilenLU;
}

// ---- Refresh, frame marks, factors and the selection -------------------------------

void CAnsichtenVerw::SetRefresh(std::uint16_t typ, int flags)
{
    if ((flags & 1) == 0) return;
    for (const auto& maske : m_apMasken) {
        if (maske->m_nTyp == typ && maske->GetMaske() != nullptr) maske->GetMaske()->m_bNeuFuellen = true;
    }
}

void CAnsichtenVerw::SetFrameFlag(bool an)
{
    // Gap: no rule reads the frame flag of the calendar and planning-dialog
    // views, so only the masks are marked.
    for (const auto& maske : m_apMasken) {
        const std::uint16_t typ = maske->m_nTyp;
        const bool datumsMaske = typ == FensterTyp("Ab") || typ == kKa || typ == FensterTyp("Vd") ||
                                 typ == FensterTyp("Vt") || typ == FensterTyp("Wv");
        if (datumsMaske && maske->GetMaske() != nullptr) maske->GetMaske()->m_bRahmenFlag = an;
    }
}

void CAnsichtenVerw::RecalcFaktoren()
{
    for (const char art : {'F', 'G', 'K', 'L'}) {
        const CElListe* liste = TheDaten().GetListe(art);
        if (liste == nullptr) continue;
        for (const auto& element : liste->Elemente()) element->CalcFaktor(0);
    }
    for (const auto& unt : TheUntListe().Unterrichte()) unt->CalcWertFaktor();
}

int CAnsichtenVerw::IsAuswahlKomplett(char art) const
{
    const char gross = static_cast<char>(std::toupper(static_cast<unsigned char>(art)));
    if (gross != 'K' && gross != 'L') return 1;
    const CElListe* liste = TheDaten().GetListe(gross);
    if (liste == nullptr) {
        ShowMeldungText("Internal Error 0002");
        return 1;
    }
    const auto gewaehlt = static_cast<int>(m_ElementAuswahl.m_apElemente.size());
    const int aktive = liste->CountAktive(0);
    if (gewaehlt == 0 || aktive == 0) return 1;
    // At least nine tenths of the active elements, without rounding.
    return gewaehlt * 10 >= aktive * 9 ? 1 : 0;
}

int CheckDatumInPeriode(int tag)
{
    const CPeriode* periode = ThePeriodenVerw().m_pAktivePeriode;
    if (periode == nullptr) return 1;
    if (tag >= periode->m_Von.GetTag() && tag <= periode->m_Bis.GetTag()) return 1;
    ShowMeldung(-(10084 * 100 + 1));
    return 0;
}

std::vector<CAnsichtenVerw::SKontextEintrag> CAnsichtenVerw::ContextMenu(bool infoModus)
{
    std::vector<SKontextEintrag> eintraege;
    if (infoModus || m_pAktMaske == nullptr) return eintraege;
    if (!CProgModus::IsLightModus()) {
        eintraege.push_back({befehl::kStammdatenAnsichten, LinguaText(8105, 3)});
        eintraege.push_back({befehl::kUnterrichtsAnsichten, LinguaText(8105, 4)});
        eintraege.push_back({});
    }
    eintraege.push_back({befehl::kStammFaecher, LinguaText(6033, 1)});
    eintraege.push_back({befehl::kStammKlassen, LinguaText(6030, 1)});
    eintraege.push_back({befehl::kStammLehrer, LinguaText(6031, 1)});
    eintraege.push_back({befehl::kStammRaeume, LinguaText(6032, 1)});
    eintraege.push_back({});
    VergebeMenueBefehle();
    bool stammdaten = false;
    for (const auto [von, bis] : {std::pair{befehl::kStammMaskeErste, befehl::kStammMaskeLetzte},
                                  std::pair{befehl::kUntMaskeErste, befehl::kUntMaskeLetzte}}) {
        if (von == befehl::kUntMaskeErste && stammdaten) eintraege.push_back({});
        for (const auto& maske : m_apMasken) {
            const int id = maske->m_nMenueBefehl;
            if (id < von || id > bis) continue;
            eintraege.push_back({id, maske->m_strLangName.empty() ? maske->m_strName : maske->m_strLangName});
            stammdaten = stammdaten || von == befehl::kStammMaskeErste;
        }
    }
    // No lesson mask after the separator: the menu ends without it.
    if (eintraege.back().id == 0) eintraege.pop_back();
    return eintraege;
}
