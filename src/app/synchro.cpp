#include "app/synchro.h"

#include <algorithm>
#include <cstdio>
#include <cstring>

#include "base/logdatei.h"
#include "base/schuljahrbasis.h"
#include "base/texttabelle.h"
#include "document/hdoc.h"
#include "model/daten.h"
#include "model/elliste.h"
#include "model/le.h"
#include "model/raum.h"
#include "model/schuljahr.h"
#include "model/unt.h"
#include "model/untliste.h"
#include "model/untstd.h"
#include "model/zeitraster.h"
#include "model/zrstunde.h"
#include "planning/synchroplanung.h"

namespace {

void SynchroPut16(std::vector<std::uint8_t>& daten, std::size_t pos, std::uint16_t wert)
{
    daten[pos] = static_cast<std::uint8_t>(wert);
    daten[pos + 1] = static_cast<std::uint8_t>(wert >> 8);
}

void SynchroPut32(std::vector<std::uint8_t>& daten, std::size_t pos, std::uint32_t wert)
{
    for (std::size_t i = 0; i < 4; ++i) daten[pos + i] = static_cast<std::uint8_t>(wert >> (8 * i));
}

std::uint32_t SynchroLies32(const std::vector<std::uint8_t>& daten, std::size_t pos)
{
    std::uint32_t wert = 0;
    for (std::size_t i = 0; i < 4; ++i) wert |= std::uint32_t{daten[pos + i]} << (8 * i);
    return wert;
}

std::uint16_t SynchroLies16(const std::vector<std::uint8_t>& daten, std::size_t pos)
{
    return static_cast<std::uint16_t>(daten[pos] | (daten[pos + 1] << 8));
}

// The zero-terminated text at pos, at most `max` characters, searched no
// further than `suche` bytes and never beyond `ende`; nothing without zero.
std::optional<std::string> SynchroText(const std::vector<std::uint8_t>& daten, std::size_t pos, std::size_t ende,
                                       std::size_t max, std::size_t suche)
{
    const std::size_t grenze = std::min(ende, pos + suche);
    for (std::size_t i = pos; i < grenze; ++i) {
        if (daten[i] == 0) {
            const std::size_t n = std::min(i - pos, max);
            return std::string(reinterpret_cast<const char*>(daten.data() + pos), n);
        }
    }
    return std::nullopt;
}

std::string SynchroName(const CElement* element) { return element != nullptr ? element->m_strName : std::string(); }

}  // namespace

// A record being built: its bytes, and the room left in the block behind
// the write position; a text is refused when less than 100 bytes would
// remain.
class CSynchro::CSatz {
public:
    CSatz(std::uint16_t art, std::uint16_t sub, std::size_t kopf, std::size_t platz) : m_nPlatz(platz)
    {
        m_Daten.assign(kopf, 0);
        SynchroPut16(m_Daten, 0, art);
        SynchroPut16(m_Daten, 2, sub);
    }
    bool Text(std::string_view text)
    {
        if (!m_bOk || m_nPlatz < m_Daten.size() + text.size() + 1 + 100) return m_bOk = false;
        m_Daten.insert(m_Daten.end(), text.begin(), text.end());
        m_Daten.push_back(0);
        return true;
    }
    void Null() { m_Daten.push_back(0); }
    std::vector<std::uint8_t>& Daten() { return m_Daten; }
    [[nodiscard]] const std::vector<std::uint8_t>& Daten() const { return m_Daten; }
    [[nodiscard]] bool Ok() const { return m_bOk; }
    void Abschliessen() { SynchroPut32(m_Daten, 4, static_cast<std::uint32_t>(m_Daten.size())); }

private:
    std::vector<std::uint8_t> m_Daten;
    std::size_t m_nPlatz;
    bool m_bOk = true;
};

CSynchro& TheSynchro()
{
    static CSynchro synchro;
    return synchro;
}

void CSynchro::Verbinden(std::int64_t hauptfenster, std::filesystem::path ordner)
{
    m_hHauptfenster = hauptfenster;
    m_pKanal = std::make_unique<CInstanzKanal>(std::string(kSynchroHorix), hauptfenster, std::move(ordner), m_Bloecke,
                                               std::string(kHorixSynchro));
    m_pKanal->SetEmpfaenger([this](const CKanalAnfrage& anfrage) -> std::int64_t {
        return OnMsgHorixSynchro(anfrage.code, anfrage.wert);
    });
    // The planning dialog's changes reach the link from now on.
    SetSynchroVerbindung(this);
}

