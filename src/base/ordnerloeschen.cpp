#include "base/ordnerloeschen.h"

#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <system_error>
#include <thread>

extern char** environ;

namespace fs = std::filesystem;

namespace {

// True for an entry the walk leaves alone: a dot name, a link, or a file
// without write permission for its owner (the read-only attribute).
bool OrdnerEintragGeschuetzt(const fs::directory_entry& eintrag)
{
    const std::string name = eintrag.path().filename().string();
    if (name.starts_with('.')) return true;
    std::error_code fehler;
    if (eintrag.is_symlink(fehler)) return true;
    const fs::file_status status = eintrag.symlink_status(fehler);
    if (fehler) return true;
    return (status.permissions() & fs::perms::owner_write) == fs::perms::none;
}

}  // namespace

int DeleteTree(int tiefe, const fs::path& ordner)
{
    std::error_code fehler;
    std::vector<fs::path> unterordner;
    for (const fs::directory_entry& eintrag : fs::directory_iterator(ordner, fehler)) {
        if (OrdnerEintragGeschuetzt(eintrag)) continue;
        if (eintrag.is_directory(fehler)) {
            unterordner.push_back(eintrag.path());
            continue;
        }
        if (!fs::remove(eintrag.path(), fehler) || fehler) return -1;
    }
    for (const fs::path& unter : unterordner) {
        if (DeleteTree(tiefe + 1, unter) != 0) return -1;
    }
    if (tiefe > 0 && (!fs::remove(ordner, fehler) || fehler)) return -1;
    return 0;
}

int DeleteFolderContents(const fs::path& ordner)
{
    std::error_code fehler;
    const fs::path voll = fs::absolute(ordner, fehler).lexically_normal();
    const std::string text = voll.string();
    if (fehler || text.size() < 4 || voll == voll.root_path()) return 1;
    return DeleteTree(0, voll);
}

bool StartProcess(const std::vector<std::string>& befehl, bool warten)
{
    if (befehl.empty()) return false;
    std::vector<char*> argumente;
    for (const std::string& teil : befehl) argumente.push_back(const_cast<char*>(teil.c_str()));
    argumente.push_back(nullptr);
    pid_t pid = 0;
    if (posix_spawnp(&pid, argumente[0], nullptr, nullptr, argumente.data(), environ) != 0) return false;
    if (warten) {
        // Linux knows no "ready for input"; waiting up to the same time for
        // the start to end is the nearest.
        const auto ende = std::chrono::steady_clock::now() + std::chrono::milliseconds(2000);
        int status = 0;
        while (std::chrono::steady_clock::now() < ende && waitpid(pid, &status, WNOHANG) == 0) {
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        }
    }
    return true;
}
