#pragma once
// CHApp: the application object's state that every subsystem reads: the
// batch flag that silences messages, the logging flag, the main-frame
// pointer, the program title and the three settings stores. One object
// exists while the program runs (tests make their own); it registers
// itself on construction so that free functions can reach it.
//
// The settings stores, by number: 1 the program profile (by default
// "horix.ini" in the config folder), 2 the toolbar file, 3 the view file.
// Every read goes to the store's file and every write is on disk at once.

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "base/pfade.h"

class CMainFrame;

class CHApp {
public:
    // On the platform of this process.
    CHApp();
    // On the given platform values. Logging is decided here, from
    // [Settings] LogMode of "horix.ini" in the config folder, and the
    // program profile starts as that same file.
    explicit CHApp(CPlattformAngaben plattform);
    ~CHApp();
    CHApp(const CHApp&) = delete;
    CHApp& operator=(const CHApp&) = delete;

    // The application object of this process, or null outside its lifetime.
    static CHApp* Get();

    // Set while a command-line batch action or the comparison option runs:
    // no message box and no question is shown then.
    int m_bBatch = 0;
    // Set at construction when logging is switched on.
    int m_bLogging = 0;
    // The main window, from its construction to its destruction.
    CMainFrame* m_pMainFrame = nullptr;

    // Fixed texts of this build: title and build date.
    static const char* ProgramTitle();
    static const char* BuildDate();

    // Chooses the three store files, once at start-up, right after the
    // command line was read; `iniOption` is the path given with "ini".
    void SetupSettingsStores(const std::optional<std::string>& iniOption);

    // Settings of store 1, 2 or 3. Any other store number reads the default
    // (the empty text for strings) and writes nothing.
    [[nodiscard]] int GetSettingInt(std::string_view section, std::string_view key, int vorgabe, int store) const;
    [[nodiscard]] std::string GetSettingString(std::string_view section, std::string_view key,
                                               std::string_view vorgabe, int store) const;
    bool WriteSettingInt(std::string_view section, std::string_view key, int wert, int store) const;
    bool WriteSettingString(std::string_view section, std::string_view key, std::string_view text, int store) const;
    // Removes the key, as writing a string setting with no value does.
    bool DeleteSetting(std::string_view section, std::string_view key, int store) const;

    // The start-up test that the program profile can be written: writes the
    // current time as [Settings] Time and reads it back. Warns with text 40091
    // when the clock gives no time and with text 40087 and the profile's path
    // when the value does not come back. True when it came back.
    bool TestSettingsWritable() const;

    [[nodiscard]] const std::filesystem::path& ProfilDatei() const { return m_Profil; }
    [[nodiscard]] const std::filesystem::path& ToolbarDatei() const { return m_Toolbars; }
    [[nodiscard]] const std::filesystem::path& AnsichtDatei() const { return m_Ansichten; }
    // The settings folder as GetDatenOrdner found it during the set-up.
    [[nodiscard]] const std::filesystem::path& DatenOrdner() const { return m_DatenOrdner; }
    // True when the program profile was named with the option "ini".
    [[nodiscard]] bool ProfilVonKommandozeile() const { return m_bProfilVonKommandozeile; }
    [[nodiscard]] const CPlattformAngaben& Plattform() const { return m_Plattform; }

private:
    [[nodiscard]] const std::filesystem::path* StoreDatei(int store) const;

    CPlattformAngaben m_Plattform;
    std::filesystem::path m_Profil;
    std::filesystem::path m_Toolbars;
    std::filesystem::path m_Ansichten;
    std::filesystem::path m_DatenOrdner;
    bool m_bProfilVonKommandozeile = false;
    // The private folder of the fresh settings; removed with the object.
    std::optional<CPrivaterOrdner> m_FrischOrdner;
};