void CSynchro::Trennen()
{
    if (GetSynchroVerbindung() == this) SetSynchroVerbindung(nullptr);
    m_pKanal.reset();
    m_Bloecke.clear();
    m_bLinked = m_bAnnounced = m_bBlockOffen = false;
}

// ---- Blocks -----------------------------------------------------------------

bool CSynchro::CreateSharedMemory(std::size_t groesse)
{
    // A name still in use is passed over.
    do {
        ++m_nBlockNummer;
    } while (m_Bloecke.count(m_nBlockNummer) != 0);
    m_Block.assign(groesse, 0);
    SynchroPut32(m_Block, 4, kKopf);
    SynchroPut32(m_Block, 8, static_cast<std::uint32_t>(groesse));
    SynchroPut32(m_Block, 16, static_cast<std::uint32_t>(m_hHauptfenster));
    m_nSchreib = kKopf;
    m_bBlockOffen = true;
    return true;
}

bool CSynchro::SchreibeSatz(const CSatz& satz)
{
    const std::vector<std::uint8_t>& daten = satz.Daten();
    if (!m_bBlockOffen || !satz.Ok() || m_nSchreib + daten.size() > m_Block.size()) return false;
    std::memcpy(m_Block.data() + m_nSchreib, daten.data(), daten.size());
    m_nSchreib += daten.size();
    SynchroPut32(m_Block, 12, SynchroLies32(m_Block, 12) + 1);
    return true;
}

void CSynchro::SendBlock(std::uint32_t code)
{
    if (!m_bBlockOffen) return;
    m_bBlockOffen = false;
    if (m_pKanal == nullptr || m_hPartner == 0) return;
    m_Bloecke[m_nBlockNummer] = std::move(m_Block);
    m_pKanal->Senden(m_hPartner, code, m_nBlockNummer);
    // The partner has read the block during the request.
    m_Bloecke.clear();
}

// ---- Records ------------------------------------------------------------------

void CSynchro::SendIdentitaet(std::uint16_t flags)
{
    CreateSharedMemory(kIdentitaetBlock);
    CSatz satz(2, flags, 156, 156 + 100);
    if ((flags & kRueckzug) == 0) {
        std::vector<std::uint8_t>& d = satz.Daten();
        const CZeitbereich& jahr = TheSchuljahr().m_Bereich;
        char datum[12];
        std::snprintf(datum, sizeof datum, "%08d", jahr.m_Von.GetYmd());
        std::memcpy(d.data() + 8, datum, 8);
        std::snprintf(datum, sizeof datum, "%08d", jahr.m_Bis.GetYmd());
        std::memcpy(d.data() + 17, datum, 8);
        const CHDoc* doc = CHDoc::GetAktuell();
        std::string pfad = doc != nullptr && !doc->GetPathName().empty() ? doc->GetPathName().string() : m_strAktiveDatei;
        pfad.resize(std::min<std::size_t>(pfad.size(), 129));
        std::memcpy(d.data() + 26, pfad.data(), pfad.size());
    }
    satz.Abschliessen();
    SchreibeSatz(satz);
    SendBlock(kIdentitaet);
}

bool CSynchro::SchreibeListenSatz(const std::vector<std::uint8_t>& satz, std::size_t schwelle)
{
    if (!m_bBlockOffen) {
        CreateSharedMemory(kListenBlock);
    } else if (m_Block.size() - m_nSchreib < schwelle) {
        SendBlock(kDaten);
        CreateSharedMemory(kListenBlock);
    }
    if (m_nSchreib + satz.size() + 100 > m_Block.size()) {
        SendBlock(kDaten);
        CreateSharedMemory(kListenBlock);
        if (m_nSchreib + satz.size() + 100 > m_Block.size()) return false;
    }
    std::memcpy(m_Block.data() + m_nSchreib, satz.data(), satz.size());
    m_nSchreib += satz.size();
    SynchroPut32(m_Block, 12, SynchroLies32(m_Block, 12) + 1);
    return true;
}

