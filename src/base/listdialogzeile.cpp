#include "base/listdialogzeile.h"

#include <chrono>
#include <utility>

#include "base/programm.h"

namespace {

constexpr std::uint32_t kListePumpAbstand = 200;
constexpr std::uint32_t kListeZeilenAbstand = 1000;
constexpr int kListeZaehlerGrenze = 30;
constexpr int kListeSichtbar = 7;
constexpr int kListeNachOben = 3;

std::uint32_t ListDialogSystemUhr()
{
    // Seconds times 1000 plus the milliseconds, on 32 bits.
    const auto jetzt = std::chrono::system_clock::now().time_since_epoch();
    const auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(jetzt).count();
    return static_cast<std::uint32_t>(ms);
}

}  // namespace

CListDialogTakt::CListDialogTakt(Uhr uhr) : m_Uhr(uhr ? std::move(uhr) : Uhr(ListDialogSystemUhr)) {}

void CListDialogTakt::Dispatch()
{
    if (m_Pumpe) (void)m_Pumpe(false);
}

void CListDialogTakt::AddLine(IListDialog* fenster, std::string_view text, int key, int flags)
{
    if (fenster == nullptr) return;
    if ((flags & kListeJede31) != 0 && m_nZaehler30 < kListeZaehlerGrenze) {
        ++m_nZaehler30;
        return;
    }
    m_nZaehler30 = 0;

    const std::uint32_t t = m_Uhr();
    if (t / 1000 != m_nLetzteSekunde) {
        m_nLetzteSekunde = t / 1000;
        if (m_pOpt != nullptr) m_pOpt->Sekunde(m_nLetzteSekunde);
    }
    if (t < m_nLetzterAufruf) {
        m_nLetztesPumpen = 0;
        m_nLetzteZeile = 0;
    }
    m_nLetzterAufruf = t;

    if (m_pOpt != nullptr && m_pOpt->Laeuft() && t - m_nLetztesPumpen > kListePumpAbstand) {
        m_nLetztesPumpen = t;
        if (!m_pOpt->OhneDispatch()) Dispatch();
    }
    // The calculation waits here while it is paused. Only a pump can lift
    // the pause; without one, or once the application quits, it goes on.
    while (m_pOpt != nullptr && m_pOpt->Pausiert()) {
        m_nLetztesPumpen = 0;
        if (!m_Pumpe || !m_Pumpe(true)) break;
    }

    if ((flags & (kListeNurTakt | kListeOhneZeile8 | kListeOhneZeile16)) != 0) return;
    if ((flags & kListeEinmalProSekunde) != 0 && t - m_nLetzteZeile < kListeZeilenAbstand) return;

    m_nLetzteZeile = t;
    const int n = fenster->GetCount();
    if (key != 0 && key == m_nLetzterKey && n > 0) fenster->DeleteString(n - 1);
    m_nLetzterKey = key;
    fenster->AddString(text);
    if (n > fenster->GetTopIndex() + kListeSichtbar) fenster->SetTopIndex(n - kListeNachOben);
}

CListDialogTakt& TheListDialogTakt()
{
    static CListDialogTakt takt;
    return takt;
}

IListDialog* SetListDialog(IListDialog* dialog) { return TheDienste().Set<IListDialog>(dialog); }

IListDialog* GetListDialog() { return TheDienste().Get<IListDialog>(); }

void ListDialogAddLine(IListDialog* fenster, std::string_view text, int key, int flags)
{
    TheListDialogTakt().AddLine(fenster, text, key, flags);
}

void ListDialogAddLine(std::string_view text, int key, int flags)
{
    ListDialogAddLine(TheDienste().Get<IListDialog>(), text, key, flags);
}
