#include "engine/serial/FileBytes.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <system_error>

namespace engine::serial {
namespace {

std::string Reason() {
    return std::strerror(errno);
}

/// Closes the descriptor when it goes out of scope.
class FileDescriptor {
  public:
    explicit FileDescriptor(int fd) : fd_(fd) {}
    ~FileDescriptor() {
        if (fd_ >= 0) ::close(fd_);
    }
    FileDescriptor(const FileDescriptor&) = delete;
    FileDescriptor& operator=(const FileDescriptor&) = delete;

    int get() const { return fd_; }
    /// Closes now, reporting what close reports (a late write error shows here).
    bool Close() {
        const int fd = fd_;
        fd_ = -1;
        return ::close(fd) == 0;
    }

  private:
    int fd_;
};

bool WriteAll(int fd, std::span<const std::uint8_t> bytes) {
    size_t written = 0;
    while (written < bytes.size()) {
        const ssize_t n = ::write(fd, bytes.data() + written, bytes.size() - written);
        if (n < 0 && errno == EINTR) continue;
        if (n == 0) errno = ENOSPC;
        if (n <= 0) return false;
        written += static_cast<size_t>(n);
    }
    return true;
}

bool WriteAndFlush(const std::filesystem::path& temporary, std::span<const std::uint8_t> bytes,
                   std::string& error) {
    FileDescriptor out(::open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644));
    if (out.get() < 0) {
        error = "cannot create " + temporary.string() + ": " + Reason();
        return false;
    }
    if (!WriteAll(out.get(), bytes) || ::fsync(out.get()) != 0 || !out.Close()) {
        error = "cannot write " + temporary.string() + ": " + Reason();
        return false;
    }
    return true;
}

/// Makes the rename itself survive a power cut. A folder that cannot be flushed (some file
/// systems refuse) still holds the renamed file, so this is best effort.
void FlushFolder(const std::filesystem::path& folder) {
    FileDescriptor dir(::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_CLOEXEC));
    if (dir.get() >= 0) ::fsync(dir.get());
}

}  // namespace

std::optional<std::vector<std::uint8_t>> ReadFileBytes(const std::filesystem::path& file,
                                                       std::size_t maxBytes, std::string& error) {
    // Not blocking: a pipe or device put in the file's place must not hang the game's start.
    FileDescriptor in(::open(file.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK));
    if (in.get() < 0) {
        error = "cannot open " + file.string() + ": " + Reason();
        return std::nullopt;
    }
    struct stat status {};
    if (::fstat(in.get(), &status) != 0 || !S_ISREG(status.st_mode)) {
        error = file.string() + " is not a regular file";
        return std::nullopt;
    }
    // Read one byte past the limit, so a file that grew since fstat is still caught.
    std::vector<std::uint8_t> bytes(maxBytes + 1);
    size_t filled = 0;
    while (filled < bytes.size()) {
        const ssize_t n = ::read(in.get(), bytes.data() + filled, bytes.size() - filled);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) {
            error = "cannot read " + file.string() + ": " + Reason();
            return std::nullopt;
        }
        if (n == 0) break;
        filled += static_cast<size_t>(n);
    }
    if (filled > maxBytes) {
        error = file.string() + " is larger than the " + std::to_string(maxBytes) +
                " bytes such a file can be";
        return std::nullopt;
    }
    bytes.resize(filled);
    return bytes;
}

bool WriteFileAtomically(const std::filesystem::path& file, const std::filesystem::path& temporary,
                         std::span<const std::uint8_t> bytes, std::string& error) {
    std::error_code ignored;
    if (!WriteAndFlush(temporary, bytes, error)) {
        std::filesystem::remove(temporary, ignored);
        return false;
    }
    if (::rename(temporary.c_str(), file.c_str()) != 0) {
        error = "cannot rename " + temporary.string() + " to " + file.string() + ": " + Reason();
        std::filesystem::remove(temporary, ignored);
        return false;
    }
    FlushFolder(file.parent_path());
    return true;
}

}  // namespace engine::serial
