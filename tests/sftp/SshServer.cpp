/*
 * Runs a real sshd on the loopback address for the SFTP tests. The constructor makes a temporary
 * directory, a system user, a client key, a host key and a config file, in that order, and then
 * calls start(), which forks the server and waits until its port answers. pid_ tells stop()
 * whether there is a server to end, and the destructor stops it before removing the user and the
 * directory.
 */
#include "SshServer.h"

#include <arpa/inet.h>
#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdlib>
#include <dirent.h>
#include <filesystem>
#include <fstream>
#include <netinet/in.h>
#include <sstream>
#include <stdexcept>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <vector>

namespace tk::test {

namespace {

namespace fs = std::filesystem;

int run(const std::string& command) {
    return std::system(command.c_str());
}

// Binding to port 0 lets the kernel pick an unused port, and getsockname reads back which one.
int freePort() {
    const int s = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in a{};
    a.sin_family = AF_INET;
    a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    ::bind(s, reinterpret_cast<sockaddr*>(&a), sizeof a);
    socklen_t len = sizeof a;
    ::getsockname(s, reinterpret_cast<sockaddr*>(&a), &len);
    ::close(s);
    return ntohs(a.sin_port);
}

bool accepts(int port) {
    const int s = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in a{};
    a.sin_family = AF_INET;
    a.sin_port = htons(static_cast<uint16_t>(port));
    a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    const bool ok = ::connect(s, reinterpret_cast<sockaddr*>(&a), sizeof a) == 0;
    ::close(s);
    return ok;
}

// The processes below `root` (children, their children...), read from /proc.
std::vector<pid_t> descendants(pid_t root) {
    std::vector<std::pair<pid_t, pid_t>> parents;
    if (DIR* d = ::opendir("/proc")) {
        while (dirent* e = ::readdir(d)) {
            const pid_t pid = static_cast<pid_t>(std::atoi(e->d_name));
            if (pid <= 0)
                continue;
            std::ifstream stat("/proc/" + std::string(e->d_name) + "/stat");
            std::string line;
            std::getline(stat, line);
            // The process name sits in parentheses and may itself hold spaces or a ')', so the
            // fields are read from after the last one: "812 (my sh) S 700" gives state S and
            // parent 700. A process that ended meanwhile gives an empty line and is skipped.
            const auto close = line.rfind(')');
            if (close == std::string::npos)
                continue;
            std::istringstream rest(line.substr(close + 2));
            char state = 0;
            pid_t ppid = 0;
            rest >> state >> ppid;
            parents.emplace_back(pid, ppid);
        }
        ::closedir(d);
    }
    // The list grows while it is walked, so children of children are reached too; the root only
    // seeds the search and is dropped at the end.
    std::vector<pid_t> found = {root};
    for (std::size_t i = 0; i < found.size(); ++i)
        for (const auto& [pid, ppid] : parents)
            if (ppid == found[i])
                found.push_back(pid);
    found.erase(found.begin());
    return found;
}

} // namespace

SshServer::SshServer() {
    if (::geteuid() != 0) {
        why_ = "the SSH server test needs root: password logins read the system's password file";
        return;
    }
    if (!fs::exists("/usr/sbin/sshd"))
        throw std::runtime_error("/usr/sbin/sshd is missing: scripts/setup.sh installs it");
    std::string tmpl = (fs::temp_directory_path() / "tk-sshd-XXXXXX").string();
    // mkdtemp creates the directory with mode 0700. The next line opens it, because the user's
    // home lies inside and must be reachable for that user.
    dir_ = ::mkdtemp(tmpl.data());
    ::chmod(dir_.c_str(), 0755);
    home_ = dir_ + "/home";
    user_ = "tkup" + std::to_string(::getpid() % 100000) + std::to_string(std::rand() % 1000);
    if (run("useradd -M -N -d " + home_ + " -s /usr/sbin/nologin " + user_) != 0)
        throw std::runtime_error("useradd failed");
    // Set only once useradd has succeeded, so the destructor does not delete an account this
    // object did not make.
    userMade_ = true;
    if (run("echo '" + user_ + ":" + kPassword + "' | chpasswd") != 0)
        throw std::runtime_error("chpasswd failed");
    fs::create_directories(home_);
    run("chown " + user_ + " " + home_);
    run("ssh-keygen -q -t ed25519 -N '" + std::string(kPassphrase) + "' -f " + clientKey());
    fs::copy_file(clientKey() + ".pub", dir_ + "/authorized_keys");
    fs::create_directories("/run/sshd");
    makeHostKey();
    // The port is written into the config once, so a restarted server comes back at the same port.
    port_ = freePort();
    std::ofstream config(dir_ + "/sshd_config");
    config << "Port " << port_ << "\nListenAddress 127.0.0.1\nHostKey " << dir_
           << "/host_key\nPidFile " << dir_ << "/sshd.pid\n"
           << "PasswordAuthentication yes\nKbdInteractiveAuthentication no\nUsePAM no\n"
           << "PubkeyAuthentication yes\nAuthorizedKeysFile " << dir_ << "/authorized_keys\n"
           << "StrictModes no\nAllowUsers " << user_ << "\nSubsystem sftp internal-sftp\n"
           << "ForceCommand internal-sftp\nLogLevel ERROR\nMaxAuthTries 10\n";
    config.close();
    start();
}

SshServer::~SshServer() {
    stop();
    if (userMade_)
        run("userdel " + user_ + " 2>/dev/null");
    if (!dir_.empty())
        fs::remove_all(dir_);
}

void SshServer::makeHostKey() {
    // ssh-keygen asks before it overwrites a key file, so the old pair is removed first.
    fs::remove(dir_ + "/host_key");
    fs::remove(dir_ + "/host_key.pub");
    if (run("ssh-keygen -q -t ed25519 -N '' -f " + dir_ + "/host_key") != 0)
        throw std::runtime_error("ssh-keygen failed");
}

void SshServer::start() {
    pid_ = ::fork();
    if (pid_ == 0) {
        ::setsid();
        ::execl("/usr/sbin/sshd", "/usr/sbin/sshd", "-D", "-e", "-f",
                (dir_ + "/sshd_config").c_str(), static_cast<char*>(nullptr));
        ::_exit(127);
    }
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(15);
    while (!accepts(port_)) {
        int status = 0;
        // WNOHANG only looks without waiting, so a server that has already exited, with 127 if
        // exec failed, is reported at once instead of after 15 seconds. The child is then reaped,
        // and pid_ is cleared to keep stop() from signalling it.
        if (::waitpid(pid_, &status, WNOHANG) == pid_) {
            pid_ = -1;
            throw std::runtime_error("sshd ended at start");
        }
        if (std::chrono::steady_clock::now() > deadline)
            throw std::runtime_error("sshd did not listen");
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
}

void SshServer::cutConnections() {
    for (const pid_t child : descendants(pid_))
        ::kill(child, SIGKILL);
}

void SshServer::stop() {
    if (pid_ <= 0)
        return;
    // The sessions go first: once the listener is gone, its children get another parent and
    // descendants() could no longer find them.
    cutConnections();
    ::kill(pid_, SIGTERM);
    ::waitpid(pid_, nullptr, 0);
    pid_ = -1;
}

void SshServer::restart() {
    stop();
    start();
}

void SshServer::changeHostKey() {
    // sshd loads its host key at start, so clients see the new key only after the restart.
    makeHostKey();
    restart();
}

} // namespace tk::test
