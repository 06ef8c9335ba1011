#include "document/rahmensicht.h"

#include <utility>

#include "document/hdoc.h"

CRahmenSicht::CRahmenSicht(CHDoc& doc, std::function<void(std::uint32_t)> weiter)
    : m_Doc(doc), m_fnWeiter(std::move(weiter))
{
    m_Doc.AddView(this);
}

CRahmenSicht::~CRahmenSicht() { Abmelden(); }

void CRahmenSicht::Abmelden()
{
    if (m_bAngemeldet) m_Doc.RemoveView(this);
    m_bAngemeldet = false;
}

void CRahmenSicht::OnUpdate(IHDocAnsicht* /*sender*/, std::uint32_t hint, void* /*objekt*/)
{
    if (m_fnWeiter) m_fnWeiter(hint);
}
