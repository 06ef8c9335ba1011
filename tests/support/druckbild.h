#pragma once
// A background picture for print tests: a file that reads as a bitmap (its
// header says "BM") in a fresh folder, placed at a rectangle in millimetres.

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "base/bild.h"
#include "support/testenv.h"

namespace testenv {

// The picture of the file "hinten.bmp" in the fresh folder `ordner`, at x 10,
// y 20, 30 wide and 40 high.
inline std::unique_ptr<CBild> DruckBild(const std::string& ordner)
{
    const std::filesystem::path datei = FreshDir(ordner) / "hinten.bmp";
    std::vector<char> bitmap(70, 0);
    bitmap[0] = 'B';
    bitmap[1] = 'M';
    std::ofstream(datei, std::ios::binary).write(bitmap.data(), static_cast<std::streamsize>(bitmap.size()));
    auto bild = std::make_unique<CBild>(datei.string());
    bild->SetPos(10, 20);
    bild->SetBreite(30);
    bild->SetHoehe(40);
    return bild;
}

}  // namespace testenv
