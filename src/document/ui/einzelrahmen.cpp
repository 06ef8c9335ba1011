#include "document/ui/einzelrahmen.h"

#include "document/ui/hauptfenster.h"

CEinzelRahmen::CEinzelRahmen(CHDoc& doc, const CHorixDocTemplate& vorlage, ELeiste leiste)
    : CHorixMDIChildWnd(doc, vorlage)
{
    SetLeiste(leiste);
}

CEinzelRahmen::~CEinzelRahmen() = default;

bool CEinzelRahmen::BefehlAusfuehren(int id)
{
    if (m_pBefehlsPane != nullptr && m_pBefehlsPane->BefehlAusfuehren(id)) return true;
    return CHorixMDIChildWnd::BefehlAusfuehren(id);
}

bool CEinzelRahmen::BefehlErlaubt(int flags) { return HauptfensterErlaubt(flags); }

std::optional<bool> CEinzelRahmen::BefehlFrei(int id) const
{
    if (m_pBefehlsPane != nullptr) {
        if (const std::optional<bool> frei = m_pBefehlsPane->BefehlFrei(id)) return frei;
    }
    return CHorixMDIChildWnd::BefehlFrei(id);
}
