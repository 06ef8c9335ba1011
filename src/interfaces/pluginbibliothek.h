#pragma once
// A shared library of the program folder, loaded for one run and unloaded
// when the object goes. The interface commands that call outside libraries
// (the school's own interface, the SchueSta exchange) load through it, so
// that a library is only ever taken from the path the caller built, never
// from the loader's search path or the working folder.

#include <dlfcn.h>

#include <filesystem>
#include <string>

class CPluginBibliothek {
public:
    // An empty path loads nothing.
    explicit CPluginBibliothek(const std::filesystem::path& datei)
        : m_pHandle(datei.empty() || !datei.is_absolute() ? nullptr : dlopen(datei.c_str(), RTLD_NOW | RTLD_LOCAL))
    {
    }
    ~CPluginBibliothek()
    {
        if (m_pHandle != nullptr) dlclose(m_pHandle);
    }
    CPluginBibliothek(const CPluginBibliothek&) = delete;
    CPluginBibliothek& operator=(const CPluginBibliothek&) = delete;

    [[nodiscard]] bool IsGeladen() const { return m_pHandle != nullptr; }
    // The entry of that name; null when the library lacks it or is not loaded.
    [[nodiscard]] void* Eintrag(const std::string& name) const
    {
        return m_pHandle == nullptr ? nullptr : dlsym(m_pHandle, name.c_str());
    }

private:
    void* m_pHandle;
};
