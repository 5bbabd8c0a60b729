#pragma once

// The loopback SMTP server of tests/output/smtp_server.py, started for one test and stopped when
// it ends; without python3-aiosmtpd it never starts and port() stays 0.

#include "foundation/support/fileTestSupport.h"
#include "output/support/runCommand.h"

#include <chrono>
#include <csignal>
#include <cstdlib>
#include <string>
#include <thread>

inline const std::string kScripts = std::string(ZEK_SOURCE_DIR) + "/tests/output/";

// Debian's interpreter carries aiosmtpd; another python3 first on PATH may not.
inline std::string smtpPython() {
    for (const char* python : {"/usr/bin/python3", "python3"})
        if (runCommand(std::string(python) + " -c 'import aiosmtpd' >/dev/null 2>&1").exitCode == 0)
            return python;
    return {};
}

// The loopback server of one test, stopped when the test ends.
class SmtpServer {
public:
    SmtpServer(const TestFolder& folder, const std::string& options)
        : m_log(folder.file("smtp.log")), m_ready(folder.file("ready")) {
        const std::string python = smtpPython();
        if (python.empty()) return;
        CommandResult r = runCommand(python + " " + kScripts + "smtp_server.py --lifetime 60 --log " + m_log +
                                     " --ready " + m_ready + " " + options + " >/dev/null 2>&1 & echo $!");
        m_pid = std::atoi(r.output.c_str());
        for (int i = 0; i < 200 && m_port == 0; ++i) {
            std::string ready = readRaw(m_ready);
            if (ready.rfind("READY ", 0) == 0)
                m_port = std::atoi(ready.c_str() + 6);
            else
                std::this_thread::sleep_for(std::chrono::milliseconds(50));
        }
    }
    ~SmtpServer() {
        if (m_pid > 0) ::kill(m_pid, SIGTERM);
    }
    int port() const { return m_port; }
    std::string log() const { return readRaw(m_log); }

private:
    std::string m_log;
    std::string m_ready;
    int m_pid = 0;
    int m_port = 0;
};
