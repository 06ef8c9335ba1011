#pragma once
// The value settings of the school as the base services read them. The
// settings object of the model owns the whole record (it is stored in the
// data-file header) and hands it here whenever it changes.

#include <cstdint>

struct WertEinstellungen {
    // "Dezimalstellen": decimals shown for values, 0-3.
    std::uint8_t m_nDezimalstellen = 3;
};

const WertEinstellungen& GetWertEinstellungen();
void SetWertEinstellungen(const WertEinstellungen& einstellungen);