void CSynchro::SendLists()
{
    auto liste = [this](std::uint16_t typ, const std::vector<std::string>& namen) {
        CSatz satz(3, typ, 8, kListenBlock - kKopf);
        for (const std::string& name : namen) satz.Text(name);
        satz.Null();
        satz.Null();
        satz.Abschliessen();
        if (satz.Ok()) SchreibeListenSatz(satz.Daten(), 10000);
    };
    for (const auto& [art, typ] : {std::pair{'L', std::uint16_t{1}}, std::pair{'R', std::uint16_t{2}}}) {
        std::vector<std::string> namen;
        if (const CElListe* elemente = TheDaten().GetListe(art)) {
            for (const auto& element : elemente->Elemente()) {
                if (element != nullptr && !element->IsIgnoriert() && !element->IsGeloescht()) namen.push_back(element->m_strName);
            }
        }
        liste(typ, namen);
    }
    std::vector<std::string> inGebrauch;
    std::vector<std::string> ausgesetzt;
    CUntListe& untListe = TheUntListe();
    for (int i = 0; i < untListe.GetSize(); ++i) {
        const CUnt* unt = untListe.GetUnt(i);
        if (unt == nullptr) continue;
        const bool aus = (unt->m_OptDaten.m_nMarken & CUntOptDaten::kMarkeAusgesetzt) != 0;
        (aus ? ausgesetzt : inGebrauch).push_back(std::to_string(unt->m_nNummer));
    }
    liste(4, inGebrauch);
    liste(8, ausgesetzt);
    SendBlock(kDaten);
}

std::optional<std::vector<std::uint8_t>> CSynchro::UntSatz(CUnt& unt, int stunde, std::uint16_t subkind,
                                                           const std::vector<std::vector<std::string>>& listen) const
{
    CSatz satz(4, subkind, 380, kListenBlock - kKopf);
    std::vector<std::uint8_t>& d = satz.Daten();
    SynchroPut32(d, 8, static_cast<std::uint32_t>(unt.m_nNummer));
    if (stunde > 0) {
        if (const CZrStunde* eintrag = TheZeitraster().GetStunde(stunde)) {
            d[12] = eintrag->m_nTag;
            d[13] = static_cast<std::uint8_t>(std::atoi(TheZeitraster().GetStundenLabel(eintrag->m_nPeriode).c_str()));
        }
        // The days of the school year on which the lesson takes place: school
        // days (calendar bit 2 clear) of its validity range.
        const CZeitbereich* bereich = unt.m_pZeitbereich != nullptr ? unt.m_pZeitbereich : &TheSchuljahr().m_Bereich;
        const CSchuljahrBasis& jahr = AktuellesSchuljahr();
        const int beginn = jahr.GetBeginn().GetTag();
        for (int i = 0; i < 366 && !jahr.GetBeginn().IsEmpty(); ++i) {
            const CSjTag* tag = jahr.GetTagRecord(beginn + i);
            if (tag != nullptr && (tag->m_nFlags & 0x04) == 0 && bereich->ContainsDay(beginn + i)) {
                d[14 + static_cast<std::size_t>(i)] = 1;
            }
        }
    }
    for (const std::vector<std::string>& namen : listen) {
        for (const std::string& name : namen) satz.Text(name);
        satz.Null();
    }
    satz.Null();
    satz.Abschliessen();
    if (!satz.Ok()) return std::nullopt;
    return satz.Daten();
}

void CSynchro::SendUntStd(CUnt& unt, std::uint16_t subkind)
{
    std::vector<std::string> lehrer;
    for (const CLe* le : unt.m_apLe) lehrer.push_back(SynchroName(le));
    for (const CUntStd& std : unt.m_aStd) {
        if (!std.IstPlatziert()) continue;
        std::vector<std::string> raeume;
        for (const CRaum* raum : std.m_apRaeume) {
            if (raum != nullptr) raeume.push_back(SynchroName(raum));
        }
        if (const auto satz = UntSatz(unt, std.m_nStunde, subkind, {lehrer, raeume})) SchreibeListenSatz(*satz, 1000);
    }
}

// ---- Sending ----------------------------------------------------------------------

void CSynchro::Ankuendigen()
{
    ISynchroPlanung* planung = GetSynchroPlanung();
    m_bDialog = planung != nullptr && planung->DialogFlag();
    if (m_bLinked) {
        if (m_bAnnounced) Senden();
        return;
    }
    if (m_pKanal != nullptr) m_pKanal->RundPosten(kAnkuendigung, m_hHauptfenster);
    m_bAnnounced = true;
}

void CSynchro::NachLaden()
{
    if (m_bLinked) {
        Senden();
        return;
    }
    if (m_pKanal != nullptr) m_pKanal->RundPosten(kAnkuendigung, m_hHauptfenster);
    m_bAnnounced = true;
}

