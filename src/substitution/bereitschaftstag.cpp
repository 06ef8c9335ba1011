#include "substitution/bereitschaftstag.h"

#include "base/programm.h"

namespace {

struct SBereitschaftTag {
    int index = 1;
    BereitschaftTagFn zeigen;
};

struct CBereitschaftTagHaken {
    using Typ = SBereitschaftTag;
};

SBereitschaftTag& BereitschaftTag()
{
    return TheDienste().Wert<CBereitschaftTagHaken>();
}

void BereitschaftZeigen(int tag)
{
    if (BereitschaftTag().zeigen) BereitschaftTag().zeigen(tag);
}

}  // namespace

BereitschaftTagFn SetBereitschaftTagFn(BereitschaftTagFn fn)
{
    BereitschaftTagFn vorher = std::move(BereitschaftTag().zeigen);
    BereitschaftTag().zeigen = std::move(fn);
    return vorher;
}

int GetBereitschaftTagIndex() { return BereitschaftTag().index; }

bool BereitschaftNavigieren(int befehl)
{
    int& index = BereitschaftTag().index;
    switch (befehl) {
    case bereitschaft::kErster:
    case bereitschaft::kLetzter:
        // The last-element command is bound to the same handler.
        index = 1;
        BereitschaftZeigen(0);
        return true;
    case bereitschaft::kNaechster:
        BereitschaftZeigen(index);
        ++index;
        return true;
    case bereitschaft::kVoriger:
        --index;
        if (index <= 0) index = 1;
        BereitschaftZeigen(index - 1);
        return true;
    default: return false;
    }
}
