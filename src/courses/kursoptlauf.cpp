#include "courses/kursoptlauf.h"

#include <utility>

#include "model/kursplanung.h"

// The engine's reports, handed to the display.
class CKursOptLauf::CMelder final : public IKursOptMelder {
public:
    explicit CMelder(CKursOptLauf& lauf) : m_Lauf(lauf) {}
    void Schritt(int nummer) override
    {
        SKursOptMeldung m;
        m.m_nCode = SKursOptMeldung::kSchritt;
        m.m_nWert = nummer;
        m_Lauf.Zeigen(m);
    }
    void Baender(const CKursOptFortschritt& block) override
    {
        SKursOptMeldung m;
        m.m_nCode = SKursOptMeldung::kBaender;
        m.m_Block = block;
        m_Lauf.Zeigen(m);
    }
    void Zeile(const std::string& text) override
    {
        SKursOptMeldung m;
        m.m_nCode = SKursOptMeldung::kZeile;
        m.m_strZeile = text;
        m_Lauf.Zeigen(m);
    }
    void Fertig() override
    {
        if (!m_Lauf.m_Posten) return;
        m_Lauf.m_Posten(1, 0);
        m_Lauf.m_Posten(0, kHinweisKurse);
    }

private:
    CKursOptLauf& m_Lauf;
};

CKursOptLauf::CKursOptLauf(CKursPlanung& planung, Anzeige anzeige, Uebergabe uebergabe, Posten posten)
    : m_Planung(planung),
      m_Anzeige(std::move(anzeige)),
      m_Uebergabe(std::move(uebergabe)),
      m_Posten(std::move(posten)),
      m_pMelder(std::make_unique<CMelder>(*this))
{
}

CKursOptLauf::~CKursOptLauf()
{
    if (m_bAktiv.load()) m_Planung.m_OptLauf.m_bAbbruch = true;
    Warten();
}

bool CKursOptLauf::Start(const CKursOptEinstellungen& einstellungen)
{
    if (m_bAktiv.load() || m_Planung.m_OptLauf.m_bLaeuft.load()) return false;
    Warten();
    m_Oberflaeche = std::this_thread::get_id();
    m_pEngine = std::make_unique<CKursOptimierung>(m_Planung, einstellungen, m_pMelder.get());
    m_bAktiv.store(true);
    m_Arbeiter = std::jthread([this] { Lauf(); });
    return true;
}

void CKursOptLauf::Abbrechen() { m_Planung.m_OptLauf.m_bAbbruch = true; }

void CKursOptLauf::Warten()
{
    if (m_Arbeiter.joinable()) m_Arbeiter.join();
}

void CKursOptLauf::Zeigen(const SKursOptMeldung& meldung)
{
    if (!m_Anzeige) return;
    if (std::this_thread::get_id() == m_Oberflaeche) {
        m_Anzeige(meldung);
    } else {
        m_Uebergabe([this, &meldung] { m_Anzeige(meldung); });
    }
}

void CKursOptLauf::Lauf()
{
    // A preparation without students or choices ends like a cancelled run;
    // its text line says why.
    bool weiter = false;
    m_Uebergabe([this, &weiter] { weiter = m_pEngine->Vorbereitung(); });
    if (weiter) weiter = m_pEngine->Rechnen();
    if (weiter) m_Uebergabe([this] { m_pEngine->Schreiben(); });
    // The end is shown before the engine goes; the engine's end clears the
    // running flag on the interface thread right after it.
    m_Uebergabe([this] {
        SKursOptMeldung ende;
        ende.m_nCode = SKursOptMeldung::kEnde;
        if (m_Anzeige) m_Anzeige(ende);
        m_pEngine.reset();
    });
    m_bAktiv.store(false);
}