void CSynchro::Senden()
{
    if (!m_bLinked) return;
    m_bAnnounced = false;
    SendIdentitaet(kVollUebertragung);
    SendLists();
    CUntListe& untListe = TheUntListe();
    for (int i = 0; i < untListe.GetSize(); ++i) {
        CUnt* unt = untListe.GetUnt(i);
        if (unt == nullptr) continue;
        std::uint8_t& marken = unt->m_OptDaten.m_nMarken;
        const bool aus = (marken & CUntOptDaten::kMarkeAusgesetzt) != 0;
        const bool uebergeben = (marken & kUebergeben) != 0;
        if (aus && uebergeben) {
            marken = static_cast<std::uint8_t>(marken & ~kUebergeben);
            SendUntStd(*unt, kStdWeg);
        } else if (!aus && !uebergeben) {
            marken |= kUebergeben;
            SendUntStd(*unt, kStdNeu);
        }
    }
    SendBlock(kDaten);
    SendPDlgUnt();
}

void CSynchro::SendPDlgUnt()
{
    ISynchroPlanung* planung = GetSynchroPlanung();
    if (!m_bLinked || !m_bDialog || planung == nullptr) return;
    if (!m_bKnopf) {
        planung->AktualisierenKnopf();
        m_bKnopf = true;
    }
    if (m_bAnnounced) Senden();
    CUnt* unt = planung->GetFirstUnt();
    if (unt == nullptr) return;
    CreateSharedMemory(kEinzelBlock);
    const auto satz = UntSatz(*unt, 0, kPDlgUnt, {planung->ZeilenNamen('L'), planung->ZeilenNamen('R')});
    if (satz && m_nSchreib + satz->size() <= m_Block.size()) {
        std::memcpy(m_Block.data() + m_nSchreib, satz->data(), satz->size());
        m_nSchreib += satz->size();
        SynchroPut32(m_Block, 12, 1);
    }
    SendBlock(kDaten);
}

void CSynchro::AddUnt(CUnt& unt, int stunde, int flags)
{
    if (!m_bLinked || stunde <= 0) return;
    const CUntStd* platz = nullptr;
    for (const CUntStd& std : unt.m_aStd) {
        if (std.m_nStunde == stunde) platz = &std;
    }
    if (platz == nullptr) return;
    std::vector<std::string> lehrer;
    for (const CLe* le : unt.m_apLe) lehrer.push_back(SynchroName(le));
    std::vector<std::string> raeume;
    for (const CRaum* raum : platz->m_apRaeume) {
        if (raum != nullptr) raeume.push_back(SynchroName(raum));
    }
    if (const auto satz = UntSatz(unt, stunde, flags == 2 ? kStdNeu : kStdWeg, {lehrer, raeume})) {
        SchreibeListenSatz(*satz, 1000);
        SendBlock(kDaten);
    }
}

void CSynchro::SendRaumGesetzt(CUnt& unt, const CRaum& raum, const CUntStd& std)
{
    if (!m_bLinked || std.m_nStunde <= 0) return;
    CreateSharedMemory(kEinzelBlock);
    if (const auto satz = UntSatz(unt, std.m_nStunde, kRaumGesetzt, {{raum.m_strName}})) {
        std::memcpy(m_Block.data() + m_nSchreib, satz->data(), satz->size());
        m_nSchreib += satz->size();
        SynchroPut32(m_Block, 12, 1);
    }
    SendBlock(kDaten);
}

void CSynchro::SendRaumEntfernt(CUnt& unt, const CRaum& raum, int stunde)
{
    if (!m_bLinked || stunde <= 0) return;
    CreateSharedMemory(kEinzelBlock);
    if (const auto satz = UntSatz(unt, stunde, kRaumEntfernt, {{raum.m_strName}})) {
        std::memcpy(m_Block.data() + m_nSchreib, satz->data(), satz->size());
        m_nSchreib += satz->size();
        SynchroPut32(m_Block, 12, 1);
    }
    SendBlock(kDaten);
}

void CSynchro::Abmelden()
{
    if (m_bLinked) SendIdentitaet(kRueckzug);
}

void CSynchro::AddMeldungen()
{
    ISynchroPlanung* planung = GetSynchroPlanung();
    std::uint8_t besetzt = 0;
    std::uint8_t verabredung = 0;
    if (!m_bLinked || planung == nullptr || !planung->AktuelleZelle(besetzt, verabredung)) return;
    auto zeile = [&](std::uint8_t code, int text, int textZeile) {
        if (code == 0 || code > m_Codes.size()) return;
        const auto it = m_Codes.find(code);
        if (it != m_Codes.end()) planung->MeldungAnhaengen(LinguaText(text, textZeile) + ": " + it->second.text);
    };
    zeile(besetzt, 10513, 1);
    zeile(verabredung, 16196, 3);
}

