#include "document/detail/zugriffstest.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <system_error>

#include "document/detail/schreibsperre.h"

ZugriffsTest PruefeZugriff(const std::filesystem::path& pfad)
{
    int fd = -1;
    do {
        fd = ::open(pfad.c_str(), O_RDONLY | O_CLOEXEC | O_NOCTTY);
    } while (fd < 0 && errno == EINTR);
    if (fd < 0) {
        if (errno == ENOENT || errno == ENOTDIR) return ZugriffsTest::NichtGefunden;
        if (errno == EIO) return ZugriffsTest::Hardware;
        return ZugriffsTest::Belegt;
    }
    struct stat info {};
    ZugriffsTest result = ZugriffsTest::Frei;
    if (::fstat(fd, &info) != 0) {
        result = ZugriffsTest::Hardware;
    } else if (!S_ISREG(info.st_mode)) {
        result = ZugriffsTest::NichtGefunden;  // a folder or a device is no data file
    }
    ::close(fd);
    if (result == ZugriffsTest::Frei && IstSchreibGesperrt(pfad)) result = ZugriffsTest::Belegt;
    return result;
}

bool IstSchreibgeschuetzt(const std::filesystem::path& pfad)
{
    struct stat info {};
    if (::stat(pfad.c_str(), &info) != 0) return false;
    if ((info.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) == 0) return true;
    return ::access(pfad.c_str(), W_OK) != 0;
}

bool OrdnerErlaubtAnlegen(const std::filesystem::path& pfad)
{
    std::error_code ec;
    std::filesystem::path datei = std::filesystem::absolute(pfad, ec);
    if (ec) datei = pfad;
    // A link is followed: the save replaces the file it names.
    const std::filesystem::path ziel = std::filesystem::canonical(datei, ec);
    if (!ec) datei = ziel;
    const std::filesystem::path ordner = datei.parent_path();
    return ::faccessat(AT_FDCWD, ordner.empty() ? "." : ordner.c_str(), W_OK | X_OK, AT_EACCESS) == 0;
}
