#include "base/wartezeiger.h"

#include <utility>

#include "base/programm.h"

namespace {
struct CWarteZeigerHaken {
    using Typ = WarteZeigerFn;
};
}  // namespace

WarteZeigerFn SetWarteZeigerFn(WarteZeigerFn fn) { return TheDienste().SetFn<CWarteZeigerHaken>(std::move(fn)); }

CWarteZeiger::CWarteZeiger() : m_fnZeiger(TheDienste().GetFn<CWarteZeigerHaken>())
{
    if (m_fnZeiger) m_fnZeiger(true);
}

CWarteZeiger::~CWarteZeiger()
{
    if (m_fnZeiger) m_fnZeiger(false);
}
