#include "document/detail/zugriffstest.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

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
    } else {
        int r = 0;
        do {
            r = ::flock(fd, LOCK_SH | LOCK_NB);
        } while (r != 0 && errno == EINTR);
        // Other lock errors: the file system keeps no locks, so nobody holds one.
        if (r != 0 && errno == EWOULDBLOCK) result = ZugriffsTest::Belegt;
    }
    ::close(fd);  // releases the shared lock
    return result;
}

bool IstSchreibgeschuetzt(const std::filesystem::path& pfad)
{
    struct stat info {};
    if (::stat(pfad.c_str(), &info) != 0) return false;
    if ((info.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) == 0) return true;
    return ::access(pfad.c_str(), W_OK) != 0;
}
