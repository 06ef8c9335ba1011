#pragma once
// The state of one run of the standard-format generator: which size
// variant and purpose the formats being made have, for which element kind,
// the measures of the default screen font, where the next new format's
// window goes and the start values of its visible columns and rows.

class CElListe;

struct CStdFormatStand {
    // Purposes.
    static constexpr int kNormal = 1;
    static constexpr int kMinuten = 2;
    static constexpr int kVertretung = 3;
    // The window cascade's start and steps.
    static constexpr int kStartX = 120;
    static constexpr int kStartY = 50;

    int m_nVariante = 0;  // 0 plain, 1 "A", 2 "B", 3 "C"
    int m_nZweck = kNormal;
    const CElListe* m_pListe = nullptr;
    int w = 0;  // character width and height of the default font
    int h = 0;
    int m_nX = kStartX;
    int m_nY = kStartY;
    int m_nSichtSpalten = 0;
    int m_nSichtZeilen = 0;
};

class CSchrift;

// The default font of the display resources, measured (with the measuring
// context without display when no display has measured it yet).
CSchrift StpStandardSchrift();
// The cell base unit of the display resources: its line unit.
int StpGrundeinheit();
