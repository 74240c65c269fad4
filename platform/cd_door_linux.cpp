// The CD drive's door through the cdrom driver's ioctls. Opened non-blocking
// so that an empty drive or an open tray does not make open() wait. Any
// failure (no drive, no permission, not a CD device) leaves things as they
// were, as a missing drive must.
#include "platform/cd_door.h"

#include <fcntl.h>
#include <linux/cdrom.h>
#include <sys/ioctl.h>
#include <unistd.h>

#include <utility>

namespace sonari {

namespace {

class LinuxCdDoor final : public CdDoor {
  public:
    explicit LinuxCdDoor(std::string device) : m_device(std::move(device)) {}

    void Open() override { Send(CDROMEJECT); }
    void Close() override { Send(CDROMCLOSETRAY); }

  private:
    void Send(unsigned long request) const {
        const int fd = ::open(m_device.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
        if (fd < 0)
            return;
        (void)::ioctl(fd, request, 0);
        ::close(fd);
    }

    std::string m_device;
};

}  // namespace

std::unique_ptr<CdDoor> CreateCdDoor(const std::string& device) {
    return std::make_unique<LinuxCdDoor>(device);
}

}  // namespace sonari
