// What the unit tests need of the system where Linux and Windows differ: a fresh temporary
// folder, a file held open the way another program holds it, the read-only mark of a file, and
// a skip, with its reason, for what Windows lacks (fork, FIFOs, symbolic links, mode bits).
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <random>
#include <string>
#include <system_error>

#ifdef _WIN32
#include <windows.h>
#else
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

#ifdef _WIN32
#define TK_SKIP_ON_WINDOWS(reason) GTEST_SKIP() << "not on Windows: " << (reason)
#else
#define TK_SKIP_ON_WINDOWS(reason) static_cast<void>(0)
#endif

namespace tk::test {

inline constexpr bool kWindows =
#ifdef _WIN32
    true;
#else
    false;
#endif

// A new empty folder under the system's temporary folder, named `prefix` and random letters.
inline std::filesystem::path makeTempFolder(const std::string& prefix) {
    static std::mt19937 random{std::random_device{}()};
    const auto base = std::filesystem::temp_directory_path();
    for (;;) {
        const auto path = base / (prefix + std::to_string(random()));
        std::error_code ec;
        if (std::filesystem::create_directory(path, ec))
            return path;
        if (ec)
            throw std::filesystem::filesystem_error("no temporary folder", path, ec);
    }
}

// Removes a temporary folder with everything in it, read-only files and folders too (Windows
// removes no read-only file).
inline void removeTempFolder(const std::filesystem::path& path) {
    namespace fs = std::filesystem;
    std::error_code ec;
    fs::permissions(path, fs::perms::owner_all, fs::perm_options::add, ec);
    for (auto it = fs::recursive_directory_iterator(path, ec);
         !ec && it != fs::recursive_directory_iterator(); it.increment(ec))
        if (!it->is_symlink(ec))
            fs::permissions(it->path(), fs::perms::owner_all, fs::perm_options::add, ec);
    fs::remove_all(path, ec);
}

// The program's own form of a path: UTF-8 on Windows, the system's bytes on Linux.
inline std::string pathText(const std::filesystem::path& path) {
    const std::u8string text = path.u8string();
    return std::string(text.begin(), text.end());
}

// A path from the program's own form of it.
inline std::filesystem::path pathOf(const std::string& text) {
    return std::filesystem::path(std::u8string(text.begin(), text.end()));
}

// Root writes into read-only folders and files; Windows has no root.
inline bool writesAnywhere() {
#ifdef _WIN32
    return false;
#else
    return ::geteuid() == 0;
#endif
}

// A file held open by another program while the test runs: on Windows without delete sharing,
// as editors and spreadsheets hold theirs; on Linux with a lock, as a running save holds its
// temporary file.
class HeldOpen {
  public:
    explicit HeldOpen(const std::filesystem::path& path) {
#ifdef _WIN32
        handle_ =
            ::CreateFileW(path.wstring().c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE,
                          nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
        held_ = handle_ != INVALID_HANDLE_VALUE;
#else
        fd_ = ::open(path.c_str(), O_RDONLY);
        held_ = fd_ >= 0 && ::flock(fd_, LOCK_EX) == 0;
#endif
    }
    ~HeldOpen() {
        release();
    }
    HeldOpen(const HeldOpen&) = delete;
    HeldOpen& operator=(const HeldOpen&) = delete;
    bool held() const {
        return held_;
    }
    void release() {
#ifdef _WIN32
        if (handle_ != INVALID_HANDLE_VALUE)
            ::CloseHandle(handle_);
        handle_ = INVALID_HANDLE_VALUE;
#else
        if (fd_ >= 0)
            ::close(fd_);
        fd_ = -1;
#endif
        held_ = false;
    }

  private:
#ifdef _WIN32
    HANDLE handle_ = INVALID_HANDLE_VALUE;
#else
    int fd_ = -1;
#endif
    bool held_ = false;
};

// The number of the file at a path within its file system (the inode on Linux, the file index on
// Windows): two names of one file give the same number. 0 when there is no file.
inline std::uint64_t fileNumber(const std::filesystem::path& path) {
#ifdef _WIN32
    const HANDLE h = ::CreateFileW(path.wstring().c_str(), 0,
                                   FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                                   OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr);
    if (h == INVALID_HANDLE_VALUE)
        return 0;
    BY_HANDLE_FILE_INFORMATION info{};
    const bool known = ::GetFileInformationByHandle(h, &info);
    ::CloseHandle(h);
    return known ? (std::uint64_t(info.nFileIndexHigh) << 32) | info.nFileIndexLow : 0;
#else
    struct stat st {};
    return ::stat(path.c_str(), &st) == 0 ? st.st_ino : 0;
#endif
}

// Takes away the write permission of a file: the owner's write bit on Linux, the read-only
// attribute on Windows (std::filesystem sets the one or the other).
inline void makeReadOnly(const std::filesystem::path& path) {
    using std::filesystem::perms;
    std::filesystem::permissions(path,
                                 perms::owner_write | perms::group_write | perms::others_write,
                                 std::filesystem::perm_options::remove);
}

inline void makeWritable(const std::filesystem::path& path) {
    std::filesystem::permissions(path, std::filesystem::perms::owner_write,
                                 std::filesystem::perm_options::add);
}

inline bool isReadOnly(const std::filesystem::path& path) {
    using std::filesystem::perms;
    return (std::filesystem::status(path).permissions() & perms::owner_write) == perms::none;
}

} // namespace tk::test