// ---- Receiving ------------------------------------------------------------------

int CSynchro::OnMsgHorixSynchro(std::uint32_t wParam, std::int64_t lParam)
{
    if (wParam != kPartnerBlock) return 1;
    const auto it = lParam > 0 && lParam <= CInstanzKanal::kMaxNummer ? m_Bloecke.find(static_cast<int>(lParam)) : m_Bloecke.end();
    if (it == m_Bloecke.end()) {
        m_Bloecke.clear();
        return 1;
    }
    const std::vector<std::uint8_t> block = std::move(it->second);
    m_Bloecke.clear();
    // The header: records start at its length, within the block.
    if (block.size() < kKopf || SynchroLies32(block, 4) < kKopf || SynchroLies32(block, 4) > block.size()) {
        WriteLogLine("CSynchro: malformed partner block refused");
        return 1;
    }
    m_hPartner = static_cast<std::int32_t>(SynchroLies32(block, 16));
    const std::size_t start = SynchroLies32(block, 4);
    if (start + 8 <= block.size() && SynchroLies16(block, start) == 1) {
        ReadCodes(block);
        m_bLinked = true;
        if (CHDoc::GetAktuell() != nullptr) Senden();
    } else {
        ReadRecords(block);
    }
    return 1;
}

void CSynchro::ReadCodes(const std::vector<std::uint8_t>& block)
{
    m_Codes.clear();
    const std::uint32_t anzahl = SynchroLies32(block, 12);
    std::size_t pos = SynchroLies32(block, 4);
    for (std::uint32_t i = 0; i < anzahl; ++i) {
        if (pos + 8 > block.size()) break;
        const std::size_t laenge = SynchroLies32(block, pos + 4);
        if (laenge < 88 || pos + laenge > block.size()) {
            WriteLogLine("CSynchro: malformed code record refused");
            break;
        }
        std::optional<std::string> text = SynchroText(block, pos + 8, pos + laenge, 65, 1000);
        if (text) {
            text->erase(text->find_last_not_of(" \t\r\n") + 1);
            m_Codes[SynchroLies32(block, pos + 76)] = {*text, static_cast<std::int32_t>(SynchroLies32(block, pos + 84))};
            m_nPartnerWert = static_cast<std::int32_t>(SynchroLies32(block, pos + 80));
        }
        pos += laenge;
    }
}

void CSynchro::ReadRecords(const std::vector<std::uint8_t>& block)
{
    const std::uint32_t anzahl = SynchroLies32(block, 12);
    std::size_t pos = SynchroLies32(block, 4);
    bool angewandt = false;
    for (std::uint32_t i = 0; i < anzahl; ++i) {
        if (pos + 8 > block.size()) break;
        const std::uint16_t art = SynchroLies16(block, pos);
        const std::size_t laenge = SynchroLies32(block, pos + 4);
        if (laenge == 0 || art == 0) break;
        if (laenge < 8 || pos + laenge > block.size()) {
            WriteLogLine("CSynchro: malformed record refused");
            break;
        }
        if (art == 6) {
            m_bLinked = false;
            return;
        }
        if (art == 5 && ApplySlotCode(block, pos, laenge)) angewandt = true;
        pos += laenge;
    }
    if (ISynchroPlanung* planung = GetSynchroPlanung(); angewandt && planung != nullptr) planung->NeuZeichnen();
}

bool CSynchro::ApplySlotCode(const std::vector<std::uint8_t>& block, std::size_t pos, std::size_t laenge)
{
    ISynchroPlanung* planung = GetSynchroPlanung();
    if (planung == nullptr || laenge < 77) return false;
    const std::optional<std::string> name = SynchroText(block, pos + 8, pos + 73, 64, 65);
    if (!name) return false;
    const int zeile = planung->FindeZeile(*name, static_cast<char>(block[pos + 73]));
    if (zeile < 0) return false;
    const CZeitraster& raster = TheZeitraster();
    const int periode = block[pos + 75] + 1 - raster.m_nErsteNummer;
    const int eintrag = raster.GetStundenNr(block[pos + 74], periode);
    if (eintrag <= 0) return false;
    planung->SetZellCode(zeile, eintrag, SynchroLies16(block, pos + 2), block[pos + 76]);
    return true;
}
