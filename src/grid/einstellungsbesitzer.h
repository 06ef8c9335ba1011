#pragma once
// The operations of a grid view through which the view settings dialog
// changes the view's named settings; the dialog changes nothing itself.

#include <string_view>

class IEinstellungsBesitzer {
public:
    virtual ~IEinstellungsBesitzer() = default;
    // The setting becomes current and the view shows its layout.
    virtual void SelectSetting(int nummer, std::string_view name) = 0;
    // The current layout is stored under that existing setting, which becomes current.
    virtual void SaveSetting(std::string_view name, int nummer) = 0;
    // The current layout is stored as a new setting (number count + 1), which becomes current.
    virtual void SaveSettingAs(std::string_view name) = 0;
    // With at least two settings the named one goes and the next becomes current.
    virtual void DeleteSetting(std::string_view name, int nummer, std::string_view naechsterName, int naechsteNr) = 0;
};
