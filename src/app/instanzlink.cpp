#include "app/instanzlink.h"

#include <chrono>
#include <string>
#include <thread>
#include <utility>

#include "base/happ.h"
#include "base/logdatei.h"
#include "base/meldung.h"
#include "interfaces/germany/atlantislink.h"

int CInstanzLink::WarteZahl(int einstellung)
{
    if (einstellung < 0) return 20;
    return einstellung > 10000 ? 10000 : einstellung;
}

CInstanzLink::CInstanzLink(std::int64_t hauptfenster, std::filesystem::path ordner)
    : m_hHauptfenster(hauptfenster),
      m_pKanal(std::make_unique<CInstanzKanal>(std::string(kHorixHorix), hauptfenster, ordner, m_Bloecke))
{
    const CHApp* app = CHApp::Get();
    m_nWarten = WarteZahl(app != nullptr ? app->GetSettingInt("Settings", "Timeout", -1, 1) : -1);
    m_pKanal->SetEmpfaenger([this](const CKanalAnfrage& anfrage) -> std::int64_t { return OnMessage(anfrage); });
    m_pAtlantisKanal = std::make_unique<CInstanzKanal>(std::string(kAtlantisHorix), hauptfenster, std::move(ordner), m_AtlantisBloecke,
                                                       std::string(kHorixAtlantis));
    m_pAtlantisKanal->SetBloeckeJeAnfrage(true);
    m_pAtlantisKanal->SetEmpfaenger([this](const CKanalAnfrage& anfrage) -> std::int64_t { return OnAtlantis(anfrage); });
    // Every answer carries this copy's window, and the blocks as they are.
    m_pAtlantis = std::make_unique<CAtlantisLink>(hauptfenster, m_AtlantisBloecke, [this](std::int64_t ziel, int code) {
        m_pAtlantisKanal->Senden(ziel, static_cast<std::uint32_t>(code), m_hHauptfenster);
    });
}

CInstanzLink::~CInstanzLink() = default;

int CInstanzLink::FindPartner(int anzahl)
{
    if (anzahl == 0) anzahl = m_nWarten;
    m_hAntwort = 0;
    // The answer usually arrives during the broadcast itself.
    m_pKanal->Rundsenden(kSuchen, m_hHauptfenster);
    for (int i = 0; i < anzahl; ++i) {
        if (m_hAntwort != 0) {
            m_hPartner = m_hAntwort;
            return 1;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
        CInstanzKanal::AlleBedienen();
    }
    return 0;
}

void CInstanzLink::Post()
{
    if (m_hPartner != 0) m_pKanal->Posten(m_hPartner, kEnde, 0);
    m_hPartner = 0;
    m_hAntwort = 0;
}

int CInstanzLink::Senden(int code, std::int64_t wert)
{
    if (m_hPartner != 0) m_pKanal->Senden(m_hPartner, static_cast<std::uint32_t>(code), wert);
    return 0;
}

void CInstanzLink::PostSelbst(int code, std::int64_t wert) { m_pKanal->Posten(m_hHauptfenster, static_cast<std::uint32_t>(code), wert); }

int CInstanzLink::OnMessage(const CKanalAnfrage& anfrage)
{
    const int code = static_cast<int>(anfrage.code);
    const std::int64_t wert = anfrage.wert;
    const bool vomPartner = m_hPartner != 0 && anfrage.absender == m_hPartner;
    const bool nurPartner = code == kEnde || code == kFertig || (code >= kVergleichVon && code <= kVergleichBis);
    if (nurPartner && !vomPartner && !(code == 59 && anfrage.absender == m_hHauptfenster)) {
        WriteLogLine("CInstanzLink: request " + std::to_string(code) + " of a copy that is not the partner refused");
        return 0;
    }
    // A search and its answer carry the sender's own handle; one that names
    // another copy would link this copy with a copy that never asked.
    if ((code == kSuchen || code == kAntwort) && wert != m_hHauptfenster && wert != anfrage.absender) {
        WriteLogLine("CInstanzLink: request " + std::to_string(code) + " naming another copy refused");
        return 0;
    }
    switch (code) {
    case kSuchen:
        if (wert != m_hHauptfenster && m_hPartner == 0) {
            // Taken as partner before the answer, so that a second search
            // arriving meanwhile finds this copy linked.
            m_hPartner = wert;
            m_pKanal->Senden(wert, kAntwort, m_hHauptfenster);
        }
        return 1;
    case kAntwort:
        if (wert != m_hHauptfenster) m_hAntwort = wert;
        return 1;
    case kEnde:
        m_hPartner = 0;
        m_hAntwort = 0;
        if (m_pVergleich != nullptr) m_pVergleich->OnMessage(code, wert);
        return 1;
    case kFertig:
    case kPartnerEnde:
        if (m_pVergleich != nullptr) m_pVergleich->OnMessage(code, wert);
        return 1;
    case kText:
        if (wert > 0 && wert < 100000) ShowMeldung(-static_cast<int>(wert * 100 + 1));
        return 1;
    case kAtlantis: return AtlantisVomLink(anfrage);
    default:
        break;
    }
    if (code >= kVergleichVon && code <= kVergleichBis) return m_pVergleich != nullptr ? m_pVergleich->OnMessage(code, wert) : 0;
    return 0;
}

int CInstanzLink::OnAtlantis(const CKanalAnfrage& anfrage)
{
    // The answers go to the window the request names: only its sender's.
    if (anfrage.wert != anfrage.absender) {
        WriteLogLine("CInstanzLink: Atlantis request " + std::to_string(anfrage.code) + " naming another window than its sender refused");
        return 0;
    }
    return m_pAtlantis->AtlantisDispatch(static_cast<int>(anfrage.code), anfrage.wert);
}

int CInstanzLink::AtlantisVomLink(const CKanalAnfrage& anfrage)
{
    if (anfrage.wert != anfrage.absender) {
        WriteLogLine("CInstanzLink: request 100 naming another window than its sender refused");
        return 0;
    }
    // The request block came with this request; the answer goes out over
    // the Atlantis channel with it alone.
    CVglBloecke vorher = std::exchange(m_AtlantisBloecke, {});
    if (const auto it = m_Bloecke.find(CAtlantisLink::kAnfrageBlock); it != m_Bloecke.end()) {
        m_AtlantisBloecke.insert(m_Bloecke.extract(it));
    }
    m_pAtlantis->AtlantisShowElement(anfrage.wert);
    m_AtlantisBloecke = std::move(vorher);
    return 1;
}
