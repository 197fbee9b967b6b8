// A real OpenSSH server for the upload tests: started on 127.0.0.1 on a free port with a
// throwaway host key and a throwaway user whose password and key the test knows, stopped
// (and the user removed) at the end. Password logins need the server to run as root.
#pragma once

#include <string>
#include <sys/types.h>

namespace tk::test {

class SshServer {
  public:
    static constexpr const char* kPassword = "Kerho-2026!";
    static constexpr const char* kPassphrase = "avaimen lause";

    // Skips (returns false from ready()) when not root; fails when sshd cannot start.
    SshServer();
    ~SshServer();
    SshServer(const SshServer&) = delete;
    SshServer& operator=(const SshServer&) = delete;

    bool ready() const { return pid_ > 0; }
    const std::string& why() const { return why_; }
    int port() const { return port_; }
    const std::string& user() const { return user_; }
    // The user's home folder as the server's file system names it.
    const std::string& home() const { return home_; }
    const std::string& folder() const { return dir_; }
    std::string clientKey() const { return dir_ + "/client_key"; }

    // A new host key, as a reinstalled or impersonated host would show.
    void changeHostKey();
    // Stops and starts the server again on the same port, keeping user and files.
    void restart();
    // Kills every connection's process, as a dropped line would end them; the listener stays.
    void cutConnections();

  private:
    void start();
    void stop();
    void makeHostKey();

    std::string dir_, home_, user_, why_;
    int port_ = 0;
    pid_t pid_ = -1;
    bool userMade_ = false;
};

} // namespace tk::test
