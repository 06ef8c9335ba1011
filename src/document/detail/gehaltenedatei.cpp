#include "document/detail/gehaltenedatei.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>

bool CGehalteneDatei::Oeffnen(const std::filesystem::path& pfad, bool exklusiv)
{
    Schliessen();
    const int fd = ::open(pfad.c_str(), O_RDWR | O_CLOEXEC);
    if (fd < 0) return false;
    int r = 0;
    do {
        r = ::flock(fd, (exklusiv ? LOCK_EX : LOCK_SH) | LOCK_NB);
    } while (r != 0 && errno == EINTR);
    if (r != 0) {
        ::close(fd);
        return false;
    }
    m_fd = fd;
    return true;
}

void CGehalteneDatei::Schliessen()
{
    if (m_fd < 0) return;
    ::close(m_fd);  // closing releases the lock
    m_fd = -1;
}
